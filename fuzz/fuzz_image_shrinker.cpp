// Pictures a user picks: sniffed, decoded, turned upright and shrunk.
#include "core/errors.hpp"
#include "core/images/image_shrinker.hpp"
#include "fuzz/fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = quorbit::fuzz::asText(data, size);
  quorbit::images::exifOrientation(bytes);
  try {
    quorbit::images::shrinkImage(bytes, "image/jpeg", 64);
  } catch (const quorbit::UserError&) {
  }
  return 0;
}
