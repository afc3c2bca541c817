// The bill dialog host: the bill actions every screen offers (quick pay with
// Undo, pause and resume) and the dialogs they open (bill editor, pay with
// date or amount, payment history, delete confirmation, category editor).
// Wrap a screen in <BillsProvider> and call useBills().
import { createContext, useCallback, useContext, useMemo, useState, type ReactNode } from 'react';
import { call } from '@web/bridge';
import { useNotices } from '@web/ui/Notices';
import type { BillsMarkPaid, Confirmation } from '@web/generated/views';
import { useDeleteConfirmation } from '@web/ui/useDeleteConfirmation';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import { BillEditor, type EditorTarget } from './BillEditor';
import { PayDialog } from './PayDialog';
import { PaymentHistory } from './PaymentHistory';
import { CategoryEditor } from './CategoryEditor';
import { billDialog } from './billDialog';

export interface BillsUi {
  /** Pays the due date the row shows, with Undo. */
  pay(id: string, dueDate: string): Promise<void>;
  payWithDetails(id: string): void;
  edit(target: EditorTarget): void;
  history(id: string): void;
  requestDelete(id: string): Promise<void>;
  setActive(id: string, active: boolean): Promise<void>;
  editCategory(categoryId?: string): void;
  requestDeleteCategory(id: string): Promise<void>;
}

const BillsContext = createContext<BillsUi | null>(null);

export function useBills(): BillsUi {
  const ui = useContext(BillsContext);
  if (!ui) throw new Error('useBills needs a BillsProvider');
  return ui;
}

export type Paid = BillsMarkPaid;

type Dialog =
  | { kind: 'edit'; target: EditorTarget }
  | { kind: 'pay'; id: string }
  | { kind: 'history'; id: string }
  | { kind: 'category'; categoryId?: string };

export function BillsProvider({ children }: { children: ReactNode }) {
  const notices = useNotices();
  const deleteWithUndo = useUndoableDelete();
  const { ask, dialog: confirmationDialog } = useDeleteConfirmation();
  const [own, setDialog] = useState<Dialog | null>(null);
  // An editor asked for from elsewhere (the command palette) opens here.
  const asked = billDialog.use();
  const dialog: Dialog | null = asked ? { kind: 'edit', target: asked } : own;
  const close = () => {
    billDialog.close();
    setDialog(null);
  };

  const paid = useCallback(
    (result: Paid) =>
      notices.undoable(
        result.notice,
        async () => {
          // The undo answer's own notice is for the history; here it says "Payment undone".
          await call('bills.undoPayment', { paymentId: result.paymentId });
        },
        { restored: 'Payment undone' },
      ),
    [notices],
  );

  // `question` asks, `remove` deletes with Undo.
  const askThenDelete = useCallback(
    <R extends { notice: string }>(
      question: () => Promise<Confirmation>,
      remove: () => Promise<R>,
      restore: (removed: R) => Promise<unknown>,
      restored: string,
      failure: string,
    ) => ask(question, () => deleteWithUndo(remove, restore, restored), failure),
    [ask, deleteWithUndo],
  );

  const ui = useMemo<BillsUi>(
    () => ({
      async pay(id, dueDate) {
        try {
          paid(await call('bills.markPaid', { id, dueDate }));
        } catch (error) {
          notices.failure(error, 'Could not mark the bill as paid.');
        }
      },
      payWithDetails: (id) => setDialog({ kind: 'pay', id }),
      edit: (target) => setDialog({ kind: 'edit', target }),
      history: (id) => setDialog({ kind: 'history', id }),
      requestDelete: (id) =>
        askThenDelete(
          () => call('bills.deleteConfirmation', { id }),
          () => call('bills.delete', { id }),
          (removed) => call('bills.restore', { bill: removed.bill }),
          'Bill restored',
          'Could not delete the bill.',
        ),
      async setActive(id, active) {
        try {
          notices.success((await call('bills.setActive', { id, active })).notice);
        } catch (error) {
          notices.failure(error, 'Could not update the bill.');
        }
      },
      editCategory: (categoryId) => setDialog({ kind: 'category', categoryId }),
      requestDeleteCategory: (id) =>
        askThenDelete(
          () => call('bills.deleteCategoryConfirmation', { id }),
          () => call('bills.deleteCategory', { id }),
          (removed) => call('bills.restoreCategory', { category: removed.category, bills: removed.bills }),
          'Category restored',
          'Could not delete the category.',
        ),
    }),
    [notices, paid, askThenDelete],
  );

  return (
    <BillsContext.Provider value={ui}>
      {children}
      {dialog?.kind === 'edit' && (
        <BillEditor
          target={dialog.target}
          onClose={close}
          onDelete={(id) => {
            close();
            void ui.requestDelete(id);
          }}
        />
      )}
      {dialog?.kind === 'pay' && <PayDialog id={dialog.id} onClose={close} onPaid={paid} />}
      {dialog?.kind === 'history' && <PaymentHistory id={dialog.id} onClose={close} />}
      {dialog?.kind === 'category' && <CategoryEditor categoryId={dialog.categoryId} onClose={close} />}
      {confirmationDialog}
    </BillsContext.Provider>
  );
}
