/*
 * Builds small pictures in memory, passes them through shrinkImage and checks what comes back, so
 * the tests need no image files on disk. JPEG results take the full round trip: the data URL is
 * split from its prefix, turned back from Base64 and decoded to RGB, so sizes and colours are read
 * from the final output. Refused input is checked by the exact sentence the UserError carries. The
 * tests share no state, and each makes its own input.
 */
#include "core/images/image_shrinker.hpp"

#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <webp/encode.h>

#include <string>
#include <vector>

#include "core/crypto/base64.hpp"
#include "core/errors.hpp"

namespace quorbit::images {
namespace {

// Callback for stb's writers, which may deliver one file in several pieces. It therefore adds to
// the string behind `out` and never replaces it, and that string must start empty.
void append(void* out, void* data, int size) {
  static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// A picture whose left half is red and right half blue.
std::vector<unsigned char> halves(int width, int height) {
  // Starts zero-filled, so green stays 0 and only red and blue need setting.
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
      // Integer division puts the middle column of an odd width in the blue half; a picture one
      // pixel wide is all blue.
      p[0] = x < width / 2 ? 255 : 0;
      p[2] = x < width / 2 ? 0 : 255;
    }
  return rgb;
}

std::string png(int width, int height) {
  std::string out;
  stbi_write_png_to_func(append, &out, width, height, 3, halves(width, height).data(), width * 3);
  return out;
}

std::string jpeg(int width, int height) {
  std::string out;
  stbi_write_jpg_to_func(append, &out, width, height, 3, halves(width, height).data(), 90);
  return out;
}

// An APP1 EXIF block with one orientation entry, in either byte order.
std::string withOrientation(const std::string& jpegBytes, int orientation, bool little) {
  const auto two = [little](int v) {
    return little ? std::string{char(v & 0xFF), char(v >> 8)} : std::string{char(v >> 8), char(v & 0xFF)};
  };
  // Carries only values that fit one byte; the other three bytes are fixed at zero.
  const auto four = [little](int v) { return little ? std::string{char(v), 0, 0, 0} : std::string{0, 0, 0, char(v)}; };
  // The header is 2 + 2 + 4 = 8 bytes long, so the directory offset of 8 points right behind it,
  // at the entry count of 1.
  std::string tiff = (little ? "II" : "MM") + two(42) + four(8) + two(1);
  // The entry takes 12 bytes: tag, type 3 (a 16-bit number), count 1, then the value. The value
  // fills the first two bytes of its four-byte field in either byte order, so the padding comes
  // after it. The last four zeros say that no further directory follows.
  tiff += two(0x0112) + two(3) + four(1) + two(orientation) + two(0) + four(0);
  const std::string payload = std::string("Exif\0\0", 6) + tiff;
  // A JPEG segment's length counts its own two bytes but not the marker: 6 + 26 bytes of payload
  // give 34.
  const int length = static_cast<int>(payload.size()) + 2;
  const std::string segment = std::string{char(0xFF), char(0xE1), char(length >> 8), char(length & 0xFF)} + payload;
  // Goes right after the two-byte start marker, ahead of the segments the encoder wrote.
  return jpegBytes.substr(0, 2) + segment + jpegBytes.substr(2);
}

struct Decoded {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* at(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

// Uses EXPECT because ASSERT needs a function returning void. After a failed decode `rgb` stays
// empty, so at() must not be called on the result.
Decoded decodeDataUrl(const std::string& url) {
  const std::string prefix = "data:image/jpeg;base64,";
  EXPECT_EQ(url.substr(0, prefix.size()), prefix);
  const crypto::Bytes bytes = crypto::fromBase64(url.substr(prefix.size()));
  Decoded out;
  int channels = 0;
  unsigned char* pixels =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &out.width, &out.height, &channels, 3);
  EXPECT_NE(pixels, nullptr);
  if (pixels) out.rgb.assign(pixels, pixels + static_cast<std::size_t>(out.width) * out.height * 3);
  stbi_image_free(pixels);
  return out;
}

// Gives an empty string when the picture is accepted, which matches none of the expected
// sentences. An exception other than UserError passes through and fails the test.
std::string failure(const std::string& bytes, const std::string& type) {
  try {
    shrinkImage(bytes, type);
  } catch (const UserError& e) {
    return e.what();
  }
  return "";
}

TEST(ImageShrinker, ScalesToTheLongestSideKeepingTheShape) {
  struct Case {
    std::string bytes;
    int longest, width, height;
  };
  // 3000×2000 to 1000 scales by a third, and 666.67 rounds to 667. The last case is already under
  // its limit and keeps its size, since the scale is capped at 1.
  const std::vector<Case> cases = {
      {png(3000, 2000), 1000, 1000, 667}, {png(2000, 3000), 1200, 800, 1200}, {png(1, 1), 1000, 1, 1},
      {png(500, 1), 100, 100, 1},  // a side never shrinks below one pixel
      {jpeg(300, 200), 1200, 300, 200},
  };
  for (const Case& c : cases) {
    // The JPEG case is also labelled image/png: only the "image/" prefix of the type matters, as
    // the format is read from the bytes.
    const Decoded out = decodeDataUrl(shrinkImage(c.bytes, "image/png", c.longest));
    EXPECT_EQ(out.width, c.width) << c.longest;
    EXPECT_EQ(out.height, c.height) << c.longest;
  }
}

TEST(ImageShrinker, TurnsAJpegUprightByItsExifOrientation) {
  for (const bool little : {true, false}) {
    const std::string rotated = withOrientation(jpeg(40, 20), 6, little);
    EXPECT_EQ(exifOrientation(rotated), 6);
    const Decoded out = decodeDataUrl(shrinkImage(rotated, "image/jpeg"));
    ASSERT_EQ(out.width, 20);
    // Checked with ASSERT before any pixel is read, since at() does no bounds check. For
    // orientation 6, output (10, 5) comes from source (5, 9), in the red half, and (10, 35) from
    // source (35, 9), in the blue half.
    ASSERT_EQ(out.height, 40);
    // Turned a quarter clockwise: the red left half is now on top.
    EXPECT_GT(out.at(10, 5)[0], 200);
    // The colour limits are loose because the picture has been through lossy JPEG encoding twice.
    EXPECT_LT(out.at(10, 5)[2], 60);
    EXPECT_GT(out.at(10, 35)[2], 200);
  }
  EXPECT_EQ(exifOrientation(jpeg(4, 4)), 1);
  // 9 lies outside the valid 1 to 8 and counts as no orientation.
  EXPECT_EQ(exifOrientation(withOrientation(jpeg(4, 4), 9, true)), 1);
}

TEST(ImageShrinker, ALogoBecomesAPngThatKeepsItsTransparency) {
  std::vector<unsigned char> rgba(1600 * 400 * 4, 0);  // fully transparent
  std::string source;
  stbi_write_png_to_func(append, &source, 1600, 400, 4, rgba.data(), 1600 * 4);
  const std::string url = shrinkImage(source, "image/png", 800, Encoding::Png);
  const std::string prefix = "data:image/png;base64,";
  ASSERT_EQ(url.substr(0, prefix.size()), prefix);
  const crypto::Bytes bytes = crypto::fromBase64(url.substr(prefix.size()));
  int width = 0, height = 0, channels = 0;
  // Reads only the header: four channels show that the alpha channel was written, while the alpha
  // values themselves are not compared.
  ASSERT_TRUE(stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels));
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 200);
  EXPECT_EQ(channels, 4);
}

TEST(ImageShrinker, ReadsWebp) {
  std::vector<unsigned char> rgba(64 * 32 * 4, 255);
  std::uint8_t* encoded = nullptr;
  const std::size_t size = WebPEncodeLosslessRGBA(rgba.data(), 64, 32, 64 * 4, &encoded);
  ASSERT_GT(size, 0u);
  const std::string webp(reinterpret_cast<const char*>(encoded), size);
  // libwebp allocated this buffer, so its own function must free it, after the bytes were copied
  // into `webp`.
  WebPFree(encoded);
  const Decoded out = decodeDataUrl(shrinkImage(webp, "image/webp", 16));
  EXPECT_EQ(out.width, 16);
  EXPECT_EQ(out.height, 8);
}

TEST(ImageShrinker, RefusesWhatIsNoPictureWithASentence) {
  const std::string unopenable = "That image could not be opened. Try a JPEG or PNG.";
  const std::string whole = jpeg(200, 200);
  EXPECT_EQ(failure("just some text", "text/plain"), "Choose an image file (JPEG, PNG, HEIC or WebP).");
  EXPECT_EQ(failure("just some text", "image/png"), unopenable);
  // The cut file still starts with a JPEG signature, so it gets past the format check that stops
  // the plain text above.
  EXPECT_EQ(failure(whole.substr(0, 200), "image/jpeg"), unopenable);
  EXPECT_EQ(failure("ftypheic plus bytes no decoder reads", "image/heic"), unopenable);
  // A header claiming 100 000 × 100 000 pixels is refused before decoding.
  std::string huge = png(1, 1);
  // A PNG's width and height are big-endian four-byte numbers at offsets 16 and 20, after the
  // signature and the first chunk's length and name. 0x000186A0 is 100 000, so the header claims
  // ten billion pixels against a limit of 40 million.
  huge.replace(16, 8, std::string{0, 1, char(0x86), char(0xA0), 0, 1, char(0x86), char(0xA0)});
  EXPECT_EQ(failure(huge, "image/png"), unopenable);
}

// Formats the system's stb reads but the app never offers: refused unread,
// whatever type the chooser gave (a 16-bit PPM once crashed stb itself).
TEST(ImageShrinker, RefusesEveryOtherFormatItsDecoderCouldRead) {
  const std::string unopenable = "That image could not be opened. Try a JPEG or PNG.";
  const auto written = [](auto write) {
    std::string out;
    write(&out);
    return out;
  };
  const std::vector<unsigned char> rgb = halves(4, 4);
  const std::vector<float> light(4 * 4 * 3, 0.5f);
  std::string ppm16 = "P6\n300 200\n65535\n";
  // Three channels of two bytes each make 6 bytes a pixel, so the pixel data is complete for the
  // size in the header.
  ppm16.append(300 * 200 * 6, char(0x7F));
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"BMP", written([&](std::string* out) { stbi_write_bmp_to_func(append, out, 4, 4, 3, rgb.data()); })},
      {"TGA", written([&](std::string* out) { stbi_write_tga_to_func(append, out, 4, 4, 3, rgb.data()); })},
      {"HDR", written([&](std::string* out) { stbi_write_hdr_to_func(append, out, 4, 4, 3, light.data()); })},
      {"8-bit PPM", "P6\n2 2\n255\n" + std::string(12, char(0x40))},
      {"16-bit PPM", ppm16},
      {"GIF", std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF!\xF9\x04\x01\x00\x00\x00\x00"
                          ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;",
                          43)},
  };
  for (const auto& c : cases) {
    // Each is a picture the system's stb would open.
    for (const char* type : {"image/jpeg", "image/png", "image/gif"})
      EXPECT_EQ(failure(c.bytes, type), unopenable) << c.name << " as " << type;
  }
}

}  // namespace
}  // namespace quorbit::images
