// The bought dialog ("Bought {name}"): date, what was paid (the price to
// start with), the store, and whether to add the warranty to the Vault next.
// After the purchase is logged the vault dialog opens with the warranty preset.
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import type { BoughtForm, WishlistBoughtEditor, WishlistCheckBoughtForm } from '@web/generated/views';
import { bridgeQuery } from '@web/queries';
import { DateField } from '@web/ui/DateField';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { MoneyInput } from '@web/ui/MoneyInput';
import { useNotices } from '@web/ui/Notices';
import { Switch } from '@web/ui/Switch';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { FormProblem } from '@web/ui/FormProblem';
import { WISHLIST_TABLES } from './wishlistApi';
import { boughtDialog } from './wishlistDialogs';
import { useWarrantyHandOff } from './useWarrantyHandOff';

/** Shows the bought dialog while one is open (see boughtDialog). */
export function BoughtDialogHost() {
  const target = boughtDialog.use();
  if (!target) return null;
  return <BoughtDialog key={target.wishId} wishId={target.wishId} />;
}

function BoughtDialog({ wishId }: { wishId: string }) {
  const editor = useQuery({ ...bridgeQuery('wishlist.boughtEditor', { id: wishId }, WISHLIST_TABLES), staleTime: 0 });
  if (!editor.data) return null;
  return <BoughtFormDialog data={editor.data} />;
}

function BoughtFormDialog({ data }: { data: WishlistBoughtEditor }) {
  const notices = useNotices();
  const handOff = useWarrantyHandOff();
  const id = data.wishId;
  const form = useCoreForm<BoughtForm, WishlistCheckBoughtForm>(
    data.form,
    (typed) => call('wishlist.checkBoughtForm', { form: typed, id }),
    async (typed) => {
      const saved = await call('wishlist.saveBoughtForm', { form: typed, id });
      boughtDialog.close();
      notices.success(saved.notice);
      if (saved.warrantyPreset) handOff(id, saved.warrantyPreset);
    },
    'Could not log the purchase.',
  );
  const f = form.form;
  return (
    <FormDialog editor={data} form={form} onClose={boughtDialog.close} className="wish-form">
      <FormProblem form={form} fields={['date', 'paid', 'store']} />
      <Field label="Date">
        {(props) => (
          <DateField id={props.id} value={f.date} clearable={false} onChange={(date) => form.set('date', date)} />
        )}
      </Field>
      <Field label="Paid">
        {(props) => <MoneyInput {...props} value={f.paid} onChange={(value) => form.set('paid', value)} />}
      </Field>
      <TextField
        label="Store (optional)"
        maxLength={120}
        value={f.store}
        onChange={(value) => form.set('store', value)}
      />
      <Switch
        label="Add a warranty to the Vault next"
        checked={f.warranty}
        onChange={(on) => form.set('warranty', on)}
      />
    </FormDialog>
  );
}
