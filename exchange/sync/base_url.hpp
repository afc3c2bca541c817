#pragma once
// What the user types as the sync server's address becomes one canonical base
// address: scheme, lower-case host, non-default port and path, without "/api".
#include <optional>
#include <string>
#include <string_view>

namespace quorbit {

// nullopt when the text (with "https://" in front when it has no scheme) is
// not a web address.
std::optional<std::string> normaliseBaseUrl(std::string_view typed);

}  // namespace quorbit
