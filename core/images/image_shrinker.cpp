#include "core/images/image_shrinker.hpp"

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/crypto/base64.hpp"
#include "core/errors.hpp"
#include "core/images/webp_reader.hpp"

namespace quorbit::images {
namespace {

const char* const kNotAnImage = "Choose an image file (JPEG, PNG, HEIC or WebP).";
const char* const kUnopenable = "That image could not be opened. Try a JPEG or PNG.";
// Larger pictures would need hundreds of megabytes to decode.
constexpr std::int64_t kMaxPixels = 40'000'000;

// A maxSide of 0 or less means no limit on the sides. The product is taken in 64 bits because two
// large int sides would overflow; 8000 x 5000 is exactly 40,000,000 and still passes.
bool fits(int width, int height, int maxSide) {
  if (maxSide > 0 && (width > maxSide || height > maxSide)) return false;
  return width > 0 && height > 0 && static_cast<std::int64_t>(width) * height <= kMaxPixels;
}

// What the bytes are by their first bytes, whatever the chooser said: the
// system's stb also reads GIF, BMP, TGA, PPM, PSD and HDR, readers this app
// never offers and whose bugs it need not carry.
enum class Format { Jpeg, Png, Webp, Other };

Format sniff(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xD8\xFF")) return Format::Jpeg;
  if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return Format::Png;
  if (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP") return Format::Webp;
  return Format::Other;
}

std::size_t readBigEndian16(std::string_view bytes, std::size_t at) {
  return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at])) << 8 |
         static_cast<unsigned char>(bytes[at + 1]);
}

// stb 2.27 writes past a Huffman table's size list when a DHT segment counts
// more than 256 codes for one table (later versions refuse it): such a JPEG
// is refused before stb sees it. Walks every segment, the ones between the
// scans of a progressive JPEG too.
bool huffmanTablesFit(std::string_view jpeg) {
  std::size_t at = 2;
  while (at + 4 <= jpeg.size()) {
    const auto byte = static_cast<unsigned char>(jpeg[at]);
    const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
    // Scan data, a stuffed 0xFF, a fill byte or a restart marker: no segment.
    if (byte != 0xFF || marker == 0x00 || marker == 0xFF || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      at += byte == 0xFF && marker != 0xFF ? 2 : 1;
      continue;
    }
    if (marker == 0xD9) return true;
    const std::size_t length = readBigEndian16(jpeg, at + 2);
    if (length < 2) return true;  // stb refuses it itself
    if (marker == 0xC4) {
      // As stb reads them: a table starts wherever the segment has a byte
      // left, takes its counts from the bytes that follow (inside the segment
      // or not; none past the file's end) and is built before anything checks
      // that they fit.
      const std::size_t end = std::min(at + 2 + length, jpeg.size());
      for (std::size_t table = at + 4; table < end;) {
        std::size_t codes = 0;
        for (std::size_t i = table + 1; i <= table + 16 && i < jpeg.size(); ++i)
          codes += static_cast<unsigned char>(jpeg[i]);
        if (codes > 256) return false;
        table += 17 + codes;
      }
    }
    if (at + 2 + length > jpeg.size()) return true;  // cut short: stb says so itself
    at += 2 + length;
  }
  return true;
}

}  // namespace

