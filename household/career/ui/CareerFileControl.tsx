// One career file in a dialog (a CV, a cover letter, a certificate): its
// name and size with download and remove buttons, or "Attach file". Picking
// stores the file at once; the dialog's save decides whether it stays.
import { useState } from 'react';
import { Download, Paperclip, X } from 'lucide-react';
import { call, openFile } from '@web/bridge';
import type { CareerFileRow } from '@web/generated/views';
import { BusyButton } from '@web/ui/BusyButton';
import { useNotices } from '@web/ui/Notices';
import { saveCareerFile } from './careerApi';

interface CareerFileControlProps {
  label: string;
  file: CareerFileRow | null;
  onChange: (file: CareerFileRow | null) => void;
  onAttached: (id: string) => void;
}

export function CareerFileControl({ label, file, onChange, onAttached }: CareerFileControlProps) {
  const notices = useNotices();
  const [saving, setSaving] = useState(false);
  const attach = async () => {
    try {
      const picked = await openFile('');
      if (!picked) return;
      setSaving(true);
      const row = await call('career.attachFile', { upload: picked.id, name: picked.name, type: picked.type ?? '' });
      onAttached(row.id);
      onChange(row);
    } catch (error) {
      notices.failure(error, 'Could not attach the file.');
    } finally {
      setSaving(false);
    }
  };
  const download = async (id: string) => {
    try {
      await saveCareerFile(id);
    } catch (error) {
      notices.failure(error, 'Could not save the file.');
    }
  };
  return (
    <div className="career-file" role="group" aria-label={label}>
      <span className="career-file-label">{label}</span>
      {file ? (
        <span className="career-file-row">
          <Paperclip size={14} aria-hidden="true" />
          <span className="career-file-name">{file.name}</span>
          <span className="muted">{file.size}</span>
          <button
            type="button"
            className="icon-button"
            aria-label={file.downloadLabel}
            onClick={() => void download(file.id)}
          >
            <Download size={16} aria-hidden="true" />
          </button>
          <button type="button" className="icon-button" aria-label={file.removeLabel} onClick={() => onChange(null)}>
            <X size={16} aria-hidden="true" />
          </button>
        </span>
      ) : (
        <BusyButton
          type="button"
          variant="secondary"
          busy={saving}
          busyLabel="Saving file"
          onClick={() => void attach()}
        >
          <Paperclip size={16} aria-hidden="true" /> Attach file
        </BusyButton>
      )}
    </div>
  );
}
