/*
 * Checks a new password's length, too short before too long, and throws at the caller's field;
 * exactly 8 and exactly 200 characters pass.
 */
#include "core/session/password_rules.hpp"

#include "core/errors.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::session {

void checkNewPassword(std::string_view password, const std::string& field) {
  const auto length = texts::charCount(password);
  if (length < kPasswordMinCharacters) throw UserError("Use at least 8 characters.", field);
  if (length > kPasswordMaxCharacters) throw UserError("That password is too long.", field);
}

}  // namespace quorbit::session
