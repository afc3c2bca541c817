#pragma once
// Failures meant for the user: one sentence, optionally the form field it
// belongs to and a kind. The bridge sends them as {name, message, field?, kind?};
// any other exception is a bug and reaches the user as "Something went wrong.".
#include <stdexcept>
#include <string>
#include <utility>

namespace quorbit {

class UserError : public std::runtime_error {
 public:
  explicit UserError(const std::string& message, std::string field = {}, std::string name = "UserError",
                     std::string kind = {})
      : std::runtime_error(message), name_(std::move(name)), field_(std::move(field)), kind_(std::move(kind)) {}

  const std::string& name() const noexcept { return name_; }
  const std::string& field() const noexcept { return field_; }
  const std::string& kind() const noexcept { return kind_; }

 private:
  std::string name_;
  std::string field_;
  std::string kind_;
};

// Raised only where a password opens something and authenticated decryption
// failed; screens test for it to show their own wording.
class WrongPasswordError : public UserError {
 public:
  WrongPasswordError() : UserError("That password is not correct.", {}, "WrongPasswordError") {}
};

}  // namespace quorbit
