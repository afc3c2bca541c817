#pragma once
// The key vault: the data key wrapped under the user's password. Changing the
// password re-wraps the same key, so no record is re-encrypted.
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/crypto/bytes.hpp"
#include "core/crypto/data_key.hpp"

namespace quorbit::crypto {

constexpr long long kDefaultIterations = 600000;
// A record asking for more (a damaged one, or one a hostile sync server made
// up) would keep an unlock busy for hours.
constexpr long long kMaxIterations = 10'000'000;

// Binary form, as kept under the meta keys vaultKey and pendingVaultKey.
struct WrappedKey {
  int v = 1;
  Bytes salt;                                 // 16 bytes
  long long iterations = kDefaultIterations;  // honoured as stored when reading
  Bytes iv;                                   // 12 bytes
  Bytes wrapped;                              // 32 bytes of ciphertext + 16-byte tag
  bool operator==(const WrappedKey&) const = default;
};

struct NewDataKey {
  DataKeyPtr key;
  WrappedKey wrapped;
};

// Draws a fresh data key and wraps it under the password.
NewDataKey createDataKey(std::string_view password, long long iterations = kDefaultIterations);
// Wraps 32 raw key bytes (fresh salt and IV). The caller wipes raw.
WrappedKey wrapKeyBytes(ByteView raw, std::string_view password, long long iterations = kDefaultIterations);
// Throws WrongPasswordError when the wrap does not open.
DataKeyPtr openWrappedKey(const WrappedKey& record, std::string_view password);
// Same data key under a new password; WrongPasswordError for a wrong current one.
WrappedKey rewrap(const WrappedKey& record, std::string_view currentPassword, std::string_view newPassword,
                  long long iterations = kDefaultIterations);

// Text form {v, salt, iterations, iv, wrapped} in that field order, with
// Base64 byte fields; both directions set v to 1.
nlohmann::ordered_json toTextForm(const WrappedKey& record);
// Throws UserError when a field is missing or not Base64.
// UserError "The stored key record is damaged." when a field is missing or
// outside its limits (sizes, 1 to kMaxIterations rounds).
WrappedKey fromTextForm(const nlohmann::json& text);
WrappedKey fromTextForm(const nlohmann::ordered_json& text);

}  // namespace quorbit::crypto
