// "Mark paid with date or amount": the paid date and the amount paid, then
// the quick mark-paid flow with them (the core reads and checks both).
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import type { BillsPayDialog } from '@web/generated/views';
import { DateField } from '@web/ui/DateField';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { MoneyInput } from '@web/ui/MoneyInput';
import { useCoreForm } from '@web/ui/useCoreForm';
import { payDialogQuery } from './billsApi';
import type { Paid } from './BillsContext';

interface Props {
  id: string;
  onClose: () => void;
  onPaid: (result: Paid) => void;
}

export function PayDialog({ id, onClose, onPaid }: Props) {
  const dialog = useQuery(payDialogQuery(id));
  if (!dialog.data) return null;
  return <PayForm id={id} data={dialog.data} onClose={onClose} onPaid={onPaid} />;
}

function PayForm({ id, data, onClose, onPaid }: Props & { data: BillsPayDialog }) {
  const form = useCoreForm(
    data.form,
    null,
    async (values) => {
      const result = await call('bills.markPaid', { id, dueDate: data.dueDate, form: values });
      onClose();
      onPaid(result);
    },
    'Could not mark the bill as paid.',
  );
  return (
    <FormDialog editor={data} form={form} onClose={onClose}>
      <Field label="Paid on" error={form.error('paidDate')}>
        {(props) => (
          <DateField
            id={props.id}
            value={form.form.paidDate}
            placeholder="Pick a date"
            onChange={(v) => form.set('paidDate', v)}
          />
        )}
      </Field>
      <Field label="Amount paid" error={form.error('amount')}>
        {(props) => <MoneyInput {...props} value={form.form.amount} onChange={(v) => form.set('amount', v)} />}
      </Field>
    </FormDialog>
  );
}
