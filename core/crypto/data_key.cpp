/*
 * Fills a key from 32 readable raw bytes and clears its copy on destruction.
 */
#include "core/crypto/data_key.hpp"

#include <algorithm>

#include "core/crypto/wipe.hpp"

namespace quorbit::crypto {

DataKey::DataKey(const std::uint8_t* raw) { std::copy(raw, raw + bytes_.size(), bytes_.begin()); }

DataKey::~DataKey() { wipeMemory(bytes_.data(), bytes_.size()); }

}  // namespace quorbit::crypto
