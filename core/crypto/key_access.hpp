#pragma once
// The only way to the data key's bytes: the vault's own seal, open and wrap
// paths. Not for use outside core/crypto.
#include "core/crypto/aes_gcm.hpp"
#include "core/crypto/bytes.hpp"
#include "core/crypto/data_key.hpp"

namespace quorbit::crypto::detail {

struct KeyAccess {
  static ByteView bytes(const DataKey& key) { return {key.bytes_.data(), key.bytes_.size()}; }
  static const KeyedGcm& cipher(const DataKey& key) { return *key.cipher_; }
  static DataKeyPtr import(const std::uint8_t* raw) { return DataKeyPtr(new DataKey(raw)); }
};

}  // namespace quorbit::crypto::detail
