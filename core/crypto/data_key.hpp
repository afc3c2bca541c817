#pragma once
// The data key: 32 random bytes that seal every record. Only the key vault
// makes one (create, open wrapped key); it never hands its bytes out, and it
// wipes them when it goes. Shared by the session and the stores while unlocked.
#include <array>
#include <cstdint>
#include <memory>

namespace quorbit::crypto {

namespace detail {
struct KeyAccess;
class KeyedGcm;
}  // namespace detail

class DataKey {
 public:
  DataKey(const DataKey&) = delete;
  DataKey& operator=(const DataKey&) = delete;
  ~DataKey();

 private:
  // Copies raw; the caller wipes its own buffer.
  explicit DataKey(const std::uint8_t* raw);
  std::array<std::uint8_t, 32> bytes_;
  // Seals and opens records; keyed once, as unlock opens every record.
  std::unique_ptr<detail::KeyedGcm> cipher_;
  friend struct detail::KeyAccess;
};

using DataKeyPtr = std::shared_ptr<const DataKey>;

}  // namespace quorbit::crypto
