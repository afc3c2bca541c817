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
import { SwatchChoice } from '@web/ui/SwatchChoice';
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
    (values) => call('bills.checkCategoryForm', { categoryId: data.categoryId, form: values }),
    async (values) => {
      const result = await call('bills.saveCategory', { categoryId: data.categoryId, form: values });
      notices.success(result.notice);
      onClose();
    },
    'Could not save the category.',
  );
  return (
    <FormDialog editor={data} form={form} onClose={onClose}>
      <TextField
        label="Name"
        autoFocus
        value={form.form.name}
        onChange={(v) => form.set('name', v)}
        error={form.error('name')}
      />
      <Field label="Monthly budget" hint="Leave empty for no budget." error={form.error('budget')}>
        {(props) => <MoneyInput {...props} value={form.form.budget} onChange={(v) => form.set('budget', v)} />}
      </Field>
      <SwatchChoice
        legend="Colour"
        name="category-color"
        choices={data.colors}
        value={form.form.color}
        onChange={(c) => form.set('color', c)}
      />
    </FormDialog>
  );
}
