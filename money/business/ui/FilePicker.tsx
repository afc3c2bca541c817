// The business file picker (logo, receipts): a button while empty; then an
// image preview or a download link, "Replace" and `removeLabel`. The
// picked or removed file stays in the form until the form is saved.
import { call } from '@web/bridge';
import type { BusinessFile } from '@web/generated/views';
import { pickFile, readAsDataUrl } from '@web/ui/browserFiles';
import { useNotices } from '@web/ui/Notices';
import type { FileChange } from './businessApi';

const MAX_BYTES = 5 * 1024 * 1024;

interface FilePickerProps {
  /** The button while empty: "Add logo". */
  label: string;
  /** The button that takes the file away: "Remove logo". */
  removeLabel: string;
  accept: string;
  /** A picture redrawn by the core at most this many pixels long, as a PNG (the logo). */
  convertTo?: number;
  stored: BusinessFile | null;
  change: FileChange;
  onChange: (change: FileChange) => void;
}

export function FilePicker({ label, removeLabel, accept, convertTo, stored, change, onChange }: FilePickerProps) {
  const notices = useNotices();
  const shown = change.changed ? change.file : stored;
  const pick = async () => {
    const file = await pickFile(accept);
    if (!file) return;
    if (file.size > MAX_BYTES) return notices.error('That file is larger than 5 MB.');
    let dataUrl: string;
    try {
      dataUrl = await readAsDataUrl(file);
    } catch {
      return notices.error('Could not read that file.');
    }
    if (!convertTo)
      return onChange({ changed: true, file: { name: file.name, type: file.type, size: file.size, dataUrl } });
    try {
      const png = await call('images.shrink', { dataUrl, type: file.type, longestSide: convertTo, format: 'png' });
      const name = file.name.replace(/\.[^.]*$/, '') + '.png';
      const size = Math.floor(((png.dataUrl.length - png.dataUrl.indexOf(',') - 1) * 3) / 4);
      onChange({ changed: true, file: { name, type: 'image/png', size, dataUrl: png.dataUrl } });
    } catch {
      notices.error('That image could not be opened.');
    }
  };
  return (
    <div className="business-file">
      {shown ? (
        <>
          {shown.type.startsWith('image/') ? (
            <img className="business-file-preview" src={shown.dataUrl} alt={shown.name} />
          ) : (
            <a
              href={shown.dataUrl.replace(/^data:[^;,]*/, 'data:application/octet-stream')}
              download={shown.name.split(/[\\/]/).pop()}
            >
              {shown.name}
            </a>
          )}
          <button type="button" className="button button-secondary" onClick={() => void pick()}>
            Replace
          </button>
          <button
            type="button"
            className="button button-secondary"
            onClick={() => onChange({ changed: true, file: null })}
          >
            {removeLabel}
          </button>
        </>
      ) : (
        <button type="button" className="button button-secondary" onClick={() => void pick()}>
          {label}
        </button>
      )}
    </div>
  );
}
