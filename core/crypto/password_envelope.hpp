#pragma once
// Whole texts sealed under a password (encrypted backups): a JSON object
// {kdf, cipher, data} that the caller places inside its own outer object.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/crypto/key_vault.hpp"

namespace quorbit::crypto {

// {"kdf": {name, hash, iterations, salt}, "cipher": {name, length, iv}, "data"}
nlohmann::ordered_json sealTextWithPassword(std::string_view text, std::string_view password, std::string_view label,
                                            long long iterations = kDefaultIterations);
// WrongPasswordError when decryption fails (wrong password or label, altered
// data); UserError when the kdf fields are missing or malformed.
std::string openTextWithPassword(const nlohmann::json& envelope, std::string_view password, std::string_view label);
std::string openTextWithPassword(const nlohmann::ordered_json& envelope, std::string_view password,
                                 std::string_view label);

}  // namespace quorbit::crypto
