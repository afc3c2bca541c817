#pragma once
// The invoice PDF (A4, Helvetica, Dutch or English): a small seam that takes
// an invoice, the profile and the formatting it needs, and answers the
// file's name and bytes. A build without a PDF writer leaves it out.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "money/business/business_records.hpp"

namespace quorbit::business {

struct PdfOptions {
  std::function<std::string(std::int64_t)> money;     // cents as the user reads them
  std::function<std::string(std::string_view)> date;  // yyyy-MM-dd in the user's format
  std::string decimalSeparator = ",";                 // of quantities and rates, as money's
  std::string logoDataUrl;                            // empty: no logo
  std::string accent = "#5E5CE6";
};

struct PdfFile {
  std::string name;  // factuur-2026-001.pdf
  std::string bytes;
};

// "factuur-2026-001.pdf", "credit-note-concept.pdf".
std::string invoicePdfName(const Invoice& invoice, std::string_view language);
// UTF-8 to the bytes Helvetica's WinAnsi encoding shows; anything it lacks
// becomes "?" (line breaks kept), narrow and thin spaces a plain space.
std::string toWinAnsi(std::string_view utf8);
// Throws UserError("Could not make the PDF.") when the writer fails.
PdfFile invoicePdf(const Invoice& invoice, const Profile& profile, const PdfOptions& options);

}  // namespace quorbit::business
