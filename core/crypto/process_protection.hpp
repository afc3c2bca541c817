#pragma once
// What a store trusted with passwords and records does at start: no core dump
// can carry a password, the data key or a decrypted record to disk, and every
// file it creates (database, write-ahead log, shared memory) is the user's only.
#include <filesystem>

namespace quorbit::crypto {

// umask 077, core dumps off (not dumpable, core size limit 0). Call first in main.
void protectProcess();

// Narrows an existing file to 0600 or folder to 0700, when it belongs to this
// user (a folder someone set up for us on purpose stays as it is otherwise).
// Missing paths and failures are ignored: the data stays usable either way.
void restrictToOwner(const std::filesystem::path& path);
// The same for an SQLite file and its -wal and -shm companions (SQLite gives
// new companions the mode of the main file).
void restrictDatabaseFiles(const std::filesystem::path& file);

}  // namespace quorbit::crypto
