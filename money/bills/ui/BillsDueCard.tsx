// The "Bills due soon" dashboard card: overdue bills and those due in the
// next 7 days as compact rows, with their total.
import type { BridgeAnswer } from '@web/generated/views';
import { CardFrame, type CardProps } from '@web/ui/CardFrame';
import { EmptyState } from '@web/ui/EmptyState';
import { BillRow } from './BillRow';
import { BillsProvider } from './BillsContext';
import './bills.css';

type Props = CardProps<BridgeAnswer<'bills.dashboard'>>;

export function BillsDueCard(props: Props) {
  return (
    <BillsProvider>
      <CardBody {...props} />
    </BillsProvider>
  );
}

function CardBody({ card, ...heading }: Props) {
  return (
    <CardFrame
      {...heading}
      query={card}
      subtitle={card.data?.subtitle}
      link={{ to: '/finance', label: 'See finance overview' }}
    >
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
