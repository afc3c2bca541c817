#pragma once
// Byte buffers used by the key vault. SecureBytes wipes itself when it goes,
// for anything that ever held key material.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/crypto/wipe.hpp"

namespace quorbit::crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView asBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class SecureBytes {
 public:
  explicit SecureBytes(std::size_t size) : bytes_(size) {}
  SecureBytes(const SecureBytes&) = delete;
  SecureBytes& operator=(const SecureBytes&) = delete;
  SecureBytes(SecureBytes&& other) noexcept : bytes_(std::move(other.bytes_)) {}
  ~SecureBytes() { wipe(); }

  void wipe() {
    if (!bytes_.empty()) wipeMemory(bytes_.data(), bytes_.size());
  }
  std::uint8_t* data() { return bytes_.data(); }
  const std::uint8_t* data() const { return bytes_.data(); }
  std::size_t size() const { return bytes_.size(); }
  ByteView view() const { return {bytes_.data(), bytes_.size()}; }

 private:
  Bytes bytes_;
};

}  // namespace quorbit::crypto
