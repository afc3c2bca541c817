// The dashboard's Checklists card: the open runs (four at most, then "and
// {n} more"), or a line saying there are none, with "Create a template".
import { useState } from 'react';
import type { BridgeAnswer } from '@web/generated/views';
import { CardFrame, type CardProps } from '@web/ui/CardFrame';
import { EmptyState } from '@web/ui/EmptyState';
import { NewTemplateDialog } from './NewTemplateDialog';
import { RunCards } from './RunCard';

export function ChecklistsCard({ card, ...heading }: CardProps<BridgeAnswer<'checklists.dashboard'>>) {
  const [creating, setCreating] = useState(false);
  return (
    <>
      <CardFrame
        {...heading}
        query={card}
        subtitle={card.data?.subtitle}
        link={card.data?.link ?? undefined}
        className="checklists-card"
      >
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
