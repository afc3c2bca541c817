// A bill's payments, latest due date first. The first can be marked unpaid
// (the bill is due again on its date), older ones removed; each asks first
// and offers Undo.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import type { BillsHistory } from '@web/generated/views';
import { ConfirmDialog } from '@web/ui/ConfirmDialog';
import { Dialog } from '@web/ui/Dialog';
import { EmptyState } from '@web/ui/EmptyState';
import { useNotices } from '@web/ui/Notices';
import { historyQuery } from './billsApi';

type Row = BillsHistory['payments'][number];

export function PaymentHistory({ id, onClose }: { id: string; onClose: () => void }) {
  const history = useQuery(historyQuery(id));
  const notices = useNotices();
  const [asked, setAsked] = useState<Row | null>(null);
  const data = history.data;
  if (!data) return null;

  const remove = async (row: Row) => {
    const undone = await call('bills.undoPayment', { paymentId: row.id });
    notices.undoable(
      undone.notice,
      () => call('bills.restorePayment', { payment: undone.payment, bill: undone.bill }),
      {
        restored: 'Payment restored',
      },
    );
  };

  return (
    <>
      <Dialog open={!asked} title={data.title} description={data.description} onClose={onClose}>
        {data.empty ? (
          <EmptyState title={data.empty.title} text={data.empty.text} />
        ) : (
          <ul className="payment-list">
            {data.payments.map((row) => (
              <li key={row.id} className="payment-row">
                <span className="payment-amount">{row.amount}</span>
                <span className="payment-text">{row.text}</span>
                <button
                  type="button"
                  className="button button-plain"
                  aria-label={row.accessibleName}
                  onClick={() => setAsked(row)}
                >
                  {row.buttonLabel}
                </button>
              </li>
            ))}
          </ul>
        )}
        <div className="dialog-actions">
          <button type="button" className="button button-secondary" onClick={onClose}>
            Close
          </button>
        </div>
      </Dialog>
      <ConfirmDialog
        open={asked !== null}
        title="Mark as unpaid?"
        text={asked?.confirmText ?? ''}
        confirmLabel="Mark unpaid"
        onConfirm={() => (asked ? remove(asked) : undefined)}
        onClose={() => setAsked(null)}
        failureText="Could not update the bill."
      />
    </>
  );
}
