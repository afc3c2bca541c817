/*
 * Draws one invoice or credit note as A4 pages with libharu and returns the bytes together with a
 * file name. invoicePdf works from top to bottom: heading, addresses, meta box, line table,
 * totals, notes, and last the footers on the finished pages. A Writer owns the document and holds
 * the cursor y, which each block lowers by the height it used. Text is kept as UTF-8 and turned
 * into single-byte WinAnsi just before it is measured or drawn. Library failures are recorded
 * while drawing and turn into one UserError at the end; a logo that cannot be read is left out
 * instead.
 */
#include "money/business/invoice_pdf.hpp"

#include <hpdf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/crypto/base64.hpp"
#include "core/errors.hpp"
#include "core/images/image_shrinker.hpp"
#include "money/business/invoice_rules.hpp"

namespace quorbit::business {
namespace {

// A4 in points. PDF coordinates start at the bottom left, so going down the page means
// subtracting. The text runs from x 50 to 545.28, which makes kTextWidth 495.28.
constexpr float kWidth = 595.28f, kHeight = 841.89f, kMargin = 50, kRight = kWidth - kMargin;
constexpr float kTop = kHeight - kMargin, kTextWidth = kWidth - 2 * kMargin;
constexpr int kMaxLogoPixels = 4096;

struct Rgb {
  float r, g, b;
};
constexpr Rgb kText{0.11f, 0.11f, 0.12f}, kMuted{0.43f, 0.43f, 0.45f}, kRule{0.90f, 0.90f, 0.92f},
    kMeta{0.96f, 0.96f, 0.97f};

// Reads "#rrggbb" into fractions of 1, so "#ff0000" becomes {1, 0, 0}. The length and '#' are
// tested first, which keeps the substr positions 1, 3 and 5 in range.
Rgb colorOf(std::string_view hex) {
  if (hex.size() != 7 || hex[0] != '#') return {0.37f, 0.36f, 0.90f};
  const auto part = [&](std::size_t at) {
    return static_cast<float>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)) / 255.0f;
  };
  try {
    return {part(1), part(3), part(5)};
  } catch (...) {
    // std::stoi throws on a pair it cannot start to read, such as "zz"; the invoice then gets the
    // default accent instead of failing.
    return {0.37f, 0.36f, 0.90f};
  }
}

