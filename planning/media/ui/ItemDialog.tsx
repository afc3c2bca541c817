// The item dialog ("Add to Reading & Media" / "Edit {kind}"): kind, title,
// creator, status, rating, dates, tags and, for a new item, notes. A change
// of status asks the core for the dates it gives; the core checks the form.
import { call } from '@web/bridge';
import type { MediaCheckForm, MediaEditor, MediaItemForm } from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { DateField } from '@web/ui/DateField';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { useNotices } from '@web/ui/Notices';
import { TagInput } from '@web/ui/TagInput';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { useStableNavigate } from '@web/ui/useStableNavigate';
import { StarPicker } from './Badges';
import { editorQuery } from './mediaApi';
import { itemDialog } from './mediaDialogs';
import { useEditor } from '@web/ui/useEditor';

export function ItemDialogHost() {
  const target = itemDialog.use();
  if (!target) return null;
  return (
    <ItemDialog
      key={target.itemId ?? `new-${target.kind ?? ''}-${target.title ?? ''}`}
      itemId={target.itemId}
      kind={target.kind}
      title={target.title}
    />
  );
}

function ItemDialog({ itemId, kind, title }: { itemId?: string; kind?: string; title?: string }) {
  const data = useEditor(editorQuery(itemId, kind, title), itemDialog.close);
  return data ? <ItemFormDialog data={data} /> : null;
}

function ItemFormDialog({ data }: { data: MediaEditor }) {
  const notices = useNotices();
  const navigate = useStableNavigate();
  const itemId = data.itemId ?? undefined;
  const form = useCoreForm<MediaItemForm, MediaCheckForm>(
    data.form,
    (typed) => call('media.checkForm', { form: typed, itemId: itemId ?? '' }),
    async (typed) => {
      const saved = await call('media.saveForm', { form: typed, itemId: itemId ?? '' });
      notices.success(saved.notice);
      itemDialog.close();
      if (saved.created) navigate(saved.to);
    },
    'Could not save.',
  );
  const f = form.form;
  const kind = data.kinds.find((k) => k.value === f.kind) ?? data.kinds[0];
  const status = kind.statuses.find((s) => s.value === f.status) ?? kind.statuses[0];
  const chooseStatus = async (next: string) => {
    try {
      const changed = await call('media.formStatus', { form: f, status: next });
      form.update((current) => ({
        ...current,
        status: changed.form.status,
        startedOn: changed.form.startedOn,
        finishedOn: changed.form.finishedOn,
      }));
    } catch (error) {
      notices.failure(error, 'Could not change the status.');
    }
  };
  const stars = data.rating.stars.map((star) => ({ ...star, on: f.rating !== null && f.rating >= star.value }));

  return (
    <FormDialog editor={data} form={form} onClose={itemDialog.close} className="media-form">
      <ChoiceField label="Type" choices={data.kinds} value={f.kind} onChange={(value) => form.set('kind', value)} />
      <TextField
        label="Title"
        placeholder={kind.titlePlaceholder}
        autoFocus={!itemId}
        value={f.title}
        onChange={(value) => form.set('title', value)}
        error={form.error('title')}
      />
      <TextField
        label={kind.creatorLabel}
        value={f.creator}
        onChange={(value) => form.set('creator', value)}
        error={form.error('creator')}
      />
      <ChoiceField
        label="Status"
        choices={kind.statuses}
        value={f.status}
        onChange={(value) => void chooseStatus(value)}
      />
      <div className="field">
        <span className="field-label">{data.rating.label}</span>
        <StarPicker
          label={data.rating.label}
          stars={stars}
          onPick={(n) => form.set('rating', f.rating === n ? null : n)}
        />
      </div>
      {status.showsStart && (
        <Field label="Started" error={form.error('startedOn')}>
          {(props) => (
            <DateField
              id={props.id}
              value={f.startedOn}
              placeholder="Not set"
              onChange={(d) => form.set('startedOn', d)}
            />
          )}
        </Field>
      )}
      {status.finishLabel && (
        <Field label={status.finishLabel} error={form.error('finishedOn')}>
          {(props) => (
            <DateField
              id={props.id}
              value={f.finishedOn}
              placeholder="Not set"
              onChange={(d) => form.set('finishedOn', d)}
            />
          )}
        </Field>
      )}
      <Field label="Tags (optional)" error={form.error('tags')}>
        {(props) => (
          <TagInput
            id={props.id}
            value={f.tags}
            suggestions={data.tagSuggestions}
            onChange={(tags) => form.set('tags', tags)}
          />
        )}
      </Field>
      {data.notes && (
        <TextField
          label={data.notes.label}
          hint={data.notes.hint}
          placeholder={data.notes.placeholder}
          rows={3}
          value={f.notes}
          onChange={(value) => form.set('notes', value)}
          error={form.error('notes')}
        />
      )}
    </FormDialog>
  );
}
