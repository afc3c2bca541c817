// The category editor: a name, a monthly budget (empty for none) and one of
// the eight palette colours. The core checks name and budget and answers at
// the field.
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import type { BillsCategoryEditor } from '@web/generated/views';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { MoneyInput } from '@web/ui/MoneyInput';
import { useNotices } from '@web/ui/Notices';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { categoryEditorQuery } from './billsApi';

interface Props {
  categoryId?: string;
  onClose: () => void;
}

export function CategoryEditor({ categoryId, onClose }: Props) {
  const editor = useQuery(categoryEditorQuery(categoryId));
  if (!editor.data) return null;
  return <CategoryForm data={editor.data} onClose={onClose} />;
}

function CategoryForm({ data, onClose }: { data: BillsCategoryEditor; onClose: () => void }) {
  const notices = useNotices();
  const form = useCoreForm(
    data.form,
    null,
    async (values) => {
      const result = await call('bills.saveCategory', { categoryId: data.categoryId, form: values });
      notices.success(result.notice);
      onClose();
    },
    'Could not save the category.',
  );
  return (
    <FormDialog title={data.title} description={data.description} submitLabel={data.submitLabel} form={form} onClose={onClose}>
      <TextField label="Name" autoFocus value={form.form.name} onChange={(v) => form.set('name', v)} error={form.error('name')} />
      <Field label="Monthly budget" hint="Leave empty for no budget." error={form.error('budget')}>
        {(props) => <MoneyInput {...props} placeholder="0,00" value={form.form.budget} onChange={(v) => form.set('budget', v)} />}
      </Field>
      <fieldset className="color-choices">
        <legend className="field-label">Colour</legend>
        {data.colors.map((c) => (
          <label key={c} className="color-choice" style={{ background: c }}>
            <input type="radio" name="category-color" value={c} aria-label={c} checked={form.form.color === c} onChange={() => form.set('color', c)} />
          </label>
        ))}
      </fieldset>
    </FormDialog>
  );
}
