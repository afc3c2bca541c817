/*
 * Turns an action into JSON by writing its non-empty parts under their own names, and builds
 * routes by percent-encoding an id byte by byte, so "a/b" stays one segment as "a%2Fb".
 */
#include "shell/palette/palette_action.hpp"

namespace quorbit::palette {

nlohmann::json Action::toJson() const {
  nlohmann::json out = nlohmann::json::object();
  const auto put = [&out](const char* key, const std::string& value) {
    if (!value.empty()) out[key] = value;
  };
  put("to", to);
  put("editor", editor);
  put("id", id);
  put("title", title);
  put("run", run);
  // The text is written whenever an operation is named, even when empty, as the plain "New note"
  // entry sends it.
  if (!run.empty()) out["text"] = text;
  return out;
}

std::string routeTo(std::string_view prefix, std::string_view id) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out(prefix);
  for (const char c : id) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') ||
                            std::string_view("-_.!~*'()").find(c) != std::string_view::npos;
    if (unreserved) {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0xF]);
    }
  }
  return out;
}

}  // namespace quorbit::palette
