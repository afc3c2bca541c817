// The dashboard's Deadlines card: the deadlines needing attention as compact
// rows, or a line naming the next one.
import type { BridgeAnswer } from '@web/generated/views';
import { CardFrame, type CardProps } from '@web/ui/CardFrame';
import { DeadlineDialogHost } from './DeadlineDialog';
import { DeadlineRows } from './DeadlineRow';
import { useDeadlineActions } from './useDeadlineActions';

export function DeadlinesCard({ card, ...heading }: CardProps<BridgeAnswer<'deadlines.dashboard'>>) {
  const { actions, dialog } = useDeadlineActions();
  return (
    <>
      <CardFrame
        {...heading}
        query={card}
        subtitle={card.data?.subtitle}
        link={card.data?.link}
        className="deadlines-card"
      >
        {(data) =>
          data.rows.length > 0 && (
            <DeadlineRows label="Deadlines needing attention" rows={data.rows} actions={actions} />
          )
        }
      </CardFrame>
      <DeadlineDialogHost />
      {dialog}
    </>
  );
}
