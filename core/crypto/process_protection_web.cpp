// The browser build: the worker's memory and the origin's private file system
// are already out of other users' reach, and there are no core dumps.
#include "core/crypto/process_protection.hpp"

namespace quorbit::crypto {

void protectProcess() {}
void restrictToOwner(const std::filesystem::path&) {}
void restrictDatabaseFiles(const std::filesystem::path&) {}

}  // namespace quorbit::crypto
