// The printable education log: the core's whole HTML document in a window
// of its own that opens the print dialog 300 ms after it has loaded (the
// document's own policy runs no script, so the print call comes from here).
// The desktop window prints it through its host (a second view with
// JavaScript off); where no window can be opened the document is downloaded.
import { saveFile } from '@web/bridge';

export async function printLog(document: { name: string; html: string }): Promise<'printing' | 'saved'> {
  const host = window.webkit?.messageHandlers?.quorbitPrint;
  if (host) {
    await host.postMessage(JSON.stringify({ html: document.html }));
    return 'printing';
  }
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
