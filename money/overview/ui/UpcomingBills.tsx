// The "Upcoming bills" card: occurrences up to 7 or 30 days ahead, overdue
// ones first in the danger colour; only the row dated a bill's next due date
// can be paid.
import type { UpcomingBills as UpcomingData } from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { useBills } from '@money/bills/ui/BillsContext';

export function UpcomingBills({ data, onDays }: { data: UpcomingData; onDays: (days: number) => void }) {
  const bills = useBills();
  return (
    <section className="card finance-card" aria-labelledby="upcoming-title">
      <header className="finance-card-header">
        <h2 id="upcoming-title" className="card-title">
          Upcoming bills
        </h2>
        <ChoiceField label="Period" choices={data.choices} value={data.days} onChange={onDays} />
      </header>
      {data.rows.length === 0 ? (
        <p className="muted">{data.emptyText}</p>
      ) : (
        <>
          <ul className="upcoming-list">
            {data.rows.map((row) => (
              <li key={row.key} className="upcoming-row">
                <span className={`upcoming-when${row.overdue ? ' figure-danger' : ''}`}>
                  {row.when}
                  {row.overdue && <small>overdue</small>}
                </span>
                <button type="button" className="bill-name" onClick={() => bills.edit({ billId: row.billId })}>
                  {row.name}
                </button>
                <span className="bill-amount">{row.amount}</span>
                {row.payLabel && (
                  <button
                    type="button"
                    className="button button-secondary"
                    aria-label={row.payLabel}
                    onClick={() => void bills.pay(row.billId, row.dueDate)}
                  >
                    Paid
                  </button>
                )}
              </li>
            ))}
          </ul>
          <p className="upcoming-total">
            <span>Total</span> <span>{data.total}</span>
          </p>
        </>
      )}
    </section>
  );
}