// The code points CP1252 puts at 0x80..0x9F.
constexpr char32_t kHighRow[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// libharu reports through a handler; it records the first failure and
// never throws through the C library.
void onError(HPDF_STATUS error, HPDF_STATUS, void* data) {
  auto* first = static_cast<HPDF_STATUS*>(data);
  if (!*first) *first = error;
}

// The printed labels of one language. kDutch and kEnglish fill it by position, so a field added or
// moved here must be added or moved in both, or the labels after it shift.
struct Words {
  const char* title;
  const char* credit;
  const char* billTo;
  const char* vatNo;
  const char* coc;
  const char* number;
  const char* date;
  const char* due;
  const char* reference;
  const char* creditFor;
  const char* description;
  const char* qty;
  const char* price;
  const char* vat;
  const char* amount;
  const char* reverse;
  const char* subtotal;
  const char* total;
};
constexpr Words kDutch{"Factuur",       "Creditfactuur", "FACTUUR AAN", "Btw-nr.",    "KvK",
                       "Factuurnummer", "Factuurdatum",  "Vervaldatum", "Referentie", "Creditering van factuur",
                       "Omschrijving",  "Aantal",        "Prijs",       "Btw",        "Bedrag",
                       "verlegd",       "Subtotaal",     "Totaal"};
constexpr Words kEnglish{"Invoice",        "Credit note",  "BILL TO",  "VAT no.",   "CoC",
                         "Invoice number", "Invoice date", "Due date", "Reference", "Credit for invoice",
                         "Description",    "Qty",          "Price",    "VAT",       "Amount",
                         "reverse",        "Subtotal",     "Total"};

// Splits typed text at newlines, strips trailing spaces and carriage returns, and drops lines that
// end up empty. "Street 1\r\n\r\nCity" gives "Street 1" and "City"; empty text gives no lines at
// all.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // After a trailing newline, start equals the size. substr still accepts that position and
  // returns an empty line, which is dropped before the break.
  while (start <= text.size()) {
    const auto end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty()) out.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

// Holds the document, its pages and the drawing state. Drawing goes to the newest page unless a
// method is given another one, so newPage() must run before anything is measured or drawn. libharu
// keeps the address of error_ for its handler, so a Writer must stay where it was built.
class Writer {
 public:
  Writer(const Profile& profile, const PdfOptions& options)
      : doc_(HPDF_New(onError, &error_), HPDF_Free), options_(options), accent_(colorOf(options.accent)) {
    (void)profile;
    if (!doc_) throw UserError("Could not make the PDF.");
    HPDF_SetCompressionMode(doc_.get(), HPDF_COMP_ALL);
    regular_ = HPDF_GetFont(doc_.get(), "Helvetica", "WinAnsiEncoding");
    bold_ = HPDF_GetFont(doc_.get(), "Helvetica-Bold", "WinAnsiEncoding");
    // A graphics state with 10% opacity, which box() applies to turn the accent colour into a
    // light tint.
    faint_ = HPDF_CreateExtGState(doc_.get());
    HPDF_ExtGState_SetAlphaFill(faint_, 0.1f);
  }
  HPDF_Doc doc() const { return doc_.get(); }
  HPDF_STATUS error() const { return error_; }

  // Moves both the current page and the cursor. Nothing is carried over from the page before, so a
  // caller in the middle of the table draws the header again itself.
  void newPage() {
    page_ = HPDF_AddPage(doc_.get());
    HPDF_Page_SetSize(page_, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    pages_.push_back(page_);
    y = kTop;
  }
  const std::vector<HPDF_Page>& pages() const { return pages_; }
  HPDF_Page page() const { return page_; }

  // libharu measures with the font currently set on the page, so the font is set first. The text
  // is converted first as well, because the width must be that of the bytes text() will draw.
  float width(const std::string& text, bool bold, float size) {
    HPDF_Page_SetFontAndSize(page_, bold ? bold_ : regular_, size);
    return HPDF_Page_TextWidth(page_, toWinAnsi(text).c_str());
  }
  // `at` is the baseline, measured from the bottom of the page. `on` lets the footer pass draw on
  // earlier pages. The cursor y is not moved; callers do that.
  void text(const std::string& utf8, float x, float at, bool bold, float size, Rgb color, HPDF_Page on = nullptr) {
    HPDF_Page target = on ? on : page_;
    const std::string bytes = toWinAnsi(utf8);
    HPDF_Page_SetRGBFill(target, color.r, color.g, color.b);
    HPDF_Page_BeginText(target);
    HPDF_Page_SetFontAndSize(target, bold ? bold_ : regular_, size);
    HPDF_Page_TextOut(target, x, at, bytes.c_str());
    HPDF_Page_EndText(target);
  }
  // Here x is the right edge: the text is measured on the target page in the same font and size,
  // then text() starts it that much further left.
  void right(const std::string& utf8, float x, float at, bool bold, float size, Rgb color, HPDF_Page on = nullptr) {
    HPDF_Page target = on ? on : page_;
    HPDF_Page_SetFontAndSize(target, bold ? bold_ : regular_, size);
    const float w = HPDF_Page_TextWidth(target, toWinAnsi(utf8).c_str());
    text(utf8, x - w, at, bold, size, color, on);
  }
  void rule(float x1, float x2, float at, float thickness, Rgb color, HPDF_Page on = nullptr) {
    HPDF_Page target = on ? on : page_;
    HPDF_Page_SetLineWidth(target, thickness);
    HPDF_Page_SetRGBStroke(target, color.r, color.g, color.b);
    HPDF_Page_MoveTo(target, x1, at);
    HPDF_Page_LineTo(target, x2, at);
    HPDF_Page_Stroke(target);
  }
  // x and bottom give the lower left corner. The save and restore around the drawing keep the
  // opacity and fill colour from reaching whatever is drawn next.
  void box(float x, float bottom, float w, float h, Rgb color, bool faint = false) {
    HPDF_Page_GSave(page_);
    if (faint) HPDF_Page_SetExtGState(page_, faint_);
    HPDF_Page_SetRGBFill(page_, color.r, color.g, color.b);
    HPDF_Page_Rectangle(page_, x, bottom, w, h);
    HPDF_Page_Fill(page_);
    HPDF_Page_GRestore(page_);
  }
  // Splits at white space; a word that would pass the width starts a new line.
  std::vector<std::string> wrap(const std::string& text, float maxWidth, float size) {
    std::vector<std::string> out;
    // Empty text becomes a single space, which linesOf strips to nothing, so the loop is skipped
    // and the fallback at the end supplies one empty line.
    for (const auto& paragraph : linesOf(text.empty() ? " " : text)) {
      std::string line;
      std::size_t at = 0;
      while (at < paragraph.size()) {
        const auto end = paragraph.find(' ', at);
        const std::string word = paragraph.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? paragraph.size() : end + 1;
        // Two spaces in a row give an empty word; skipping it reduces them to one space in the
        // output.
        if (word.empty()) continue;
        const std::string tried = line.empty() ? word : line + " " + word;
        // A word is measured together with the line so far. When the line is still empty the word
        // is taken whatever its width, so an overlong word stays whole on its own line. Measuring
        // uses the regular font, so callers should draw the result in regular too.
        if (!line.empty() && width(tried, false, size) > maxWidth) {
          out.push_back(line);
          line = word;
        } else {
          line = tried;
        }
      }
      if (!line.empty()) out.push_back(line);
    }
    // Callers can count on at least one line, so a description of only spaces still takes up a
    // table row.
    if (out.empty()) out.push_back("");
    return out;
  }
  // The picture of a data URL as 8-bit RGB (alpha over white), or nothing.
  HPDF_Image logo(const std::string& dataUrl) {
    // Only what follows the first comma is decoded; the media type in front of it is not looked
    // at. Each failure returns null, and the caller then prints the company name in place of the
    // logo.
    const auto comma = dataUrl.find(',');
    if (comma == std::string::npos) return nullptr;
    crypto::Bytes bytes;
    try {
      bytes = crypto::fromBase64(std::string_view(dataUrl).substr(comma + 1));
    } catch (...) {
      return nullptr;
    }
    images::Picture picture;
    try {
      // A huge picture is refused before anything is decoded.
      picture = images::decodePicture(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                      kMaxLogoPixels);
    } catch (const UserError&) {
      return nullptr;
    }
    rgb_ = images::rgbOnWhite(picture);
    // A picture libharu rejects should cost only the logo. Putting back the earlier value removes
    // this failure from error_ but keeps one recorded before it, which still stops the PDF at the
    // end.
    const HPDF_STATUS before = error_;
    HPDF_Image image = HPDF_LoadRawImageFromMem(doc_.get(), rgb_.data(), static_cast<HPDF_UINT>(picture.width),
                                                static_cast<HPDF_UINT>(picture.height), HPDF_CS_DEVICE_RGB, 8);
    if (error_ != before) {
      error_ = before;
      // libharu holds its own error state next to error_; it has to be cleared too, or later calls
      // on the document would keep failing.
      HPDF_ResetError(doc_.get());
      return nullptr;
    }
    return image;
  }

  // The height at which the next block starts, shared with tableHeader and invoicePdf. It falls as
  // content is added and returns to kTop on a new page.
  float y = kTop;

 private:
  // Freeing the document also frees its pages, fonts and images, so the handles below are plain
  // pointers that must not be used after the Writer is gone.
  std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, void (*)(HPDF_Doc)> doc_;
  HPDF_STATUS error_ = 0;
  const PdfOptions& options_;
  Rgb accent_;
  HPDF_Font regular_ = nullptr, bold_ = nullptr;
  HPDF_ExtGState faint_ = nullptr;
  HPDF_Page page_ = nullptr;
  std::vector<HPDF_Page> pages_;
  std::vector<HPDF_BYTE> rgb_;

 public:
  Rgb accent() const { return accent_; }
};

// Draws the tinted bar and the column titles, then lowers y to the first row. The x positions are
// the same as those of the rows in invoicePdf, so a column has to be changed in both places.
void tableHeader(Writer& w, const Words& words) {
  w.box(kMargin, w.y - 8, kTextWidth, 24, w.accent(), true);
  w.text(words.description, 60, w.y, true, 8.5f, w.accent());
  w.right(words.qty, 295.28f, w.y, true, 8.5f, w.accent());
  w.right(words.price, 385.28f, w.y, true, 8.5f, w.accent());
  w.right(words.vat, 465.28f, w.y, true, 8.5f, w.accent());
  w.right(words.amount, 535.28f, w.y, true, 8.5f, w.accent());
  w.y -= 28;
}

// Joins the details that are filled in, with a dot only between them: a name and an IBAN alone
// give "Name  ·  IBAN ...". With nothing filled in the result is empty and the footer pass skips
// it.
std::string joinedFooter(const Profile& profile, const Words& words) {
  std::vector<std::string> parts;
  if (!profile.companyName.empty()) parts.push_back(profile.companyName);
  if (!profile.kvkNumber.empty()) parts.push_back(std::string(words.coc) + " " + profile.kvkNumber);
  if (!profile.btwNumber.empty()) parts.push_back(std::string(words.vatNo) + " " + profile.btwNumber);
  if (!profile.iban.empty()) parts.push_back("IBAN " + profile.iban);
  std::string out;
  for (const auto& part : parts) out += (out.empty() ? "" : "  \u00b7  ") + part;
  return out;
}

}  // namespace

// Turns UTF-8 into the CP1252 bytes that the WinAnsi fonts expect, with '?' for what has no place
// there. The euro sign, E2 82 AC, has a three-byte lead; its bits join to 0x20AC, found at index 0
// of kHighRow, so the output is 0x80.
std::string toWinAnsi(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    char32_t c = 0;
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    // A stray continuation byte or a sequence cut off by the end of the text costs one '?' for
    // that byte, and reading goes on at the next.
    if (length == 0 || i + length > utf8.size()) {
      out += '?';
      ++i;
      continue;
    }
    // The shifted mask strips the length bits from the lead byte: 0x1F for two bytes, 0x0F for
    // three, 0x07 for four.
    c = length == 1 ? lead : lead & (0x7F >> length);
    bool broken = false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      broken = broken || (next & 0xC0) != 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    // A broken sequence moves on by one byte only, so that a good character behind it is not
    // swallowed: C3 41 gives "?A".
    i += broken ? 1 : length;
    if (broken) {
      out += '?';
      continue;
    }
    // The narrow no-break space and the thin space are not in CP1252; without this they would
    // print as '?'.
    if (c == 0x202F || c == 0x2009) c = ' ';
    if (c == '\n' || (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF)) {
      out += static_cast<char>(c);
      continue;
    }
    // Zeros in kHighRow mark unassigned places. Without the test on c, a NUL in the text would
    // match the first of them and come out as 0x81.
    const auto* at = std::find(std::begin(kHighRow), std::end(kHighRow), c);
    out += (c != 0 && at != std::end(kHighRow)) ? static_cast<char>(0x80 + (at - std::begin(kHighRow))) : '?';
  }
  return out;
}