Picture decodePicture(std::string_view bytes, int maxSide) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  Picture out;
  const Format format = sniff(bytes);
  if (format == Format::Other || (format == Format::Jpeg && !huffmanTablesFit(bytes))) throw UserError(kUnopenable);
  if (format == Format::Webp) {
    if (!webpSize(data, bytes.size(), out.width, out.height) || !fits(out.width, out.height, maxSide))
      throw UserError(kUnopenable);
    unsigned char* pixels = decodeWebpRgba(data, bytes.size(), out.width, out.height);
    if (!pixels) throw UserError(kUnopenable);
    out.rgba.assign(pixels, pixels + static_cast<std::size_t>(out.width) * out.height * 4);
    freeWebpPixels(pixels);
    return out;
  }
  const int size = static_cast<int>(std::min<std::size_t>(bytes.size(), INT32_MAX));
  int channels = 0;
  if (!stbi_info_from_memory(data, size, &out.width, &out.height, &channels) || !fits(out.width, out.height, maxSide))
    throw UserError(kUnopenable);
  unsigned char* pixels = stbi_load_from_memory(data, size, &out.width, &out.height, &channels, 4);
  if (!pixels) throw UserError(kUnopenable);
  out.rgba.assign(pixels, pixels + static_cast<std::size_t>(out.width) * out.height * 4);
  stbi_image_free(pixels);
  return out;
}

std::vector<unsigned char> rgbOnWhite(const Picture& picture) {
  std::vector<unsigned char> rgb(static_cast<std::size_t>(picture.width) * picture.height * 3);
  for (std::size_t i = 0, n = rgb.size() / 3; i < n; ++i) {
    const unsigned char* p = &picture.rgba[i * 4];
    // Blends each colour over white by its alpha, and the 127 rounds to the nearest value. Colour
    // 100 at alpha 51 gives (5100 + 52020 + 127) / 255 = 224.
    for (int c = 0; c < 3; ++c)
      rgb[i * 3 + c] = static_cast<unsigned char>((p[c] * p[3] + 255 * (255 - p[3]) + 127) / 255);
  }
  return rgb;
}

namespace {

// Turns the picture as EXIF orientation `o` says a viewer should show it.
Picture upright(Picture in, int o) {
  if (o < 2 || o > 8) return in;
  const int w = in.width, h = in.height;
  // Orientations 5 to 8 involve a quarter turn, so width and height change places.
  const bool swapped = o >= 5;
  Picture out{swapped ? h : w, swapped ? w : h, std::vector<unsigned char>(in.rgba.size())};
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      // (sx, sy) is the stored pixel that belongs at (x, y) of the result. With orientation 6 and
      // a stored 4 x 3 picture, the result is 3 x 4 and its top left pixel comes from (0, 2), the
      // stored bottom left.
      int sx = x, sy = y;
      switch (o) {
        case 2: sx = w - 1 - x; break;
        case 3: sx = w - 1 - x, sy = h - 1 - y; break;
        case 4: sy = h - 1 - y; break;
        case 5: sx = y, sy = x; break;
        case 6: sx = y, sy = h - 1 - x; break;
        case 7: sx = w - 1 - y, sy = h - 1 - x; break;
        case 8: sx = w - 1 - y, sy = x; break;
      }
      std::copy_n(&in.rgba[(static_cast<std::size_t>(sy) * w + sx) * 4], 4,
                  &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4]);
    }
  return out;
}

// Does no bounds check of its own; callers make sure that at + length lies within the bytes.
std::uint32_t readNumber(std::string_view bytes, std::size_t at, int length, bool little) {
  std::uint32_t value = 0;
  for (int i = 0; i < length; ++i) {
    // Picks the most significant byte first in either byte order: little-endian 2A 00 is read as
    // 00, then 2A, giving 42. The unsigned cast keeps bytes from 0x80 up from becoming negative.
    const auto byte = static_cast<unsigned char>(bytes[at + (little ? length - 1 - i : i)]);
    value = value << 8 | byte;
  }
  return value;
}

