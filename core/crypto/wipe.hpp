#pragma once
// Zeroes memory that held key material or plaintext; never dropped as a dead store.
#include <string.h>

#include <cstddef>

namespace quorbit::crypto {

inline void wipeMemory(void* data, std::size_t size) { explicit_bzero(data, size); }

}  // namespace quorbit::crypto
