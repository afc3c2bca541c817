#include "core/crypto/data_key.hpp"

#include <openssl/crypto.h>

#include <algorithm>

namespace quorbit::crypto {

DataKey::DataKey(const std::uint8_t* raw) { std::copy(raw, raw + bytes_.size(), bytes_.begin()); }

DataKey::~DataKey() { OPENSSL_cleanse(bytes_.data(), bytes_.size()); }

}  // namespace quorbit::crypto
