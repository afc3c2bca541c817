// A stored file's content as the core answers it (attachments.file), turned
// into something the browser can show or save. The core already typed every
// file that may not be shown inline application/octet-stream; these helpers
// never look at the file's own claims.
import { call, saveFile } from '@web/bridge';
import type { StoredFileContent } from '@web/generated/views';

export function blobOf(file: StoredFileContent): Blob {
  const base64 = file.dataUrl.slice(file.dataUrl.indexOf(',') + 1);
  const binary = atob(base64);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return new Blob([bytes], { type: file.type });
}

// Offers the file for saving under its name: the window's save dialog or a download.
export async function saveStoredFile(fileId: string): Promise<boolean> {
  const file = await call('attachments.file', { fileId });
  return saveFile({ name: file.name, type: file.type, content: blobOf(file) });
}
