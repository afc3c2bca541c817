#include "app/images_rpc.hpp"

#include "app/params.hpp"
#include "core/crypto/base64.hpp"
#include "core/errors.hpp"
#include "core/images/image_shrinker.hpp"

namespace quorbit {
namespace {

constexpr std::size_t kMaxImageDataUrlBytes = 48u << 20;

}  // namespace

void registerImages(Router& router) {
  // {dataUrl (the file read as a data URL), type, longestSide, format ("jpeg" or "png")} -> {dataUrl}.
  router.add("images.shrink", [](const json& params) {
    const Params p(params);
    // A photo straight from a camera, as a data URL: it is what gets shrunk.
    const std::string url = p.optionalText("dataUrl", kMaxImageDataUrlBytes);
    const auto longest = p.integer("longestSide", 1, 4000).value_or(images::kDefaultLongestSide);
    const std::size_t comma = url.find(',');
    crypto::Bytes bytes;
    try {
      bytes = crypto::fromBase64(comma == std::string::npos ? url : std::string_view(url).substr(comma + 1));
    } catch (const std::invalid_argument&) {
      throw UserError("That image could not be opened. Try a JPEG or PNG.");
    }
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const auto encoding = p.optionalText("format") == "png" ? images::Encoding::Png : images::Encoding::Jpeg;
    return json{{"dataUrl", images::shrinkImage(raw, p.optionalText("type"), static_cast<int>(longest), encoding)}};
  });
}

}  // namespace quorbit
