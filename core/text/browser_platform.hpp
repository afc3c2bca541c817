#pragma once
// Browser build only: one synchronous question to the worker's platform
// object (web/src/core/platform.ts), text in and text out. Nothing when the
// platform has no answer.
#include <optional>
#include <string>
#include <string_view>

namespace quorbit::texts {

std::optional<std::string> askBrowser(const char* question, std::string_view a = {}, std::string_view b = {});

}  // namespace quorbit::texts
