// Offers what the core made as a file to save: in a browser a download
// under the given name.
//   saveTextFile('quorbit-backup-2026-12-15.json', text, 'application/json');
//   saveBase64File('factuur-2026-001.pdf', base64, 'application/pdf');
function saveBlob(name: string, blob: Blob): void {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.style.display = 'none';
  document.body.append(link);
  link.click();
  link.remove();
  // The download has its own copy once it started.
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

export function saveTextFile(name: string, text: string, type: string): void {
  saveBlob(name, new Blob([text], { type }));
}

/** Bytes the bridge carried as Base64 (a PDF). */
export function saveBase64File(name: string, base64: string, type: string): void {
  const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  saveBlob(name, new Blob([bytes], { type }));
}
