/*
 * Copies the raw key and keys one cipher from that copy; on destruction the cipher goes before the
 * bytes are wiped.
 */
#include "core/crypto/data_key.hpp"

#include <algorithm>

#include "core/crypto/aes_gcm.hpp"
#include "core/crypto/wipe.hpp"

namespace quorbit::crypto {

DataKey::DataKey(const std::uint8_t* raw) {
  std::copy(raw, raw + bytes_.size(), bytes_.begin());
  cipher_ = std::make_unique<detail::KeyedGcm>(ByteView{bytes_.data(), bytes_.size()});
}

DataKey::~DataKey() {
  cipher_.reset();
  wipeMemory(bytes_.data(), bytes_.size());
}

}  // namespace quorbit::crypto
