// The one control every module attaches files through: the files of one
// record ({table, id}; the core reads and saves the record's list), each
// with a thumbnail or file icon, its name (opens it), size, "Download" and
// "Remove" with Undo; below, the add button (several files at once) and the
// limit line. The core checks size, type and name; the screen only shows.
//   <AttachmentList table="vaultItems" id={item.id} addLabel="Attach scan or PDF" />
import { memo, useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { Download, FileText, Image, Paperclip, X } from 'lucide-react';
import { call, openFiles } from '@web/bridge';
import type { AttachmentRow } from '@web/generated/views';
import { bridgeQuery } from '@web/queries';
import { BusyButton } from './BusyButton';
import { FileViewer } from './FileViewer';
import { useNotices } from './Notices';
import { saveStoredFile } from './storedFiles';
import { useStableCallback } from './useStableCallback';

interface AttachmentListProps {
  table: string;
  id: string;
  addLabel?: string;
  emptyText?: string;
}

export function AttachmentList({ table, id, addLabel = 'Attach file', emptyText }: AttachmentListProps) {
  const notices = useNotices();
  const list = useQuery(bridgeQuery('attachments.list', { table, id }, ['attachments', table]));
  const [adding, setAdding] = useState(false);
  const [open, setOpen] = useState<string | null>(null);

  const add = async () => {
    const picked = await openFiles('').catch((error: unknown) => {
      notices.failure(error, 'Could not attach that file.');
      return [];
    });
    if (picked.length === 0) return;
    setAdding(true);
    try {
      const files = picked.map((file) => ({ upload: file.id, name: file.name, type: file.type ?? '' }));
      notices.success((await call('attachments.add', { table, id, files })).notice);
    } catch (error) {
      notices.failure(error, 'Could not attach that file.');
    } finally {
      setAdding(false);
    }
  };
  const download = useStableCallback(async (fileId: string) => {
    try {
      await saveStoredFile(fileId);
    } catch (error) {
      notices.failure(error, 'Could not save the file.');
    }
  });
  const remove = useStableCallback(async (fileId: string) => {
    try {
      const result = await call('attachments.remove', { table, id, fileId });
      notices.undoable(result.notice, () => call('attachments.restore', { removed: result.removed }), {
        restored: 'File restored',
      });
    } catch (error) {
      notices.failure(error, 'Could not remove the file.');
    }
  });
  const closeViewer = useStableCallback(() => setOpen(null));

  const rows = list.data?.rows ?? [];
  return (
    <div className="attachment-list">
      {rows.length > 0 ? (
        <ul aria-label="Attached files">
          {rows.map((row) => (
            <AttachmentItem key={row.id} row={row} onOpen={setOpen} onDownload={download} onRemove={remove} />
          ))}
        </ul>
      ) : (
        list.data && emptyText && <p className="muted">{emptyText}</p>
      )}
      <BusyButton type="button" variant="secondary" busy={adding} busyLabel="Encrypting…" onClick={() => void add()}>
        <Paperclip size={16} aria-hidden="true" /> {addLabel}
      </BusyButton>
      {list.data && <p className="muted attachment-note">{list.data.note}</p>}
      {open && <FileViewer fileId={open} onClose={closeViewer} />}
    </div>
  );
}

// A picture's own content, asked for on its own (lists carry no content).
function Thumbnail({ fileId }: { fileId: string }) {
  const file = useQuery(bridgeQuery('attachments.file', { fileId }, ['attachments']));
  if (file.data?.show !== 'image') return <Image size={18} />;
  return <img className="attachment-thumb" src={file.data.dataUrl} alt="" />;
}

interface ItemProps {
  row: AttachmentRow;
  onOpen: (id: string) => void;
  onDownload: (id: string) => Promise<void>;
  onRemove: (id: string) => Promise<void>;
}

const AttachmentItem = memo(function AttachmentItem({ row, onOpen, onDownload, onRemove }: ItemProps) {
  return (
    <li className="attachment-row">
      <span className="attachment-icon" aria-hidden="true">
        {row.image ? <Thumbnail fileId={row.id} /> : <FileText size={18} />}
      </span>
      <button type="button" className="attachment-name" aria-label={row.openLabel} onClick={() => onOpen(row.id)}>
        {row.name}
      </button>
      <span className="muted attachment-size">{row.size}</span>
      <button
        type="button"
        className="icon-button"
        aria-label={row.downloadLabel}
        onClick={() => void onDownload(row.id)}
      >
        <Download size={16} aria-hidden="true" />
      </button>
      <button type="button" className="icon-button" aria-label={row.removeLabel} onClick={() => void onRemove(row.id)}>
        <X size={16} aria-hidden="true" />
      </button>
    </li>
  );
});
