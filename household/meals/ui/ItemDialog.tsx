// "Edit item": name, amount (as the core wrote it; left unchanged it keeps
// the stored amount), unit and shop section; "Remove" with Undo.
import { call } from '@web/bridge';
import type { GroceryItemForm, MealsCheckItem, MealsItemEditor } from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { FormDialog } from '@web/ui/FormDialog';
import { useNotices } from '@web/ui/Notices';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import { bridgeQuery } from '@web/queries';
import { MEALS_TABLES } from './mealsApi';
import { useEditor } from '@web/ui/useEditor';

export function ItemDialog({ id, onClose }: { id: string; onClose: () => void }) {
  const data = useEditor(bridgeQuery('meals.itemEditor', { id }, MEALS_TABLES), onClose);
  return data ? <ItemFormDialog data={data} onClose={onClose} /> : null;
}

function ItemFormDialog({ data, onClose }: { data: MealsItemEditor; onClose: () => void }) {
  const notices = useNotices();
  const deleteWithUndo = useUndoableDelete();
  const id = data.itemId;
  const form = useCoreForm<GroceryItemForm, MealsCheckItem>(
    data.form,
    (typed) => call('meals.checkItem', { id, form: typed }),
    async (typed) => {
      notices.success((await call('meals.saveItem', { id, form: typed })).notice);
      onClose();
    },
    'Could not save the item.',
  );
  const remove = async () => {
    try {
      await deleteWithUndo(
        () => call('meals.removeItem', { id }),
        (removed) => call('meals.restoreItems', { items: removed.removed, what: 'item' }),
      );
      onClose();
    } catch (error) {
      notices.failure(error, 'Could not remove the item.');
    }
  };
  const f = form.form;
  return (
    <FormDialog
      editor={data}
      form={form}
      onClose={onClose}
      className="item-form"
      actions={
        <button type="button" className="button button-secondary" onClick={() => void remove()}>
          Remove
        </button>
      }
    >
      <TextField
        label="Item"
        value={f.name}
        onChange={(value) => form.set('name', value.slice(0, 120))}
        error={form.error('name')}
      />
      <TextField
        label="Amount"
        placeholder="–"
        value={f.amount}
        onChange={(value) => form.set('amount', value)}
        error={form.error('amount')}
      />
      <TextField
        label="Unit"
        placeholder="g, kg, pack…"
        value={f.unit}
        onChange={(value) => form.set('unit', value.slice(0, 20))}
        error={form.error('unit')}
      />
      <ChoiceField
        label="Shop section"
        choices={data.sections}
        value={f.section}
        onChange={(value) => form.set('section', value)}
      />
    </FormDialog>
  );
}
