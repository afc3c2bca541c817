// Opens a stored file: a picture (PNG, JPEG, GIF, WebP) in a dialog through
// <img>; anything else is never shown as a page of this app (HTML, SVG or
// XML from a blob or data URL would run script that reaches the bridge), so
// a PDF or any other file is offered for saving, as the core typed it.
//   <FileViewer fileId={id} onClose={() => setOpen(null)} />
import { useEffect } from 'react';
import { useQuery } from '@tanstack/react-query';
import type { StoredFileContent } from '@web/generated/views';
import { bridgeQuery } from '@web/queries';
import { Dialog } from './Dialog';
import { useNotices } from './Notices';
import { blobOf } from './storedFiles';
import { saveFile } from '@web/bridge';

export function FileViewer({ fileId, onClose }: { fileId: string; onClose: () => void }) {
  const notices = useNotices();
  const file = useQuery({ ...bridgeQuery('attachments.file', { fileId }, ['attachments']), staleTime: 0 });
  const data = file.data;
  const failed = file.isError;

  useEffect(() => {
    if (failed) {
      notices.failure(file.error, 'Could not open the file.');
      onClose();
    } else if (data && data.show !== 'image') {
      void saveFile({ name: data.name, type: data.type, content: blobOf(data) }).catch((error: unknown) =>
        notices.failure(error, 'Could not save the file.'),
      );
      onClose();
    }
  }, [data, failed, file.error, notices, onClose]);

  if (!data || data.show !== 'image') return null;
  return <ImageViewer file={data} onClose={onClose} />;
}

function ImageViewer({ file, onClose }: { file: StoredFileContent; onClose: () => void }) {
  return (
    <Dialog open title={file.name} description={file.size} onClose={onClose}>
      <figure className="file-viewer">
        <img src={file.dataUrl} alt={file.name} />
      </figure>
      <div className="dialog-actions">
        <button type="button" className="button button-secondary" onClick={onClose}>
          Close
        </button>
      </div>
    </Dialog>
  );
}
