// The invoice PDF read back with poppler's pdftotext and pdfinfo: texts in
// WinAnsi (€, é, "vóór"), reverse charge, a line spilling to a second page,
// drafts, English credit notes and logos that cannot be used.
#include "money/business/invoice_pdf.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "core/clock.hpp"
#include "core/settings/formatter.hpp"
#include "core/testing/temp_database.hpp"

using namespace quorbit;
using namespace quorbit::business;

namespace {

// pdftotext gives a no-break space back as a plain one.
std::string plain(std::string text) {
  // The no-break space is two bytes in UTF-8, so two bytes give way to one space. Each pass
  // removes one of them, so searching again from the start still ends.
  for (std::size_t at; (at = text.find("\u00a0")) != std::string::npos;) text.replace(at, 2, " ");
  return text;
}

// Each test gets its own fixture, and with it a temporary folder that run() writes the PDF into. A
// test adjusts profile and options, makes the PDF with invoicePdf, then checks what a poppler tool
// reads back.
class InvoicePdf : public ::testing::Test, protected quorbit::testing::TempFolder {
 protected:
  InvoicePdf() : TempFolder("quorbit-pdf") {
    profile.companyName = "Studio Vóór";
    profile.iban = "NL91ABNA0417164300";
    profile.kvkNumber = "12345678";
    profile.address = "Kerkstraat 1\n1234 AB Utrecht";
    // Both callbacks hold a pointer to the fixture, so options must not outlive it. They use the
    // formatter that the tests also call to build the amounts they expect.
    options.money = [this](std::int64_t cents) { return formatter.formatMoney(cents); };
    options.date = [this](std::string_view iso) { return formatter.formatDate(iso); };
  }

  Invoice invoice(std::vector<InvoiceLine> lines) {
    Invoice i;
    i.number = "2026-001";
    i.status = "sent";
    i.clientName = "Café Élan";
    i.clientBtwNumber = "NL123456789B01";
    i.issueDate = "2026-03-10";
    i.dueDate = "2026-03-24";
    i.lines = std::move(lines);
    return i;
  }
  // Leaves the BTW rate at InvoiceLine's default; the totals test counts on that being 21 %.
  static InvoiceLine line(std::string description, double quantity, std::int64_t cents, bool reverse = false) {
    InvoiceLine l;
    l.description = std::move(description);
    l.quantity = quantity;
    l.unitPriceCents = cents;
    l.reverseCharge = reverse;
    return l;
  }
  // Runs a poppler tool on the file and answers what it printed (`out`: the
  // tool's own output argument, "-" for standard output).
  std::string run(const std::string& tool, const PdfFile& pdf, const std::string& out = "-") {
    const auto path = (folder / pdf.name).string();
    // The stream is a temporary, closed at the end of this statement, so the bytes are written out
    // before the tool starts.
    std::ofstream(path, std::ios::binary) << pdf.bytes;
    std::string printed;
    FILE* pipe = popen((tool + " '" + path + "' " + out).c_str(), "r");
    if (!pipe) return printed;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) printed.append(buffer, n);
    pclose(pipe);
    return printed;
  }
  std::string info(const PdfFile& pdf) { return run("pdfinfo", pdf, ""); }

  ManualClock clock{1773144000000};
  Settings settings;
  Formatter formatter{settings, clock};
  Profile profile;
  PdfOptions options;
};

}  // namespace

TEST_F(InvoicePdf, ADutchInvoiceReadsBackWithEuroAndAccents) {
  std::vector<InvoiceLine> lines = {line("Ontwerp – fase 1", 7, 9000), line("Advies", 1, 12000),
                                    line("Licentie", 1, 10000, true)};
  std::string longText;
  // 130 numbered words make one description that wraps over many lines, enough to push the table
  // onto a second page.
  for (int i = 0; i < 130; ++i) longText += "woord" + std::to_string(i) + " ";
  lines.push_back(line(longText, 1, 100));
  const PdfFile pdf = invoicePdf(invoice(lines), profile, options);
  EXPECT_EQ(pdf.name, "factuur-2026-001.pdf");
  const std::string text = run("pdftotext -layout", pdf);
  EXPECT_NE(text.find("Factuur"), std::string::npos);
  EXPECT_NE(text.find("Café Élan"), std::string::npos);
  EXPECT_NE(text.find("vóór"), std::string::npos);
  EXPECT_NE(text.find("Ontwerp – fase 1"), std::string::npos);
  EXPECT_NE(text.find("Btw verlegd"), std::string::npos);
  EXPECT_NE(text.find("€"), std::string::npos);
  EXPECT_NE(text.find("1/2"), std::string::npos);
  EXPECT_NE(text.find("2/2"), std::string::npos);
  EXPECT_NE(text.find("Omschrijving", text.find("Omschrijving") + 1), std::string::npos);  // header repeated
  // toWinAnsi writes "?" for a character it cannot encode, and no input here holds one, so a
  // single "?" means a lost character.
  EXPECT_EQ(text.find('?'), std::string::npos);
  const std::string about = info(pdf);
  EXPECT_EQ(std::stoi(about.substr(about.find("Pages:") + 6)), 2) << about;
  EXPECT_NE(about.find("Factuur 2026-001"), std::string::npos);
}

