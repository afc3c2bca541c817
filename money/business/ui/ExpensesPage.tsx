// The Expenses page: one row per expense (opens its dialog) with a delete
// button that deletes at once and offers Undo; a page of rows at a time.
import { useState } from 'react';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { Paperclip, Trash2 } from 'lucide-react';
import { call } from '@web/bridge';
import { EmptyState } from '@web/ui/EmptyState';
import { ShowMore } from '@web/ui/ShowMore';
import { LoadedPage } from '@web/ui/PageState';
import { useNotices } from '@web/ui/Notices';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import { BUSINESS_PAGE, expensesQuery } from './businessApi';
import { BusinessFrame } from './BusinessFrame';
import { ExpenseDialog } from './ExpenseDialog';

export function ExpensesPage() {
  const [editing, setEditing] = useState<{ expenseId?: string } | null>(null);
  const [limit, setLimit] = useState(BUSINESS_PAGE);
  const query = useQuery({ ...expensesQuery(limit), placeholderData: keepPreviousData });
  const notices = useNotices();
  const deleteWithUndo = useUndoableDelete();
  const remove = (id: string) =>
    deleteWithUndo(
      () => call('business.deleteExpense', { id }),
      (removed) => call('business.restoreExpense', { undo: removed.undo }),
      'Expense restored',
    ).catch((error: unknown) => notices.failure(error, 'Could not delete the expense.'));
  return (
    <LoadedPage query={query} loading="Loading expenses" errorTitle="Could not load your expenses">
      {(data) => (
        <BusinessFrame
          title="Expenses"
          subtitle="Business admin"
          action={{ label: 'New expense', run: () => setEditing({}) }}
        >
          {data.empty ? (
            <EmptyState
              title={data.empty.title}
              text={data.empty.text}
              action={{ label: 'Add an expense', onClick: () => setEditing({}) }}
            />
          ) : (
            <ul className="business-rows">
              {data.rows.map((row) => (
                <li key={row.id} className="business-row">
                  <button
                    type="button"
                    className="button-plain business-row-main"
                    onClick={() => setEditing({ expenseId: row.id })}
                  >
                    <strong>
                      {row.title} {row.hasReceipt && <Paperclip size={14} aria-label="Has receipt" />}
                    </strong>
                    <span className="muted">{row.subtitle}</span>
                  </button>
                  <span className="business-amounts">
                    <span>{row.amount}</span>
                    <span className="muted">{row.btw}</span>
                  </span>
                  <button
                    type="button"
                    className="icon-button"
                    aria-label="Delete expense"
                    onClick={() => void remove(row.id)}
                  >
                    <Trash2 size={16} aria-hidden="true" />
                  </button>
                </li>
              ))}
            </ul>
          )}
          {data.shown < data.total && <ShowMore key={data.shown} onMore={() => setLimit(limit + BUSINESS_PAGE)} />}
          {editing && <ExpenseDialog expenseId={editing.expenseId} onClose={() => setEditing(null)} />}
        </BusinessFrame>
      )}
    </LoadedPage>
  );
}
