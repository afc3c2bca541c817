// The browser build has no PDF writer (libharu is a native library): the
// invoice stays in the app, and its PDF is made by the desktop app.
#include "core/errors.hpp"
#include "money/business/invoice_pdf.hpp"

namespace quorbit::business {

PdfFile invoicePdf(const Invoice&, const Profile&, const PdfOptions&) {
  throw UserError("PDF invoices are made in the Quorbit desktop app; open this invoice there to download it.");
}

}  // namespace quorbit::business
