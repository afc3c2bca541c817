// One bill as a row: the category-coloured square with the bill or
// subscription icon, the name (opens the editor) and status badge, the
// detail line, the amount, "Paid" for active unpaid bills and the menu.
// Compact rows (the dashboard) hide the square and menu on narrow screens.
import { MoreHorizontal, Receipt, Repeat } from 'lucide-react';
import type { BillRow as BillRowData } from '@web/generated/views';
import { PopupMenu, type MenuItem } from '@web/ui/PopupMenu';
import { useBills } from './BillsContext';

export function BillRow({ bill, compact }: { bill: BillRowData; compact?: boolean }) {
  const bills = useBills();
  const Icon = bill.kind === 'subscription' ? Repeat : Receipt;
  const items: MenuItem[] = [{ label: 'Edit', run: () => bills.edit({ billId: bill.id }) }];
  if (bill.canPay) items.push({ label: 'Mark paid with date or amount…', run: () => bills.payWithDetails(bill.id) });
  items.push({ label: 'Payment history', run: () => bills.history(bill.id) });
  const pause = bill.pause;
  if (pause) items.push({ label: pause.label, run: () => void bills.setActive(bill.id, pause.active) });
  items.push({ label: 'Delete', danger: true, run: () => void bills.requestDelete(bill.id) });

  return (
    <div className={`bill-row${compact ? ' bill-row-compact' : ''}`}>
      <span className="bill-square" style={{ background: bill.color }} aria-hidden="true">
        <Icon size={16} />
      </span>
      <div className="bill-main">
        <div className="bill-title-line">
          <button type="button" className="bill-name" onClick={() => bills.edit({ billId: bill.id })}>
            {bill.name}
          </button>
          <span className={`bill-badge bill-badge-${bill.status.kind}`}>{bill.status.label}</span>
        </div>
        <p className="bill-details">{bill.details.join(' · ')}</p>
      </div>
      <span className="bill-amount">{bill.amount}</span>
      {bill.canPay && (
        <button
          type="button"
          className="button button-secondary bill-pay"
          aria-label={bill.payLabel}
          onClick={() => void bills.pay(bill.id, bill.dueDate)}
        >
          Paid
        </button>
      )}
      <span className="bill-menu">
        <PopupMenu label={bill.menuLabel} icon={<MoreHorizontal size={18} aria-hidden="true" />} items={items} />
      </span>
    </div>
  );
}