TEST_F(InvoicePdf, TotalsMatchTheScreen) {
  const PdfFile pdf = invoicePdf(invoice({line("Werk", 7, 9000), line("Extra", 1, 12000)}), profile, options);
  const std::string text = run("pdftotext -layout", pdf);
  // 7 × 9000 + 12000 = 75000 net, 21 % of it is 15750, together 90750. The expected text goes
  // through plain() because pdftotext gives a plain space where the formatter may use a no-break
  // one.
  EXPECT_NE(text.find(plain(formatter.formatMoney(90750))), std::string::npos) << text;
  EXPECT_NE(text.find(plain(formatter.formatMoney(15750))), std::string::npos);
}

TEST_F(InvoicePdf, DraftsAndEnglishCreditNotes) {
  Invoice draft = invoice({line("Werk", 1, 100)});
  draft.number.reset();
  draft.status = "draft";
  const PdfFile draftPdf = invoicePdf(draft, profile, options);
  EXPECT_EQ(draftPdf.name, "factuur-concept.pdf");
  EXPECT_NE(run("pdftotext", draftPdf).find("CONCEPT"), std::string::npos);

  profile.invoiceLanguage = "en";
  Invoice credit = invoice({line("Work", -1, 10000)});
  credit.kind = "credit";
  // The slash must become a dash in the file name; run() would otherwise take it for a subfolder,
  // which does not exist.
  credit.number = "2026/002";
  const PdfFile note = invoicePdf(credit, profile, options);
  EXPECT_EQ(note.name, "credit-note-2026-002.pdf");
  const std::string text = run("pdftotext", note);
  EXPECT_NE(text.find("Credit note"), std::string::npos);
  EXPECT_NE(text.find("will be offset or refunded to you"), std::string::npos);
}

// Every word's box from pdftotext -bbox ends inside the right margin.
TEST_F(InvoicePdf, TheCompanyColumnStaysInsideTheMargin) {
  profile.bic = "ABNANL2AXXX";
  profile.email = "administratie@studio-voor-ontwerp-en-advies.example";
  const std::string boxes = run("pdftotext -bbox", invoicePdf(invoice({line("Werk", 1, 100)}), profile, options));
  int words = 0;
  for (std::size_t at = boxes.find("xMax=\""); at != std::string::npos; at = boxes.find("xMax=\"", at + 1)) {
    ++words;
    // The 6 skips the attribute's name up to its opening quote, and stod stops at the closing one.
    // An A4 page is 595.28 points wide, so this limit leaves 50 at the right; 0.01 absorbs
    // rounding.
    EXPECT_LE(std::stod(boxes.substr(at + 6)), 545.28 + 0.01) << boxes.substr(at, 200);
  }
  // Without this, an empty output would pass, as the loop above would check nothing.
  EXPECT_GT(words, 20);
  EXPECT_NE(boxes.find(">ABNANL2AXXX<"), std::string::npos);
}

TEST_F(InvoicePdf, QuantitiesAndRatesFollowTheNumberFormat) {
  options.decimalSeparator = ".";
  const std::string text = run(
      "pdftotext -layout", invoicePdf(invoice({line("Work", 3.75, 8500), line("Book", 1, 1000)}), profile, options));
  EXPECT_NE(text.find("3.75"), std::string::npos) << text;
  // The line's amount is 318.75; even with a decimal comma it does not contain "3,75", so this
  // check sees only the quantity.
  EXPECT_EQ(text.find("3,75"), std::string::npos) << text;
}

TEST_F(InvoicePdf, ALogoThatCannotBeReadFallsBackToTheName) {
  options.logoDataUrl = "data:image/png;base64,bm90IGFuIGltYWdl";
  const PdfFile pdf = invoicePdf(invoice({line("Werk", 1, 100)}), profile, options);
  EXPECT_NE(run("pdftotext", pdf).find("Studio Vóór"), std::string::npos);
}

TEST_F(InvoicePdf, ASixteenBitLogoIsDrawnWithEightBitsAChannel) {
  // 4 × 4 pixels, 16-bit RGB: libharu takes only 8 bits a channel.
  options.logoDataUrl =
      "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAQAAAAEEAIAAAB2A9VqAAAAHElEQVR4nGNgYCg1YH7x/"
      "z+IRGFjEWKAkKTqAAD9LSjxL1F"
      "JJAAAAABJRU5ErkJggg==";
  const PdfFile pdf = invoicePdf(invoice({line("Werk", 1, 100)}), profile, options);
  const std::string images = run("pdfimages -list", pdf, "");
  // The columns are width, height, colour, components and bits per component, so the 8 at the end
  // is the figure that matters. The list option takes no output argument, hence the empty one
  // above.
  EXPECT_NE(images.find("    4     4  rgb     3   8"), std::string::npos) << images;
}

TEST(WinAnsi, ConvertsWhatHelveticaShowsAndMarksTheRest) {
  EXPECT_EQ(toWinAnsi("€ 1,50"), "\x80 1,50");
  EXPECT_EQ(toWinAnsi("vóór – ·"), "v\xf3\xf3r \x96 \xb7");
  // The expected literal is split because d is a hexadecimal digit and would be read as part of
  // the escape before it. The no-break space exists in WinAnsi and stays, while the narrow and
  // thin ones become plain.
  EXPECT_EQ(toWinAnsi("a\u202fb\u2009c\u00a0d"),
            "a b c\xa0"
            "d");
  // One "?" per character, not per byte: each of these takes three bytes in UTF-8.
  EXPECT_EQ(toWinAnsi("日本\n"), "??\n");
}
