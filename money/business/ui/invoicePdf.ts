// The one place an invoice PDF is saved: the core makes the bytes, this
// offers them as a file (the window's save dialog, or a download).
import { call, saveFile } from '@web/bridge';
import type { Notices } from '@web/ui/Notices';

export async function downloadInvoicePdf(id: string, notices: Notices): Promise<void> {
  try {
    const pdf = await call('business.pdf', { id });
    const type = 'application/pdf';
    const bytes = Uint8Array.from(atob(pdf.base64), (c) => c.charCodeAt(0));
    if (await saveFile({ name: pdf.name, type, content: new Blob([bytes], { type }) })) notices.success('PDF saved');
  } catch (error) {
    notices.failure(error, 'Could not make the PDF.');
  }
}
