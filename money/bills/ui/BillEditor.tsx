// The bill editor dialog. The form is kept as typed (the amount as text); the
// core checks it with the editor's messages, gives its choice lists and turns
// it into a bill on save. A caller may preset fields of a new bill and is
// told the saved bill's id.
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import type { BillForm, BillsEditor as EditorData } from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { DateField } from '@web/ui/DateField';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { MoneyInput } from '@web/ui/MoneyInput';
import { useNotices } from '@web/ui/Notices';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { billEditorQuery } from './billsApi';
import { SegmentedChoice } from '@web/ui/SegmentedChoice';

export interface EditorTarget {
  billId?: string;
  preset?: Partial<BillForm>;
  /** Told the saved bill's id (a new bill linked elsewhere). */
  onSaved?: (id: string) => void;
  /** False hides "Delete" while editing. */
  allowDelete?: boolean;
}

interface Props {
  target: EditorTarget;
  onClose: () => void;
  onDelete: (id: string) => void;
}

export function BillEditor({ target, onClose, onDelete }: Props) {
  const editor = useQuery(billEditorQuery({ billId: target.billId, preset: target.preset }));
  if (!editor.data) return null;
  return <EditorForm data={editor.data} target={target} onClose={onClose} onDelete={onDelete} />;
}

function EditorForm({ data, target, onClose, onDelete }: Props & { data: EditorData }) {
  const notices = useNotices();
  const editor = useCoreForm(
    data.form,
    (form) => call('bills.checkForm', { form }),
    async (form) => {
      const result = await call('bills.saveForm', { billId: data.billId, form });
      notices.success(result.notice);
      onClose();
      target.onSaved?.(result.id);
    },
    'Could not save the bill.',
  );
  const { form, set, error } = editor;
  const categories = data.choices.categoryId.map((c) => ({
    value: c.value,
    label: c.color ? `● ${c.label}` : c.label,
  }));
  const deleteButton = data.billId && target.allowDelete !== false && (
    <button
      type="button"
      className="button button-plain bill-editor-delete"
      disabled={editor.busy}
      onClick={() => onDelete(data.billId!)}
    >
      Delete
    </button>
  );

  return (
    <FormDialog editor={data} form={editor} onClose={onClose} actions={deleteButton} className="bill-editor">
      <SegmentedChoice
        label="Type"
        name="bill-kind"
        choices={data.choices.kind}
        value={form.kind}
        onChange={(value) => set('kind', value)}
      />
      <TextField
        label="Name"
        autoFocus
        placeholder="e.g. Rent, Netflix"
        value={form.name}
        onChange={(v) => set('name', v)}
        error={error('name')}
      />
      <div className="bill-editor-pair">
        <Field label="Amount" error={error('amount')}>
          {(props) => <MoneyInput {...props} value={form.amount} onChange={(v) => set('amount', v)} />}
        </Field>
        <ChoiceField
          label="Category"
          choices={categories}
          value={form.categoryId}
          onChange={(v) => set('categoryId', v)}
        />
      </div>
      <div className="bill-editor-pair">
        <ChoiceField
          label="How often"
          choices={data.choices.frequency}
          value={form.frequency}
          onChange={(v) => set('frequency', v)}
        />
        <Field
          label={form.frequency === 'once' ? data.dueLabels.once : data.dueLabels.other}
          error={error('nextDueDate')}
        >
          {(props) => (
            <DateField
              id={props.id}
              value={form.nextDueDate}
              placeholder="Pick a date"
              clearable={false}
              onChange={(v) => set('nextDueDate', v)}
            />
          )}
        </Field>
      </div>
      {form.frequency === 'custom' && (
        <div className="bill-editor-pair">
          <TextField
            label="Every"
            inputMode="numeric"
            value={form.customInterval}
            onChange={(v) => set('customInterval', v)}
            error={error('customInterval')}
          />
          <ChoiceField
            label="Unit"
            choices={data.choices.customUnit}
            value={form.customUnit}
            onChange={(v) => set('customUnit', v)}
          />
        </div>
      )}
      <ChoiceField
        label="Payment method"
        choices={data.choices.paymentMethod}
        value={form.paymentMethod}
        onChange={(v) => set('paymentMethod', v)}
        error={error('paymentMethod')}
      />
      <TextField
        label="Notes"
        rows={3}
        placeholder="Contract number, cancellation date, …"
        value={form.notes}
        onChange={(v) => set('notes', v)}
        error={error('notes')}
      />
      <label className="switch-row">
        <input
          type="checkbox"
          role="switch"
          checked={form.active}
          onChange={(e) => set('active', e.target.checked)}
          aria-describedby="bill-active-hint"
        />
        Active
      </label>
      <p id="bill-active-hint" className="field-hint">
        {data.activeHint}
      </p>
    </FormDialog>
  );
}