// The orientation tag of an EXIF block (a TIFF header and its first IFD).
int orientationIn(std::string_view tiff) {
  if (tiff.size() < 8) return 1;
  const bool little = tiff.substr(0, 2) == "II";
  if (!little && tiff.substr(0, 2) != "MM") return 1;
  if (readNumber(tiff, 2, 2, little) != 42) return 1;
  const std::uint32_t ifd = readNumber(tiff, 4, 4, little);
  // Leaves room for the two-byte entry count. The subtraction cannot wrap, as the size is at least
  // 8 here.
  if (ifd > tiff.size() - 2) return 1;
  const std::uint32_t entries = readNumber(tiff, ifd, 2, little);
  for (std::uint32_t i = 0; i < entries; ++i) {
    const std::size_t entry = ifd + 2 + static_cast<std::size_t>(i) * 12;
    if (entry + 12 > tiff.size()) return 1;
    if (readNumber(tiff, entry, 2, little) != 0x0112) continue;
    // The orientation is a 16-bit number, held in the first two bytes of the entry's value field
    // at offset 8.
    const std::uint32_t value = readNumber(tiff, entry + 8, 2, little);
    return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
  }
  return 1;
}

// The stb writers may deliver their output in several pieces, so each call adds to the string
// passed as context.
void append(void* out, void* data, int size) {
  static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

std::string base64(const std::string& bytes) {
  return crypto::toBase64(crypto::ByteView(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace

int exifOrientation(std::string_view jpeg) {
  if (jpeg.size() < 4 || static_cast<unsigned char>(jpeg[0]) != 0xFF || static_cast<unsigned char>(jpeg[1]) != 0xD8)
    return 1;
  std::size_t at = 2;
  while (at + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[at]) == 0xFF) {
    const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
    if (marker == 0xDA || marker == 0xD9) break;  // the picture data starts: no more headers
    const std::size_t length = readNumber(jpeg, at + 2, 2, false);
    if (length < 2 || at + 2 + length > jpeg.size()) break;
    const std::string_view segment = jpeg.substr(at + 4, length - 2);
    // The length 6 is given explicitly because the prefix ends in two zero bytes. The offsets in
    // the TIFF block count from just after it.
    if (marker == 0xE1 && segment.substr(0, 6) == std::string_view("Exif\0\0", 6))
      return orientationIn(segment.substr(6));
    // The length includes its own two bytes but not the marker's two: a segment at 2 with length
    // 16 is followed by one at 20.
    at += 2 + length;
  }
  return 1;
}

std::string shrinkImage(std::string_view bytes, std::string_view type, int longestSide, Encoding encoding) {
  if (!type.starts_with("image/")) throw UserError(kNotAnImage);
  // The turn is made in the pixels because the new file is written without EXIF data.
  Picture picture = upright(decodePicture(bytes), exifOrientation(bytes));
  // The cap of 1.0 means a picture is never enlarged. 4000 x 3000 with a longest side of 1600
  // gives 0.4, so 1600 x 1200.
  const double scale =
      std::min(1.0, static_cast<double>(std::max(1, longestSide)) / std::max(picture.width, picture.height));
  const int width = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
  // A very thin picture could round to 0 here, so each side keeps at least one pixel.
  const int height = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
  if (width != picture.width || height != picture.height) {
    std::vector<unsigned char> scaled(static_cast<std::size_t>(width) * height * 4);
    if (!stbir_resize_uint8(picture.rgba.data(), picture.width, picture.height, 0, scaled.data(), width, height, 0, 4))
      throw UserError(kUnopenable);
    picture = {width, height, std::move(scaled)};
  }
  std::string out;
  if (encoding == Encoding::Png) {
    if (!stbi_write_png_to_func(append, &out, width, height, 4, picture.rgba.data(), width * 4))
      throw UserError(kUnopenable);
    return "data:image/png;base64," + base64(out);
  }
  // JPEG has no transparency: clear parts show white, as on a page.
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
  for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height; i < n; ++i) {
    const unsigned char* p = &picture.rgba[i * 4];
    for (int c = 0; c < 3; ++c)
      rgb[i * 3 + c] = static_cast<unsigned char>((p[c] * p[3] + 255 * (255 - p[3]) + 127) / 255);
  }
  if (!stbi_write_jpg_to_func(append, &out, width, height, 3, rgb.data(), 80)) throw UserError(kUnopenable);
  return "data:image/jpeg;base64," + base64(out);
}

}  // namespace quorbit::images
