// Zones in the browser build: names and offsets from Intl.DateTimeFormat.
#include <cstdlib>

#include "core/settings/zone_platform.hpp"
#include "core/text/browser_platform.hpp"

namespace quorbit::zone_platform {

// Holds just the id, so each offsetMs call puts a fresh question to the browser.
struct Handle {
  std::string id;  // empty: the device's zone
};

std::optional<std::string> resolveName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  return texts::askBrowser("zoneName", name);
}

std::shared_ptr<const Handle> open(const std::optional<std::string>& id) {
  return std::make_shared<const Handle>(Handle{id.value_or("")});
}

std::int64_t offsetMs(const Handle& zone, std::int64_t ms) {
  const auto answer = texts::askBrowser("zoneOffset", zone.id, std::to_string(ms));
  // Without an answer the offset is 0, and times read as UTC.
  return answer ? std::strtoll(answer->c_str(), nullptr, 10) : 0;
}

std::vector<std::string> locationZoneIds() {
  std::vector<std::string> out;
  const std::string all = texts::askBrowser("zoneList").value_or("");
  for (std::size_t start = 0; start < all.size();) {
    // Ids are separated by newlines. The last one has none after it, so find returns npos and min
    // cuts that to the text's size; start then passes the end and the loop stops. Empty lines are
    // skipped.
    const std::size_t end = std::min(all.find('\n', start), all.size());
    if (end > start) out.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

}  // namespace quorbit::zone_platform
