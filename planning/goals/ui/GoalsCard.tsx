// The dashboard's "Dreams & Goals" card: the first active goals with their
// progress bars, the weekly check-ins due and letters ready to open.
import { Link } from 'react-router';
import type { BridgeAnswer } from '@web/generated/views';
import { CardFrame, type CardProps } from '@web/ui/CardFrame';
import { EmptyState } from '@web/ui/EmptyState';

export function GoalsCard({ card, ...heading }: CardProps<BridgeAnswer<'goals.dashboard'>>) {
  return (
    <CardFrame {...heading} query={card} subtitle={card.data?.subtitle} link={card.data?.link} className="goals-card">
      {(data) =>
        data.empty ? (
          <EmptyState text={data.empty} />
        ) : (
          <>
            <ul className="goals-card-list">
              {data.goals.map((goal) => (
                <li key={goal.id}>
                  <Link to={`/goals/${goal.id}`}>{goal.title}</Link>
                  <span className="muted">{goal.line}</span>
                  <span className="goal-bar" aria-hidden="true">
                    <span style={{ width: `${goal.percent}%`, background: goal.color }} />
                  </span>
                </li>
              ))}
            </ul>
            {data.checkins && <Link to={data.checkins.to}>{data.checkins.text}</Link>}
            {data.letters && <Link to={data.letters.to}>{data.letters.text}</Link>}
          </>
        )
      }
    </CardFrame>
  );
}
