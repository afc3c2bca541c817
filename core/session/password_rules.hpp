#pragma once
// The rules for a new password, counted in characters (not bytes); the
// password itself is used exactly as typed, never trimmed.
#include <string>
#include <string_view>

namespace quorbit::session {

inline constexpr std::size_t kPasswordMinCharacters = 8;
inline constexpr std::size_t kPasswordMaxCharacters = 200;

// Throws UserError at `field`: "Use at least 8 characters." or "That password is too long.".
void checkNewPassword(std::string_view password, const std::string& field);

}  // namespace quorbit::session
