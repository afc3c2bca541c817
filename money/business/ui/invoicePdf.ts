// The one place an invoice PDF is saved: the core makes the bytes, this
// offers them as a file (a download in the browser).
import { call } from '@web/bridge';
import type { Notices } from '@web/ui/Notices';
import { saveBase64File } from '@web/ui/saveFile';

export async function downloadInvoicePdf(id: string, notices: Notices): Promise<void> {
  try {
    const pdf = await call<{ name: string; base64: string }>('business.pdf', { id });
    saveBase64File(pdf.name, pdf.base64, 'application/pdf');
    notices.success('PDF saved');
  } catch (error) {
    notices.failure(error, 'Could not make the PDF.');
  }
}
