#pragma once
// WebP decoding: libwebp in the native build; the browser build has none, so
// there a WebP is a picture it cannot open (the user is told to try a JPEG or PNG).
#include <cstddef>

namespace quorbit::images {

// False when the bytes are not a WebP this build can read.
bool webpSize(const unsigned char* data, std::size_t size, int& width, int& height);
// RGBA pixels to release with freeWebpPixels, or null.
unsigned char* decodeWebpRgba(const unsigned char* data, std::size_t size, int& width, int& height);
void freeWebpPixels(unsigned char* pixels);

}  // namespace quorbit::images
