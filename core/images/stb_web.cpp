// The browser build compiles stb's single-file implementations itself; the
// native build links Debian's libstb.
#define STB_IMAGE_IMPLEMENTATION
// Only the formats the shrinker hands it.
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>
