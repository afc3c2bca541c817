// The dashboard's Deadlines card: the deadlines needing attention as compact
// rows, or a line naming the next one.
import { useQuery } from '@tanstack/react-query';
import { CardFrame, type CardHeading } from '@web/ui/CardFrame';
import { DeadlineDialogHost } from './DeadlineDialog';
import { DeadlineRows } from './DeadlineRow';
import { dashboardQuery } from './deadlinesApi';
import { useDeadlineActions } from './useDeadlineActions';

export function DeadlinesCard(heading: CardHeading) {
  const card = useQuery(dashboardQuery());
  const { actions, dialog } = useDeadlineActions();
  return (
    <>
      <CardFrame {...heading} query={card} subtitle={card.data?.subtitle} link={card.data?.link} className="deadlines-card">
        {(data) => data.rows.length > 0 && <DeadlineRows label="Deadlines needing attention" rows={data.rows} actions={actions} />}
      </CardFrame>
      <DeadlineDialogHost />
      {dialog}
    </>
  );
}
