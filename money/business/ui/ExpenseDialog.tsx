// "New expense" / "Edit expense". While the BTW was not typed by hand and a
// numbered rate is chosen, the core fills in the BTW inside the amount.
import { useEffect, useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import type { BusinessExpenseEditor, BusinessExpenseForm } from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { DateField } from '@web/ui/DateField';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { useNotices } from '@web/ui/Notices';
import { bridgeQuery } from '@web/queries';
import { UNCHANGED, expenseEditorQuery, type FileChange } from './businessApi';
import { FilePicker } from './FilePicker';

export function ExpenseDialog({ expenseId, onClose }: { expenseId?: string; onClose: () => void }) {
  const query = useQuery(expenseEditorQuery(expenseId));
  return query.data ? <ExpenseForm editor={query.data} onClose={onClose} /> : null;
}

function ExpenseForm({ editor, onClose }: { editor: BusinessExpenseEditor; onClose: () => void }) {
  const notices = useNotices();
  const [typed, setTyped] = useState(editor.btwTyped);
  const [receipt, setReceipt] = useState<FileChange>(UNCHANGED);
  const form = useCoreForm<BusinessExpenseForm>(
    editor.form,
    null,
    async (values) => {
      const answer = await call('business.saveExpenseForm', {
        expenseId: editor.expenseId,
        form: values,
        receipt,
      });
      notices.success(answer.notice);
      onClose();
    },
    'Could not save the expense.',
  );
  const { form: f, set, update } = form;
  const automatic = !typed && f.btwRate !== 'other';
  const included = useQuery({
    ...bridgeQuery('business.btwIncluded', { amount: f.amount, rate: f.btwRate }),
    enabled: automatic,
  });
  const autoBtw = automatic ? included.data?.btw : undefined;
  useEffect(() => {
    if (autoBtw !== undefined) set('btw', autoBtw);
    // eslint-disable-next-line react-hooks/exhaustive-deps -- only the core's answer moves the field
  }, [autoBtw]);
  const choosePayment = (paymentId: string) => {
    const facts = editor.paymentFacts[paymentId];
    update((current) => ({
      ...current,
      paymentId,
      ...(facts && !current.amount.trim()
        ? {
            amount: facts.amount,
            date: facts.date,
            supplier: current.supplier.trim() ? current.supplier : facts.supplier,
          }
        : {}),
    }));
  };
  return (
    <FormDialog editor={editor} form={form} onClose={onClose}>
      <Field label="Date" error={form.error('date')}>
        {(props) => <DateField id={props.id} value={f.date} onChange={(v) => set('date', v)} clearable={false} />}
      </Field>
      <TextField
        label="Supplier"
        value={f.supplier}
        onChange={(v) => set('supplier', v)}
        error={form.error('supplier')}
        autoFocus
      />
      <TextField
        label="Description"
        value={f.description}
        onChange={(v) => set('description', v)}
        error={form.error('description')}
      />
      <TextField
        label="Amount incl. BTW"
        inputMode="decimal"
        value={f.amount}
        onChange={(v) => set('amount', v)}
        error={form.error('amount')}
      />
      <ChoiceField
        label="BTW rate"
        choices={editor.rates}
        value={f.btwRate}
        onChange={(v) => {
          set('btwRate', v);
          if (v !== 'other') setTyped(false);
        }}
      />
      <TextField
        label="BTW amount"
        inputMode="decimal"
        value={f.btw}
        onChange={(v) => {
          setTyped(true);
          set('btw', v);
        }}
        error={form.error('btw')}
      />
      <ChoiceField
        label="Category"
        choices={editor.categories}
        value={f.category}
        onChange={(v) => set('category', v)}
      />
      <ChoiceField
        label="Linked Finance payment"
        hint="Connects this expense to a bill payment in Finance."
        choices={editor.payments}
        value={f.paymentId}
        onChange={choosePayment}
      />
      <div className="field">
        <span className="field-label">Receipt</span>
        <FilePicker
          label="Attach receipt"
          removeLabel="Remove receipt"
          accept="image/*,application/pdf"
          stored={editor.receipt}
          change={receipt}
          onChange={setReceipt}
        />
      </div>
      <TextField label="Notes" rows={3} value={f.notes} onChange={(v) => set('notes', v)} error={form.error('notes')} />
    </FormDialog>
  );
}
