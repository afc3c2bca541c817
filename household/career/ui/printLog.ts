// The printable education log: the core's whole HTML document in a window
// of its own that opens the print dialog 300 ms after it has loaded (the
// document's own policy runs no script, so the print call comes from here).
// Where no window can be opened the document is downloaded instead.
import { saveFile } from '@web/bridge';

export async function printLog(document: { name: string; html: string }): Promise<'printing' | 'saved'> {
  const url = URL.createObjectURL(new Blob([document.html], { type: 'text/html' }));
  const opened = window.open(url, '_blank');
  if (!opened) {
    URL.revokeObjectURL(url);
    await saveFile({ name: document.name, type: 'text/html', content: document.html });
    return 'saved';
  }
  opened.addEventListener('load', () => {
    window.setTimeout(() => {
      opened.print();
      URL.revokeObjectURL(url);
    }, 300);
  });
  return 'printing';
}
