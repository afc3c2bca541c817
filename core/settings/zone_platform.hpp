#pragma once
// The platform half of Zone: zone names and offsets from ICU's data in the
// native build, from the browser's Intl in the browser build.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit::zone_platform {

struct Handle;

// The platform's id for a zone name (any letter case), or nothing.
std::optional<std::string> resolveName(std::string_view name);
// The zone of that id; the device's own zone without one.
std::shared_ptr<const Handle> open(const std::optional<std::string>& id);
// UTC offset at the instant, daylight saving included.
std::int64_t offsetMs(const Handle& zone, std::int64_t msSinceEpoch);
// Every real location zone (no aliases), unsorted.
std::vector<std::string> locationZoneIds();

}  // namespace quorbit::zone_platform
