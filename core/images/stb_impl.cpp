// stb's single-file implementations, compiled here for both builds rather
// than taken from the system's libstb: only the two formats the shrinker
// hands it (it sniffs the bytes first), and without its debug assertions,
// which the system's build keeps and which a damaged JPEG's Huffman table
// trips, ending the whole process. stb checks the symbol's bounds before
// that assertion, so without it such a picture decodes as noise.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_ASSERT(x) static_cast<void>(0)
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>