// Builds a name such as "factuur-2026-001.pdf". Any language but "en" counts as Dutch, and an
// invoice without a number is called "concept".
std::string invoicePdfName(const Invoice& invoice, std::string_view language) {
  const bool dutch = language != "en";
  std::string base = invoice.isCredit() ? (dutch ? "creditfactuur" : "credit-note") : (dutch ? "factuur" : "invoice");
  const std::string raw = base + "-" + invoice.number.value_or("concept");
  std::string out;
  bool inRun = false;
  // A run of other characters becomes a single '-', so the number "2026 / 7" ends up as "2026-7"
  // and no slash can reach the file name.
  for (char c : raw) {
    const bool keep = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
    if (keep) {
      out += c;
      inRun = false;
    } else if (!inRun) {
      out += '-';
      inRun = true;
    }
  }
  return out + ".pdf";
}

PdfFile invoicePdf(const Invoice& invoice, const Profile& profile, const PdfOptions& options) {
  const Words& words = profile.invoiceLanguage == "en" ? kEnglish : kDutch;
  const bool dutch = profile.invoiceLanguage != "en";
  const Totals sums = totals(invoice.lines);
  Writer w(profile, options);
  const std::string title = invoice.isCredit() ? words.credit : words.title;
  // Without a number the title would end in a space, so "Factuur " is cut back to "Factuur".
  std::string docTitle = title + " " + invoice.number.value_or("");
  while (!docTitle.empty() && docTitle.back() == ' ') docTitle.pop_back();
  HPDF_SetInfoAttr(w.doc(), HPDF_INFO_TITLE, toWinAnsi(docTitle).c_str());
  HPDF_SetInfoAttr(w.doc(), HPDF_INFO_AUTHOR,
                   toWinAnsi(profile.companyName.empty() ? "Quorbit" : profile.companyName).c_str());
  HPDF_SetInfoAttr(w.doc(), HPDF_INFO_CREATOR, "Quorbit");
  HPDF_SetInfoAttr(w.doc(), HPDF_INFO_PRODUCER, "Quorbit");
  w.newPage();

  // Top: logo or company name, and the document word.
  float logoBottom = w.y;
  HPDF_Image image = options.logoDataUrl.empty() ? nullptr : w.logo(options.logoDataUrl);
  if (image) {
    const float iw = static_cast<float>(HPDF_Image_GetWidth(image)),
                ih = static_cast<float>(HPDF_Image_GetHeight(image));
    // Fits the logo into 160 by 56 points without ever enlarging it. At 640 by 112 pixels the
    // factors are 0.25, 0.5 and 1, so it is drawn 160 by 28.
    const float scale = std::min({160.0f / iw, 56.0f / ih, 1.0f});
    logoBottom = w.y - ih * scale;
    HPDF_Page_DrawImage(w.page(), image, kMargin, logoBottom, iw * scale, ih * scale);
  } else if (!profile.companyName.empty()) {
    w.text(profile.companyName, kMargin, w.y - 20, true, 18, kText);
  }
  w.right(title, kRight, w.y - 22, true, 26, w.accent());
  // Continues below the title or the logo, whichever reaches lower. Without a logo, logoBottom is
  // still the top of the page, so the title decides.
  w.y = std::min(w.y - 28, logoBottom) - 30;

  // Addresses.
  float left = w.y, right = w.y;
  // The client on the left and the company on the right run down with cursors of their own, both
  // starting at the same height.
  w.text(words.billTo, kMargin, left, true, 8, kMuted);
  left -= 15;
  w.text(invoice.clientName, kMargin, left, true, 11, kText);
  for (const auto& line : linesOf(invoice.clientAddress)) {
    left -= 14;
    w.text(line, kMargin, left, false, 10, kText);
  }
  if (!invoice.clientBtwNumber.empty()) {
    left -= 14;
    w.text(std::string(words.vatNo) + " " + invoice.clientBtwNumber, kMargin, left, false, 10, kMuted);
  }
  // The company column starts at 337.64, which leaves it 207.64 points up to the right margin.
  const float rx = kWidth / 2 + 40;
  w.text(profile.companyName, rx, right, true, 11, kText);
  right -= 15;
  std::vector<std::string> company = linesOf(profile.address);
  for (const std::string& item : {profile.email, profile.phone, profile.website}) company.push_back(item);
  if (!profile.kvkNumber.empty()) company.push_back(std::string(words.coc) + " " + profile.kvkNumber);
  if (!profile.btwNumber.empty()) company.push_back(std::string(words.vatNo) + " " + profile.btwNumber);
  // The column ends at the right margin: IBAN and BIC share a line only when they fit.
  const float columnWidth = kRight - rx;
  if (!profile.iban.empty()) {
    const std::string iban = "IBAN " + profile.iban, bic = profile.bic.empty() ? "" : "BIC " + profile.bic;
    const std::string both = iban + " · " + bic;
    if (bic.empty() || w.width(both, false, 10) <= columnWidth) {
      company.push_back(bic.empty() ? iban : both);
    } else {
      company.push_back(iban);
      company.push_back(bic);
    }
  }
  for (const auto& item : company) {
    // The e-mail, phone and website were added without a test; an unset one is dropped here, as
    // wrap() would return an empty line for it and leave a gap.
    if (item.empty()) continue;
    // wrap() keeps an overlong word whole, so the size is scaled to the column: a piece 259.55
    // points wide at size 10 is set at size 8.
    for (const auto& piece : w.wrap(item, columnWidth, 10)) {
      // One word longer than the column (an e-mail address) is set smaller.
      const float size = std::min(10.0f, 10.0f * columnWidth / w.width(piece, false, 10));
      w.text(piece, rx, right, false, size, kMuted);
      right -= 14;
    }
  }
  // The next block starts under the longer of the two columns, so neither can run into the meta
  // box.
  w.y = std::min(left, right) - 26;

  // Meta box.
  std::vector<std::pair<std::string, std::string>> cells = {{words.number, invoice.number.value_or("CONCEPT")},
                                                            {words.date, options.date(invoice.issueDate)}};
  // A credit note has no due date, and its reference is labelled as the invoice being credited.
  if (!invoice.isCredit()) cells.emplace_back(words.due, options.date(invoice.dueDate));
  if (!invoice.reference.empty())
    cells.emplace_back(invoice.isCredit() ? words.creditFor : words.reference, invoice.reference);
  w.box(kMargin, w.y - 46, kTextWidth, 46, kMeta);
  // The box holds two to four cells of equal width: four are 123.82 points each.
  const float cell = kTextWidth / static_cast<float>(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    std::string label = cells[i].first;
    // Works byte by byte, which is enough for these ASCII labels; an accented letter in UTF-8
    // takes several bytes and would not be converted.
    std::transform(label.begin(), label.end(), label.begin(), [](unsigned char c) { return std::toupper(c); });
    const float x = kMargin + cell * static_cast<float>(i) + 14;
    w.text(label, x, w.y - 17, true, 7.5f, kMuted);
    w.text(cells[i].second, x, w.y - 33, true, 10.5f, kText);
  }
  w.y -= 74;

  // Lines.
  tableHeader(w, words);
  for (const auto& line : invoice.lines) {
    const auto wrapped = w.wrap(line.description.empty() ? "—" : line.description, 185.28f, 10);
    const float need = 13.0f * static_cast<float>(wrapped.size()) + 10;
    // Tested once, before the row is drawn, so that the description and its amounts stay on one
    // page. Three wrapped lines need 49 points, so the row moves to a new page when y is under
    // 219.
    if (w.y - need < 170) {
      w.newPage();
      tableHeader(w, words);
    }
    // Wrapping lowers y, so the height of the first line is kept to put the quantity, price, VAT
    // and amount next to it.
    const float first = w.y;
    for (const auto& text : wrapped) {
      w.text(text, 60, w.y, false, 10, kText);
      w.y -= 13;
    }
    w.right(quantityText(line.quantity, options.decimalSeparator), 295.28f, first, false, 10, kText);
    w.right(options.money(line.unitPriceCents), 385.28f, first, false, 10, kText);
    w.right(line.reverseCharge ? words.reverse : rateText(line.btwRate, options.decimalSeparator) + "%", 465.28f, first,
            false, 10, kMuted);
    // A line for which lineAmount gives no value is printed with an amount of zero.
    w.right(options.money(lineAmount(line).value_or(0)), 535.28f, first, false, 10, kText);
    w.y -= 6;
    w.rule(kMargin, kRight, w.y + 2, 0.5f, kRule);
    w.y -= 12;
  }

  // Totals.
  if (w.y < 220) w.newPage();
  w.y -= 6;
  const auto row = [&](const std::string& label, const std::string& amount) {
    w.right(label, 395.28f, w.y, false, 10, kMuted);
    w.right(amount, 535.28f, w.y, false, 10, kText);
    w.y -= 16;
  };
  row(words.subtotal, options.money(sums.netCents));
  // A group without a rate is reverse-charged: its base goes in the label and its VAT is zero. A
  // zero-rate group gets a row only when there are other groups to tell it apart from.
  for (const auto& group : sums.groups) {
    if (!group.rate)
      row((dutch ? "Btw verlegd (" : "VAT reverse charged (") + options.money(group.baseCents) + ")", options.money(0));
    else if (*group.rate > 0 || sums.groups.size() > 1)
      row((dutch ? "Btw " : "VAT ") + rateText(*group.rate, options.decimalSeparator) + (dutch ? "% over " : "% on ") +
              options.money(group.baseCents),
          options.money(group.btwCents));
  }
  w.y -= 2;
  w.rule(285.28f, kRight, w.y + 12, 1, kText);
  w.y -= 4;
  w.right(words.total, 395.28f, w.y, true, 12, kText);
  w.right(options.money(sums.grossCents), 535.28f, w.y, true, 12, kText);
  w.y -= 38;

  // Notes.
  std::vector<std::string> notes;
  // Notes are collected first and drawn in this order: reverse charge, small business scheme,
  // payment or refund, and last the invoice's own notes.
  if (sums.reverseCharge) {
    const std::string number = invoice.clientBtwNumber;
    notes.push_back(dutch ? "Btw verlegd naar " + invoice.clientName +
                                (number.empty() ? "" : " (btw-nummer " + number + ")") + "."
                          : "VAT reverse-charged to " + invoice.clientName +
                                (number.empty() ? "" : " (VAT number " + number + ")") + ".");
  }
  if (profile.kor)
    notes.push_back(dutch ? "Vrijgesteld van btw op grond van de kleineondernemersregeling (KOR)."
                          : "Exempt from VAT under the Dutch small business scheme (KOR).");
  // The sentences name an amount to pay or refund, so a negative total is printed here without its
  // sign; the totals above keep it.
  const std::string gross = options.money(sums.grossCents < 0 ? -sums.grossCents : sums.grossCents);
  // A credit note announces a refund and never asks for payment. An ordinary invoice asks for it
  // only when there is an IBAN to pay to, and adds the company name and invoice number when they
  // are known.
  if (invoice.isCredit()) {
    notes.push_back(dutch ? "Het bedrag van " + gross + " wordt verrekend of aan u terugbetaald."
                          : "The amount of " + gross + " will be offset or refunded to you.");
  } else if (!profile.iban.empty()) {
    const std::string due = options.date(invoice.dueDate);
    std::string text = dutch ? "Graag " + gross + " vóór " + due + " overmaken op " + profile.iban
                             : "Please pay " + gross + " before " + due + " to " + profile.iban;
    if (!profile.companyName.empty())
      text += dutch ? " t.n.v. " + profile.companyName : " (" + profile.companyName + ")";
    if (invoice.number)
      text += dutch ? " o.v.v. factuurnummer " + *invoice.number : ", quoting invoice number " + *invoice.number;
    notes.push_back(text + ".");
  }
  if (!invoice.notes.empty()) notes.push_back(invoice.notes);
  for (const auto& note : notes) {
    for (const auto& text : w.wrap(note, kTextWidth, 10)) {
      // Tested for each line, so a long note may continue on the next page. The limit of 80 keeps
      // the text above the footer rule at 44.
      if (w.y < 80) w.newPage();
      w.text(text, kMargin, w.y, false, 10, kText);
      w.y -= 14;
    }
    w.y -= 4;
  }

  // Footers, once the page count is known.
  const std::string footer = joinedFooter(profile, words);
  const auto& pages = w.pages();
  // The footers wait until now because "1/3" needs the final page count. A single page gets no
  // number.
  for (std::size_t i = 0; i < pages.size(); ++i) {
    HPDF_Page page = pages[i];
    w.rule(kMargin, kRight, 44, 0.5f, kRule, page);
    float at = 30;
    // The profile's own footer text comes first and the company details 11 points below it; if the
    // first is empty, the details move up into its place.
    for (const std::string& line : {profile.invoiceFooter, footer}) {
      if (line.empty()) continue;
      // Measured on the page itself, because Writer::width() measures on the newest page.
      HPDF_Page_SetFontAndSize(page, HPDF_GetFont(w.doc(), "Helvetica", "WinAnsiEncoding"), 8);
      const float width = HPDF_Page_TextWidth(page, toWinAnsi(line).c_str());
      w.text(line, (kWidth - width) / 2, at, false, 8, kMuted, page);
      at -= 11;
    }
    if (pages.size() > 1)
      w.right(std::to_string(i + 1) + "/" + std::to_string(pages.size()), kRight, 30, false, 8, kMuted, page);
  }

  // Drawing calls are not checked one by one, so a failure in any of them is caught here, before
  // an incomplete document is saved.
  if (w.error()) throw UserError("Could not make the PDF.");
  if (HPDF_SaveToStream(w.doc()) != HPDF_OK || w.error()) throw UserError("Could not make the PDF.");
  // size goes into the read as the room in the buffer and comes back as the number of bytes read,
  // to which the string is then cut. The reset before the read makes it start at the beginning of
  // the stream.
  HPDF_UINT32 size = HPDF_GetStreamSize(w.doc());
  std::string bytes(size, '\0');
  HPDF_ResetStream(w.doc());
  // The whole stream in one read; the end-of-stream answer is not a failure.
  HPDF_ReadFromStream(w.doc(), reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
  bytes.resize(size);
  return {invoicePdfName(invoice, profile.invoiceLanguage), std::move(bytes)};
}

}  // namespace quorbit::business
