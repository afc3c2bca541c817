// The dream dialog ("New dream" / "Edit dream"). The core reads the cost and
// the year and refuses what it cannot take, at the field.
import { call } from '@web/bridge';
import type { DreamForm, VisionDreamEditor } from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { FormDialog } from '@web/ui/FormDialog';
import { ImagePicker } from '@web/ui/ImagePicker';
import { useNotices } from '@web/ui/Notices';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { dreamEditorQuery } from './visionApi';
import { useEditor } from '@web/ui/useEditor';

export function DreamDialog({ dreamId, onClose }: { dreamId?: string; onClose: () => void }) {
  const data = useEditor(dreamEditorQuery(dreamId), onClose);
  return data ? <DreamFormDialog data={data} onClose={onClose} /> : null;
}

function DreamFormDialog({ data, onClose }: { data: VisionDreamEditor; onClose: () => void }) {
  const notices = useNotices();
  const form = useCoreForm<DreamForm>(
    data.form,
    null,
    async (typed) => {
      const result = await call('vision.saveDream', { form: typed, id: data.dreamId ?? undefined });
      notices.success(result.notice);
      onClose();
    },
    'Could not save the dream.',
  );
  const f = form.form;
  const text = (key: keyof DreamForm) => ({
    value: f[key],
    onChange: (v: string) => form.set(key, v),
    error: form.error(key),
  });
  return (
    <FormDialog editor={data} form={form} onClose={onClose}>
      <TextField
        label="Dream"
        placeholder="e.g. Walk the Camino de Santiago"
        autoFocus={!data.dreamId}
        {...text('title')}
      />
      <ImagePicker
        label="Cover image (optional)"
        add="Add a cover image"
        remove="Remove cover image"
        longestSide={1000}
        failure="Could not use that image."
        value={f.cover}
        onChange={(v) => form.set('cover', v)}
      />
      <ChoiceField label="Life area" choices={data.areas} value={f.areaId} onChange={(v) => form.set('areaId', v)} />
      <ChoiceField label="Size" choices={data.sizes} value={f.size} onChange={(v) => form.set('size', v)} />
      <ChoiceField label="Status" choices={data.statuses} value={f.status} onChange={(v) => form.set('status', v)} />
      <TextField label="Target year (optional)" placeholder="2028" inputMode="numeric" {...text('targetYear')} />
      <TextField label="Estimated cost (optional)" placeholder="€ 2.500" inputMode="decimal" {...text('cost')} />
      <TextField label="Why it matters" rows={2} {...text('why')} />
      <TextField label="Description" rows={3} {...text('description')} />
      <TextField label="Notes" rows={3} {...text('notes')} />
    </FormDialog>
  );
}
