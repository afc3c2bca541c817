#include "core/session/password_rules.hpp"

#include "core/errors.hpp"

namespace quorbit::session {

namespace {
// Code points: every byte that does not continue a UTF-8 sequence.
std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}
}  // namespace

void checkNewPassword(std::string_view password, const std::string& field) {
  const auto length = characterCount(password);
  if (length < kPasswordMinCharacters) throw UserError("Use at least 8 characters.", field);
  if (length > kPasswordMaxCharacters) throw UserError("That password is too long.", field);
}

}  // namespace quorbit::session
