// The totals of an invoice: net, one row per rate group, and the total.
import type { InvoiceTotals } from '@web/generated/views';

export function TotalsBox({ totals }: { totals: InvoiceTotals }) {
  return (
    <dl className="business-totals" aria-label="Totals">
      <div>
        <dt>Excl. BTW</dt>
        <dd>{totals.net}</dd>
      </div>
      {totals.groups.map((group) => (
        <div key={group.label}>
          <dt>{group.label}</dt>
          <dd>{group.amount}</dd>
        </div>
      ))}
      <div className="business-total">
        <dt>Total</dt>
        <dd>{totals.gross}</dd>
      </div>
    </dl>
  );
}
