// The "Business" dashboard card: the timer bar and the first open invoices.
import { Link } from 'react-router';
import { useQuery } from '@tanstack/react-query';
import { CardFrame, type CardHeading } from '@web/ui/CardFrame';
import { EmptyState } from '@web/ui/EmptyState';
import { dashboardQuery } from './businessApi';
import { TimerBar } from './TimerBar';
import './business.css';

export function BusinessCard(heading: CardHeading) {
  const card = useQuery(dashboardQuery());
  return (
    <CardFrame {...heading} query={card} subtitle={card.data?.subtitle} link={{ to: '/business', label: 'See business overview' }}>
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
