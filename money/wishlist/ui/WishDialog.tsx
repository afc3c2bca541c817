// The wish dialog ("New wish" / "Edit wish"): name, price, priority,
// category, link, "Saving for this" with the amount saved so far, notes.
// The core checks the form as typed; the first refusal shows at the top and
// what was typed stays.
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import type { WishForm, WishlistCheckForm, WishlistEditor } from '@web/generated/views';
import { bridgeQuery } from '@web/queries';
import { ChoiceField } from '@web/ui/ChoiceField';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { MoneyInput } from '@web/ui/MoneyInput';
import { useNotices } from '@web/ui/Notices';
import { Switch } from '@web/ui/Switch';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { FormProblem } from '@web/ui/FormProblem';
import { WISHLIST_TABLES } from './wishlistApi';
import { wishDialog } from './wishlistDialogs';

/** Shows the wish dialog while one is open (see wishDialog). */
export function WishDialogHost() {
  const target = wishDialog.use();
  if (!target) return null;
  return <WishDialog key={target.wishId ?? 'new'} wishId={target.wishId} />;
}

function WishDialog({ wishId }: { wishId?: string }) {
  const editor = useQuery({
    ...bridgeQuery('wishlist.editor', wishId ? { wishId } : {}, WISHLIST_TABLES),
    staleTime: 0,
  });
  if (!editor.data) return null;
  return <WishFormDialog data={editor.data} />;
}

function WishFormDialog({ data }: { data: WishlistEditor }) {
  const notices = useNotices();
  const wishId = data.wishId ?? undefined;
  const form = useCoreForm<WishForm, WishlistCheckForm>(
    data.form,
    (typed) => call('wishlist.checkForm', { form: typed, wishId }),
    async (typed) => {
      const saved = await call('wishlist.saveForm', { form: typed, wishId });
      wishDialog.close();
      notices.success(saved.notice);
    },
    'Could not save the wish.',
  );
  const f = form.form;
  return (
    <FormDialog editor={data} form={form} onClose={wishDialog.close} className="wish-form">
      <FormProblem form={form} fields={f.saving ? ['name', 'price', 'saved'] : ['name', 'price']} />
      <TextField
        label="Name"
        placeholder="e.g. Road bike"
        maxLength={120}
        autoFocus
        value={f.name}
        onChange={(value) => form.set('name', value)}
      />
      <Field label="Price">
        {(props) => <MoneyInput {...props} value={f.price} onChange={(value) => form.set('price', value)} />}
      </Field>
      <ChoiceField
        label="Priority"
        choices={data.priorities}
        value={f.priority}
        onChange={(value) => form.set('priority', value)}
      />
      <TextField
        label="Category (optional)"
        placeholder="e.g. Tech, Home, Sport"
        maxLength={60}
        value={f.category}
        onChange={(value) => form.set('category', value)}
      />
      <TextField
        label="Link (optional)"
        placeholder="https://…"
        maxLength={1000}
        value={f.link}
        onChange={(value) => form.set('link', value)}
      />
      <Switch label="Saving for this" checked={f.saving} onChange={(on) => form.set('saving', on)} />
      {f.saving && (
        <Field label="Saved so far">
          {(props) => <MoneyInput {...props} value={f.saved} onChange={(value) => form.set('saved', value)} />}
        </Field>
      )}
      <TextField
        label="Notes (optional)"
        rows={3}
        maxLength={4000}
        value={f.notes}
        onChange={(value) => form.set('notes', value)}
      />
    </FormDialog>
  );
}
