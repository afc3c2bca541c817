/*
 * Refuses every WebP: the size check fails and decoding gives null, so there are no pixels to
 * free.
 */
#include "core/images/webp_reader.hpp"

namespace quorbit::images {

bool webpSize(const unsigned char*, std::size_t, int&, int&) { return false; }

unsigned char* decodeWebpRgba(const unsigned char*, std::size_t, int&, int&) { return nullptr; }

void freeWebpPixels(unsigned char*) {}

}  // namespace quorbit::images
