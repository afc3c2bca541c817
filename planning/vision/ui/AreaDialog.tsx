// The life area dialog ("New life area" / "Edit life area"). Areas are never
// deleted, only hidden.
import { call } from '@web/bridge';
import type { AreaForm, VisionAreaEditor } from '@web/generated/views';
import { FormDialog } from '@web/ui/FormDialog';
import { useNotices } from '@web/ui/Notices';
import { SwatchChoice } from '@web/ui/SwatchChoice';
import { Switch } from '@web/ui/Switch';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { areaEditorQuery } from './visionApi';
import { useEditor } from '@web/ui/useEditor';

export function AreaDialog({ areaId, onClose }: { areaId?: string; onClose: () => void }) {
  const data = useEditor(areaEditorQuery(areaId), onClose);
  return data ? <AreaFormDialog data={data} onClose={onClose} /> : null;
}

function AreaFormDialog({ data, onClose }: { data: VisionAreaEditor; onClose: () => void }) {
  const notices = useNotices();
  const form = useCoreForm<AreaForm>(
    data.form,
    null,
    async (typed) => {
      notices.success((await call('vision.saveArea', { form: typed, id: data.areaId ?? undefined })).notice);
      onClose();
    },
    'Could not save the life area.',
  );
  const f = form.form;
  const text = (key: 'icon' | 'name' | 'vision' | 'why') => ({
    value: f[key],
    onChange: (v: string) => form.set(key, v),
    error: form.error(key),
  });
  return (
    <FormDialog editor={data} form={form} onClose={onClose}>
      <TextField label="Icon" {...text('icon')} />
      <TextField label="Name" autoFocus={!data.areaId} {...text('name')} />
      <SwatchChoice
        legend="Color"
        name="area-color"
        choices={data.colors}
        value={f.color}
        onChange={(value) => form.set('color', value)}
      />
      <TextField label="Vision: in 5 years, this part of my life looks like…" rows={3} {...text('vision')} />
      <TextField label="Why it matters" rows={2} {...text('why')} />
      {data.areaId && (
        <Switch
          label="Hide this area"
          hint="Hidden areas leave the wheel; goals keep their area."
          checked={f.archived}
          onChange={(checked) => form.set('archived', checked)}
        />
      )}
    </FormDialog>
  );
}
