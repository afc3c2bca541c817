// The "Business" dashboard card: the timer bar and the first open invoices.
import { Link } from 'react-router';
import type { BridgeAnswer } from '@web/generated/views';
import { CardFrame, type CardProps } from '@web/ui/CardFrame';
import { EmptyState } from '@web/ui/EmptyState';
import { TimerBar } from './TimerBar';
import './business.css';

export function BusinessCard({ card, ...heading }: CardProps<BridgeAnswer<'business.dashboard'>>) {
  return (
    <CardFrame
      {...heading}
      query={card}
      subtitle={card.data?.subtitle}
      link={{ to: '/business', label: 'See business overview' }}
    >
      {(data) => (
        <>
          <TimerBar timer={data.timer} fetchedAt={card.dataUpdatedAt} />
          {data.emptyText ? (
            <EmptyState text={data.emptyText} />
          ) : (
            <ul className="business-rows">
              {data.invoices.map((row) => (
                <li key={row.id}>
                  <Link className="business-row" to={`/business/invoices/${row.id}`}>
                    <span className="business-row-main">{row.title}</span>
                    <span>{row.amount}</span>
                    <span className={`business-badge business-badge-${row.status}`}>{row.statusLabel}</span>
                  </Link>
                </li>
              ))}
            </ul>
          )}
        </>
      )}
    </CardFrame>
  );
}
