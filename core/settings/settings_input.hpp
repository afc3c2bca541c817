#pragma once
// Checks of what the user types into the settings screen, before it becomes
// an update. Each failure is a UserError naming its field.
#include <string>
#include <string_view>

namespace quorbit {

// Trimmed; at most 40 characters, else "Keep it to 40 characters or fewer.".
std::string checkedDisplayName(std::string_view text);

// Six hexadecimal digits with or without "#", stored as "#" and upper case;
// else "Use 6 hex digits, like #0A84FF.".
std::string checkedAccentInput(std::string_view text);

}  // namespace quorbit
