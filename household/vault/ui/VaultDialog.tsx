// The vault item dialog ("New vault item" / "Edit vault item"): type, name,
// number, holder, issuer, the two dates, "Remind me" once an expiry date is
// set, notes, and the item's files once it is saved. The core checks the
// form as typed; a refusal shows under the name and the dialog keeps what
// was typed.
import { call } from '@web/bridge';
import type { VaultCheckForm, VaultEditor, VaultForm } from '@web/generated/views';
import { bridgeQuery } from '@web/queries';
import { AttachmentList } from '@web/ui/AttachmentList';
import { ChoiceField } from '@web/ui/ChoiceField';
import { DateField } from '@web/ui/DateField';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { useNotices } from '@web/ui/Notices';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { vaultDialog, type VaultCreated } from './vaultDialog';
import { VAULT_TABLES } from './vaultApi';
import { useEditor } from '@web/ui/useEditor';

/** Shows the vault item dialog while one is open (see vaultDialog). */
export function VaultDialogHost() {
  const target = vaultDialog.use();
  if (!target) return null;
  return <VaultDialog key={target.itemId ?? 'new'} {...target} />;
}

function VaultDialog({
  itemId,
  preset,
  onCreated,
}: {
  itemId?: string;
  preset?: object;
  onCreated?: (item: VaultCreated) => void;
}) {
  const params = itemId ? { itemId } : { preset: preset ?? {} };
  const data = useEditor(bridgeQuery('vault.editor', params, VAULT_TABLES), vaultDialog.close);
  return data ? <VaultFormDialog data={data} onCreated={onCreated} /> : null;
}

function VaultFormDialog({ data, onCreated }: { data: VaultEditor; onCreated?: (item: VaultCreated) => void }) {
  const notices = useNotices();
  const itemId = data.itemId ?? undefined;
  const form = useCoreForm<VaultForm, VaultCheckForm>(
    data.form,
    (typed) => call('vault.checkForm', { form: typed, itemId }),
    async (typed) => {
      const saved = await call('vault.saveForm', { form: typed, itemId });
      vaultDialog.close();
      if (!itemId) onCreated?.({ id: saved.id, title: saved.title });
      notices.success(saved.notice);
    },
    'Could not save the item.',
  );
  const f = form.form;
  const kind = data.kinds.find((k) => k.value === f.kind) ?? data.kinds[0];
  const setKind = (value: string) => {
    form.set('kind', value);
    // Before the first save the type brings its own reminder window.
    const chosen = data.kinds.find((k) => k.value === value);
    if (!itemId && chosen) form.set('remindDays', chosen.remindDays);
  };

  return (
    <FormDialog editor={data} form={form} onClose={vaultDialog.close} className="vault-form">
      <ChoiceField label="Type" choices={data.kinds} value={f.kind} onChange={setKind} />
      <TextField
        label="Name"
        placeholder={kind.placeholder}
        autoFocus={!itemId}
        value={f.title}
        onChange={(value) => form.set('title', value)}
        error={form.error('title')}
      />
      <TextField
        label={kind.numberLabel}
        value={f.number}
        onChange={(value) => form.set('number', value)}
        error={form.error('number')}
      />
      <TextField
        label="Whose (optional)"
        placeholder={data.holderPlaceholder}
        value={f.holder}
        onChange={(value) => form.set('holder', value)}
        error={form.error('holder')}
      />
      <TextField
        label={kind.issuerLabel}
        value={f.issuer}
        onChange={(value) => form.set('issuer', value)}
        error={form.error('issuer')}
      />
      <div className="vault-dates">
        <Field label={kind.issueLabel} error={form.error('issueDate')}>
          {(props) => <DateField id={props.id} value={f.issueDate} onChange={(date) => form.set('issueDate', date)} />}
        </Field>
        <Field label={kind.expiryLabel} error={form.error('expiryDate')}>
          {(props) => (
            <DateField
              id={props.id}
              value={f.expiryDate}
              placeholder="Never"
              onChange={(date) => form.set('expiryDate', date)}
            />
          )}
        </Field>
      </div>
      {f.expiryDate && (
        <ChoiceField
          label="Remind me"
          choices={data.reminders}
          value={f.remindDays}
          hint={data.remindHint}
          onChange={(value) => form.set('remindDays', value)}
          error={form.error('remindDays')}
        />
      )}
      <TextField
        label="Notes (optional)"
        rows={3}
        value={f.notes}
        onChange={(value) => form.set('notes', value)}
        error={form.error('notes')}
      />
      <section className="vault-files" aria-label="Files">
        <h3 className="field-label">Files</h3>
        {itemId ? (
          <AttachmentList table="vaultItems" id={itemId} addLabel={data.filesAddLabel} />
        ) : (
          <p className="muted">{data.filesLater}</p>
        )}
      </section>
    </FormDialog>
  );
}
