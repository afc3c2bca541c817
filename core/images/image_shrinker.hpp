#pragma once
// Pictures made small before they are stored (dream covers, achievement
// photos, recipe photos, a business logo): decoded (JPEG, PNG, WebP), turned
// upright by a JPEG's EXIF orientation, scaled to a longest side and encoded
// as a JPEG of quality 80 (or a PNG, which keeps transparency), answered as
// a data URL.
//   images::shrinkImage(bytes, "image/png", 1000)  // "data:image/jpeg;base64,…"
#include <string>
#include <string_view>
#include <vector>

namespace quorbit::images {

inline constexpr int kDefaultLongestSide = 1200;

enum class Encoding { Jpeg, Png };

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
};

// A JPEG, PNG or WebP (told by its first bytes) decoded to RGBA; any other
// format is refused unread. Refused before decoding, with the
// unopenable sentence, when a side is longer than `maxSide` (0: no bound)
// or it would take more memory than a picture may.
Picture decodePicture(std::string_view bytes, int maxSide = 0);
// The pixels as RGB over white: JPEG and a PDF page have no transparency.
std::vector<unsigned char> rgbOnWhite(const Picture& picture);

// `type`: the file's media type as the chooser reported it. UserError "Choose
// an image file (JPEG, PNG, HEIC or WebP)." for another type, "That image
// could not be opened. Try a JPEG or PNG." when it cannot be decoded (HEIC
// included) or is too large to decode in memory.
std::string shrinkImage(std::string_view bytes, std::string_view type, int longestSide = kDefaultLongestSide,
                        Encoding encoding = Encoding::Jpeg);

// The EXIF orientation (1–8) a JPEG carries, 1 when it has none.
int exifOrientation(std::string_view jpeg);

}  // namespace quorbit::images
