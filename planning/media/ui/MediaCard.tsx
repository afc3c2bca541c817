// The dashboard's "Reading & Media" card: the compact reading goal card and
// what is in progress, or a way to add the first item.
import { Link } from 'react-router';
import type { BridgeAnswer } from '@web/generated/views';
import { CardFrame, type CardProps } from '@web/ui/CardFrame';
import { EmptyState } from '@web/ui/EmptyState';
import { KindBadge } from './Badges';
import { ItemDialogHost } from './ItemDialog';
import { itemDialog } from './mediaDialogs';
import { ReadingGoalCard } from './ReadingGoalCard';
import { ReadingGoalDialogHost } from './ReadingGoalDialog';

export function MediaCard({ card, ...heading }: CardProps<BridgeAnswer<'media.dashboard'>>) {
  return (
    <>
      <CardFrame
        {...heading}
        query={card}
        subtitle={card.data?.subtitle}
        link={card.data?.link ?? undefined}
        className="media-dash"
      >
        {(data) =>
          data.empty ? (
            <EmptyState
              text={data.empty.text}
              action={{ label: data.empty.action, onClick: () => itemDialog.open() }}
            />
          ) : (
            <>
              {data.goal && <ReadingGoalCard card={data.goal} compact />}
              {data.rows.length > 0 && (
                <ul className="media-dash-list">
                  {data.rows.map((row) => (
                    <li key={row.id}>
                      <KindBadge kind={row.kind} />
                      <Link to={row.to}>{row.title}</Link>
                      <span className="muted">{row.line}</span>
                    </li>
                  ))}
                </ul>
              )}
              {data.more && <p className="muted">{data.more}</p>}
              {data.nothingInProgress && <p className="muted">{data.nothingInProgress}</p>}
            </>
          )
        }
      </CardFrame>
      <ItemDialogHost />
      <ReadingGoalDialogHost />
    </>
  );
}
