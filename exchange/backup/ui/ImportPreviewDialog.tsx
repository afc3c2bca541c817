// What an import would do, before anything changes: Merge or Replace, the
// counts per collection, skipped records and removals. It cannot be closed
// while the import runs.
import { useState } from 'react';
import { call } from '@web/bridge';
import { Dialog } from '@web/ui/Dialog';
import { BusyButton } from '@web/ui/BusyButton';
import { useNotices } from '@web/ui/Notices';
import type { ImportMode, ImportPreview } from './backupApi';

const MODES: { value: ImportMode; label: string; text: string }[] = [
  {
    value: 'merge',
    label: 'Merge',
    text: 'Adds what you don’t have yet. When both have the same item, the most recently edited copy wins. Nothing is deleted.',
  },
  {
    value: 'replace',
    label: 'Replace',
    text: 'Your data becomes exactly what is in this backup, including its settings. Anything not in the backup is removed.',
  },
];

interface ImportPreviewDialogProps {
  preview: ImportPreview;
  onClose: () => void;
}

export function ImportPreviewDialog({ preview: first, onClose }: ImportPreviewDialogProps) {
  const [preview, setPreview] = useState(first);
  // The choice shows at once; its preview follows (and importing waits for it).
  const [chosen, setChosen] = useState<ImportMode>(first.mode);
  const [importing, setImporting] = useState(false);
  const notices = useNotices();
  const replace = preview.mode === 'replace';

  const choose = async (mode: ImportMode) => {
    setChosen(mode);
    try {
      setPreview(await call('backup.preview', { mode }));
    } catch (error) {
      setChosen(preview.mode);
      notices.failure(error, 'Could not read that file.');
    }
  };
  const runImport = async () => {
    setImporting(true);
    try {
      const { notice } = await call('backup.import', { mode: preview.mode });
      notices.undoable(notice, () => call('backup.undoImport'));
      onClose();
    } catch (error) {
      notices.failure(error, 'The import failed. Nothing was changed.');
      setImporting(false);
    }
  };

  return (
    <Dialog open title={preview.title} description={preview.description} onClose={onClose} dismissible={!importing}>
      <fieldset className="import-modes" disabled={importing}>
        <legend className="field-label">How to import</legend>
        {MODES.map((mode) => (
          <label key={mode.value} className="import-mode">
            <input
              type="radio"
              name="import-mode"
              value={mode.value}
              checked={chosen === mode.value}
              onChange={() => void choose(mode.value)}
            />
            {mode.label}
          </label>
        ))}
        <p className="field-hint">{MODES.find((mode) => mode.value === preview.mode)?.text}</p>
      </fieldset>
      {preview.rows.length > 0 && (
        <table className="import-table">
          <thead>
            <tr>
              <th scope="col">Type</th>
              <th scope="col">New</th>
              <th scope="col">Updated</th>
              <th scope="col">Same</th>
              {replace && <th scope="col">Removed</th>}
            </tr>
          </thead>
          <tbody>
            {preview.rows.map((row) => (
              <tr key={row.key}>
                <th scope="row">{row.label}</th>
                <td>{row.added}</td>
                <td>{row.updated}</td>
                <td>{row.unchanged}</td>
                {replace && <td>{row.removed}</td>}
              </tr>
            ))}
          </tbody>
        </table>
      )}
      {preview.skippedLine && (
        <div className="import-note">
          <p>{preview.skippedLine}</p>
          <ul>
            {preview.problems.map((problem) => (
              <li key={problem}>{problem}</li>
            ))}
          </ul>
        </div>
      )}
      {preview.removalLine && <p className="import-note import-danger">{preview.removalLine}</p>}
      {preview.nothingLine && <p className="import-note">{preview.nothingLine}</p>}
      <div className="dialog-actions">
        <button type="button" className="button button-secondary" onClick={onClose} disabled={importing}>
          Cancel
        </button>
        <BusyButton
          type="button"
          variant={replace ? 'danger' : 'primary'}
          busy={importing}
          busyLabel="Importing…"
          disabled={!preview.canImport || chosen !== preview.mode}
          onClick={() => void runImport()}
        >
          {preview.importLabel}
        </BusyButton>
      </div>
    </Dialog>
  );
}
