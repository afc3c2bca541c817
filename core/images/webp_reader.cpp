/*
 * Passes each call to libwebp, turning its zero for unreadable data into false and releasing
 * pixels with the library's own WebPFree.
 */
#include "core/images/webp_reader.hpp"

#include <webp/decode.h>

namespace quorbit::images {

bool webpSize(const unsigned char* data, std::size_t size, int& width, int& height) {
  return WebPGetInfo(data, size, &width, &height) != 0;
}

unsigned char* decodeWebpRgba(const unsigned char* data, std::size_t size, int& width, int& height) {
  return WebPDecodeRGBA(data, size, &width, &height);
}

void freeWebpPixels(unsigned char* pixels) { WebPFree(pixels); }

}  // namespace quorbit::images
