// The dashboard's Checklists card: the open runs (four at most, then "and
// {n} more"), or a line saying there are none, with "Create a template".
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { CardFrame, type CardHeading } from '@web/ui/CardFrame';
import { EmptyState } from '@web/ui/EmptyState';
import { dashboardQuery } from './checklistsApi';
import { NewTemplateDialog } from './NewTemplateDialog';
import { RunCards } from './RunCard';

export function ChecklistsCard(heading: CardHeading) {
  const card = useQuery(dashboardQuery());
  const [creating, setCreating] = useState(false);
  return (
    <>
      <CardFrame {...heading} query={card} subtitle={card.data?.subtitle} link={card.data?.link ?? undefined} className="checklists-card">
        {(data) =>
          data.empty ? (
            <EmptyState
              text={data.empty.text}
              action={data.empty.action ? { label: data.empty.action, onClick: () => setCreating(true) } : null}
            />
          ) : (
            <>
              <RunCards runs={data.runs} label="Checklists in progress" compact />
              {data.more && <p className="muted">{data.more}</p>}
            </>
          )
        }
      </CardFrame>
      {creating && <NewTemplateDialog onClose={() => setCreating(false)} />}
    </>
  );
}
