#pragma once
// Pictures made small before they are stored (dream covers, achievement
// photos, recipe photos, a business logo): decoded (JPEG, PNG, WebP), turned
// upright by a JPEG's EXIF orientation, scaled to a longest side and encoded
// as a JPEG of quality 80 (or a PNG, which keeps transparency), answered as
// a data URL.
//   images::shrinkImage(bytes, "image/png", 1000)  // "data:image/jpeg;base64,…"
#include <string>
#include <string_view>

namespace quorbit::images {

inline constexpr int kDefaultLongestSide = 1200;

enum class Encoding { Jpeg, Png };

// `type`: the file's media type as the chooser reported it. UserError "Choose
// an image file (JPEG, PNG, HEIC or WebP)." for another type, "That image
// could not be opened. Try a JPEG or PNG." when it cannot be decoded (HEIC
// included) or is too large to decode in memory.
std::string shrinkImage(std::string_view bytes, std::string_view type, int longestSide = kDefaultLongestSide,
                        Encoding encoding = Encoding::Jpeg);

// The EXIF orientation (1–8) a JPEG carries, 1 when it has none.
int exifOrientation(std::string_view jpeg);

}  // namespace quorbit::images
