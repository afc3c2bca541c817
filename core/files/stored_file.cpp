/*
 * Cleans and formats what is known about a stored file: its size, media type, name and data URL.
 * Text from outside is reduced to a narrow form or replaced by a fixed fallback, so callers get a
 * usable value back; only the size check throws. cleanMediaType is the base for the rest, since
 * both the viewable check and the data URL builder run their type through it. The functions keep
 * no state and can be called in any order.
 */
#include "core/files/stored_file.hpp"

#include <array>
#include <cstdio>

#include "core/crypto/base64.hpp"
#include "core/errors.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::files {
namespace {

// RFC 9110 token characters: no separators, so nothing can close the data
// URL's type or add parameters to it.
bool isTokenChar(char c) {
  // Capitals are not accepted here, so text has to be lower-cased before it is tested.
  if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
  return kSymbols.find(c) != std::string_view::npos;
}

bool isToken(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!isTokenChar(c)) return false;
  return true;
}

struct KnownType {
  std::string_view extension, type;
};
// Extensions are matched exactly against a lower-cased name, so new entries must be lower-case. A
// new type is shown inline only if isViewableType lists it too.
constexpr std::array<KnownType, 6> kKnownTypes{{
    {"png", "image/png"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},
    {"webp", "image/webp"},
    {"pdf", "application/pdf"},
}};

bool isSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

void checkFileSize(std::uint64_t size) {
  if (size > kMaxFileBytes) throw UserError(std::string(kTooLarge));
}

std::string cleanMediaType(std::string_view type) {
  if (type.size() > kMaxTypeChars) return std::string(kUnknownType);
  std::string lower;
  lower.reserve(type.size());
  for (char c : type) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  // Splitting at the first slash is enough: in "a/b/c" the rest is "b/c", and a slash is not a
  // token character. An empty half, as in "/png" or "image/", fails as well.
  const std::size_t slash = lower.find('/');
  if (slash == std::string::npos || !isToken(std::string_view(lower).substr(0, slash)) ||
      !isToken(std::string_view(lower).substr(slash + 1)))
    return std::string(kUnknownType);
  return lower;
}

std::string mediaTypeForName(std::string_view name) {
  // Only the last dot counts, so "archive.tar.gz" is looked up as "gz". A dot in a folder name, as
  // in "a.png/readme", gives "png/readme", which matches nothing.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::string(kUnknownType);
  std::string extension;
  for (char c : name.substr(dot + 1)) extension += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  for (const KnownType& known : kKnownTypes)
    if (known.extension == extension) return std::string(known.type);
  return std::string(kUnknownType);
}

bool isViewableType(std::string_view type) {
  const std::string clean = cleanMediaType(type);
  return clean == "image/png" || clean == "image/jpeg" || clean == "image/gif" || clean == "image/webp" ||
         clean == "application/pdf";
}

std::string cleanFileName(std::string_view name) {
  // Both slash kinds count on every platform: "a\b.pdf" starts at index 2 and gives "b.pdf".
  std::size_t start = 0;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (isSeparator(name[i])) start = i + 1;
  std::string kept;
  // Without the unsigned cast, bytes of accented letters would be negative where char is signed,
  // and would be dropped as control characters.
  for (char c : name.substr(start))
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) kept += c;
  kept = texts::cutToChars(texts::repairUtf8(texts::trim(kept)), kMaxNameChars);
  // Tested after cleaning, since "dir/" or a name of spaces alone becomes empty only then.
  if (kept.empty() || kept == "." || kept == "..") return "file";
  return kept;
}

std::string dataUrlOf(std::string_view type, std::string_view bytes) {
  const std::string clean = cleanMediaType(type);
  std::string url;
  // Base64 writes 4 characters for every 3 bytes begun, so 4 bytes need (4 + 2) / 3 * 4 = 8.
  url.reserve(5 + clean.size() + 8 + (bytes.size() + 2) / 3 * 4);
  url += "data:";
  url += clean;
  url += ";base64,";
  crypto::appendBase64(crypto::asBytes(bytes), url);
  return url;
}

std::string_view base64Of(std::string_view dataUrl) {
  const std::size_t comma = dataUrl.find(',');
  // The result points into the caller's string, which must outlive it. Text without a comma gives
  // an empty view.
  return comma == std::string_view::npos ? std::string_view() : dataUrl.substr(comma + 1);
}

std::string sizeText(std::uint64_t bytes) {
  if (bytes < 1024) return std::to_string(bytes) + " B";
  // Adding 512 rounds to the nearest KB: 1535 gives 1 and 1536 gives 2. The last value below 1 MB
  // reads "1024 KB".
  if (bytes < 1024 * 1024) return std::to_string((bytes + 512) / 1024) + " KB";
  // One decimal, rounded half up, in whole-number arithmetic.
  const std::uint64_t tenths = (bytes * 10 + 512 * 1024) / (1024 * 1024);
  // For 1572864 bytes tenths is 15, which prints as "1.5 MB".
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB";
}

}  // namespace quorbit::files
