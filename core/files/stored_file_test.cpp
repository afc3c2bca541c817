/*
 * Checks the size, type, name and data URL rules with small tables of input and expected text. The
 * cases sit on the edges of each rule: the last accepted value beside the first refused one, and
 * input that tries to carry markup, a path or extra parameters. The functions under test keep no
 * state, so the tests need no fixture and can run in any order.
 */
#include "core/files/stored_file.hpp"

#include <gtest/gtest.h>

#include "core/testing/user_error.hpp"
#include "core/text/unicode.hpp"

using namespace quorbit;
using namespace quorbit::files;
using quorbit::testing::userErrorOf;

namespace {

struct TextCase {
  std::string input, expected;
};

// Takes a piece of text rather than one char, because the letters repeated below are two bytes
// each in UTF-8.
std::string repeated(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

}  // namespace

TEST(StoredFile, SizeLimitIsJudgedByTheReportedSize) {
  // "(no error)" is what userErrorOf returns when nothing was thrown, so the limit itself passes
  // and one byte more does not.
  EXPECT_EQ(userErrorOf([] { checkFileSize(5242880); }), "(no error)");
  EXPECT_EQ(userErrorOf([] { checkFileSize(5242881); }), "That file is larger than 5 MB.");
}

TEST(StoredFile, MediaTypeKeepsOnlyALowerCaseTypeAndSubtypeOfTokens) {
  // The last two rows mark the length limit: "a/" with 118 letters is 120 characters and is kept,
  // while 119 letters make 121 and fall back. Valid types with parameters, such as a charset, are
  // refused whole rather than trimmed.
  const std::vector<TextCase> cases = {
      {"IMAGE/PNG", "image/png"},
      {"application/pdf", "application/pdf"},
      {"image/svg+xml", "image/svg+xml"},
      {"", "application/octet-stream"},
      {"text/html,<b>", "application/octet-stream"},
      {"a/b;c", "application/octet-stream"},
      {"text/html; charset=utf-8", "application/octet-stream"},
      {"a/b/c", "application/octet-stream"},
      {"/png", "application/octet-stream"},
      {"image/", "application/octet-stream"},
      {"image/png\r\nX: y", "application/octet-stream"},
      {"a/" + std::string(118, 'b'), "a/" + std::string(118, 'b')},
      {"a/" + std::string(119, 'b'), "application/octet-stream"},
  };
  for (const auto& c : cases) EXPECT_EQ(cleanMediaType(c.input), c.expected) << c.input;
}

TEST(StoredFile, DesktopPathsGetTheirTypeFromASmallExtensionTable) {
  // SVG and HTML are left out of the table, so they get the fallback type like a name with no
  // extension.
  const std::vector<TextCase> cases = {
      {"scan.PNG", "image/png"},
      {"photo.jpg", "image/jpeg"},
      {"photo.jpeg", "image/jpeg"},
      {"a.gif", "image/gif"},
      {"a.webp", "image/webp"},
      {"policy.pdf", "application/pdf"},
      {"page.html", "application/octet-stream"},
      {"image.svg", "application/octet-stream"},
      {"README", "application/octet-stream"},
      {"archive.tar.gz", "application/octet-stream"},
  };
  for (const auto& c : cases) EXPECT_EQ(mediaTypeForName(c.input), c.expected) << c.input;
}

TEST(StoredFile, OnlyPicturesAndPdfAreShownInline) {
  for (const char* type : {"image/png", "IMAGE/JPEG", "image/gif", "image/webp", "application/pdf"})
    EXPECT_TRUE(isViewableType(type)) << type;
  // SVG is a picture but must not count as viewable. "image/png;x" shows that a viewable start is
  // not enough: the whole text has to be clean.
  for (const char* type : {"text/html", "image/svg+xml", "application/xml", "text/xml", "application/xhtml+xml",
                           "text/plain", "", "image/png;x"})
    EXPECT_FALSE(isViewableType(type)) << type;
}

TEST(StoredFile, SaveNamesAreTextOnly) {
  // The NUL row gives its length, 8, because a plain literal would end at the NUL and never test
  // it. The last row shows that angle brackets are kept: a name is plain text, not escaped markup.
  const std::vector<TextCase> cases = {
      {"../../x.pdf", "x.pdf"},
      {"a\\b.pdf", "b.pdf"},
      {"/etc/passwd", "passwd"},
      {"bad\r\nname.pdf", "badname.pdf"},
      {std::string("nul\0.pdf", 8), "nul.pdf"},
      {"tab\there.pdf", "tabhere.pdf"},
      {"..", "file"},
      {".", "file"},
      {"", "file"},
      {"dir/", "file"},
      {"  spaced.pdf  ", "spaced.pdf"},
      {"<b onclick=x>.html", "<b onclick=x>.html"},
  };
  for (const auto& c : cases) EXPECT_EQ(cleanFileName(c.input), c.expected) << c.input;
}

TEST(StoredFile, TheNameCutNeverSplitsACharacter) {
  // 250 letters take 500 bytes. Cutting at 200 bytes would leave 100 letters, so the expected 200
  // shows that characters are counted.
  const std::string name = cleanFileName(repeated("é", 250));
  EXPECT_TRUE(texts::isValidUtf8(name));
  EXPECT_EQ(texts::charCount(name), 200u);
  EXPECT_EQ(name, repeated("é", 200));
  // The single-byte "a" shifts the two-byte letters to odd offsets; 1 + 199 fills the limit, so
  // "b.pdf" is cut, extension included.
  EXPECT_EQ(cleanFileName("a" + repeated("ü", 199) + "b.pdf"), "a" + repeated("ü", 199));
  // The name ends in the first byte of a two-byte letter, which has to be repaired for the result
  // to be valid.
  EXPECT_TRUE(texts::isValidUtf8(cleanFileName("broken \xC3")));
}

TEST(StoredFile, DataUrlCarriesTheCleanedTypeAndReadingTrustsOnlyTheBase64) {
  EXPECT_EQ(dataUrlOf("IMAGE/PNG", "abc"), "data:image/png;base64,YWJj");
  // No bytes still gives a complete prefix, with nothing after the comma.
  EXPECT_EQ(dataUrlOf("text/html,<script>", ""), "data:application/octet-stream;base64,");
  EXPECT_EQ(base64Of("data:image/png;base64,YWJj"), "YWJj");
  // Reading stops at the first comma, even one inside a bad type, so what follows need not be real
  // Base64.
  EXPECT_EQ(base64Of("data:text/html,<b>;base64,QUJD"), "<b>;base64,QUJD");
  EXPECT_EQ(base64Of("no comma"), "");
}

TEST(StoredFile, SizeText) {
  // The values sit on both sides of each change of unit and of the KB rounding: 1535 still rounds
  // down and 1536 rounds up. 1048575 stays in KB because the unit is chosen before rounding.
  const std::vector<std::pair<std::uint64_t, std::string>> cases = {
      {0, "0 B"},           {1023, "1023 B"},    {1024, "1 KB"},      {1535, "1 KB"},      {1536, "2 KB"},
      {1048575, "1024 KB"}, {1048576, "1.0 MB"}, {1572864, "1.5 MB"}, {5242880, "5.0 MB"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(sizeText(bytes), text) << bytes;
}
