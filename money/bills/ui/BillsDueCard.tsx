// The "Bills due soon" dashboard card: overdue bills and those due in the
// next 7 days as compact rows, with their total.
import { useQuery } from '@tanstack/react-query';
import { CardFrame, type CardHeading } from '@web/ui/CardFrame';
import { EmptyState } from '@web/ui/EmptyState';
import { billsCardQuery } from './billsApi';
import { BillRow } from './BillRow';
import { BillsProvider } from './BillsContext';
import './bills.css';

export function BillsDueCard(heading: CardHeading) {
  return (
    <BillsProvider>
      <CardBody {...heading} />
    </BillsProvider>
  );
}

function CardBody(heading: CardHeading) {
  const card = useQuery(billsCardQuery());
  return (
    <CardFrame {...heading} query={card} subtitle={card.data?.subtitle} link={{ to: '/finance', label: 'See finance overview' }}>
      {(data) =>
        data.emptyText ? (
          <EmptyState text={data.emptyText} />
        ) : (
          <div className="bill-list">
            {data.bills.map((bill) => (
              <BillRow key={bill.id} bill={bill} compact />
            ))}
          </div>
        )
      }
    </CardFrame>
  );
}
