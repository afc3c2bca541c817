// The dashboard's Career card: next actions due within a week, courses
// expiring soon, and this year's PE hours.
import { Link } from 'react-router';
import type { BridgeAnswer } from '@web/generated/views';
import { CardFrame, type CardProps } from '@web/ui/CardFrame';

export function CareerCard({ card, ...heading }: CardProps<BridgeAnswer<'career.dashboard'>>) {
  return (
    <CardFrame {...heading} query={card} link={{ to: '/career', label: 'Open Career' }} className="career-card-frame">
      {(data) =>
        data.emptyText ? (
          <p className="muted">{data.emptyText}</p>
        ) : (
          <ul className="career-dashboard">
            {data.items.map((item) => (
              <li key={item.key}>
                <Link to={item.to}>
                  <span>{item.text}</span>
                  <span className={item.danger ? 'danger-text' : 'muted'}>{item.when}</span>
                </Link>
              </li>
            ))}
            {data.pe && (
              <li>
                <Link to={data.pe.to}>
                  <span>{data.pe.title}</span>
                  <span className="muted">{data.pe.figure}</span>
                </Link>
                <span className="career-bar career-bar-thin">
                  <span style={{ width: `${data.pe.ratio * 100}%` }} />
                </span>
              </li>
            )}
          </ul>
        )
      }
    </CardFrame>
  );
}
