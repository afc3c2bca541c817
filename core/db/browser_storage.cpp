// An SQLite VFS over the worker's files (web/src/core/storage.ts): each call
// is synchronous, and xSync flushes the access handle, so a transaction the
// core reports committed is on the device. One thread, one process: locks
// are the Web Lock the worker holds for the whole origin.
#include "core/db/browser_storage.hpp"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>

// JavaScript bodies: clang-format would read them as C++.
// clang-format off
// File calls answer -1 on failure.
EM_JS(int, quorbit_file_open, (const char* path, int create), {
  return Module.platform.files.open(UTF8ToString(path), create !== 0);
});
EM_JS(void, quorbit_file_close, (int file), { Module.platform.files.close(file); });
// Offsets and sizes cross as doubles, which hold whole numbers exactly up to 2^53, far beyond a
// 32-bit int. `subarray` is a view of the program's memory, so the bytes land straight in SQLite's
// buffer.
EM_JS(double, quorbit_file_read, (int file, void* out, int size, double offset), {
  return Module.platform.files.read(file, HEAPU8.subarray(out, out + size), offset);
});
EM_JS(double, quorbit_file_write, (int file, const void* data, int size, double offset), {
  return Module.platform.files.write(file, HEAPU8.subarray(data, data + size), offset);
});
// Zero means success here and in the flush and delete calls; the wrappers below turn anything else
// into an SQLite error.
EM_JS(int, quorbit_file_truncate, (int file, double size), { return Module.platform.files.truncate(file, size); });
EM_JS(int, quorbit_file_flush, (int file), { return Module.platform.files.flush(file); });
EM_JS(double, quorbit_file_size, (int file), { return Module.platform.files.size(file); });
EM_JS(int, quorbit_file_delete, (const char* path), { return Module.platform.files.remove(UTF8ToString(path)); });
EM_JS(int, quorbit_file_exists, (const char* path), { return Module.platform.files.exists(UTF8ToString(path)); });
// clang-format on

namespace quorbit::db {
namespace {

// SQLite allocates this struct by the size given in the VFS and knows it only as `sqlite3_file`.
// `base` must stay the first member for the casts to hold.
struct BrowserFile {
  sqlite3_file base;
  int id;
};

int fileId(sqlite3_file* file) { return reinterpret_cast<BrowserFile*>(file)->id; }

int closeFile(sqlite3_file* file) {
  quorbit_file_close(fileId(file));
  return SQLITE_OK;
}

// A negative count is an error. A count below `size` means the file ended early, which SQLite
// tells apart from a failed read.
int readFile(sqlite3_file* file, void* out, int size, sqlite3_int64 offset) {
  const double got = quorbit_file_read(fileId(file), out, size, static_cast<double>(offset));
  if (got < 0) return SQLITE_IOERR_READ;
  if (got < size) {
    // SQLite expects the missing tail zeroed on a short read.
    std::memset(static_cast<char*>(out) + static_cast<int>(got), 0, static_cast<std::size_t>(size - got));
    return SQLITE_IOERR_SHORT_READ;
  }
  return SQLITE_OK;
}

// Only a full write counts as success, so a partial one is reported as an error too.
int writeFile(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
  return quorbit_file_write(fileId(file), data, size, static_cast<double>(offset)) == size ? SQLITE_OK
                                                                                           : SQLITE_IOERR_WRITE;
}

int truncateFile(sqlite3_file* file, sqlite3_int64 size) {
  return quorbit_file_truncate(fileId(file), static_cast<double>(size)) == 0 ? SQLITE_OK : SQLITE_IOERR_TRUNCATE;
}

// The sync level SQLite asks for is ignored: each request does the same flush.
int syncFile(sqlite3_file* file, int) { return quorbit_file_flush(fileId(file)) == 0 ? SQLITE_OK : SQLITE_IOERR_FSYNC; }

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
  const double bytes = quorbit_file_size(fileId(file));
  if (bytes < 0) return SQLITE_IOERR_FSTAT;
  *size = static_cast<sqlite3_int64>(bytes);
  return SQLITE_OK;
}

// Serves as both lock and unlock in the method table.
int lockFile(sqlite3_file*, int) { return SQLITE_OK; }
// Reports that no other connection holds a reserved lock.
int checkReservedLock(sqlite3_file*, int* reserved) {
  *reserved = 0;
  return SQLITE_OK;
}
// Tells SQLite that the request is not handled here, so it falls back to its default behaviour.
int fileControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int sectorSize(sqlite3_file*) { return 4096; }
// Promises nothing about atomic or ordered writes, so SQLite keeps all its own journal
// precautions.
int deviceCharacteristics(sqlite3_file*) { return 0; }

// Filled by position, so the order must match SQLite's struct. Version 1 has no shared memory
// methods, without which SQLite can use a write-ahead log only in exclusive locking mode.
const sqlite3_io_methods kFileMethods = {
    1,        closeFile,         readFile,    writeFile,  truncateFile,          syncFile, fileSize, lockFile,
    lockFile, checkReservedLock, fileControl, sectorSize, deviceCharacteristics,
};

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  // A nameless file is SQLite's own scratch space: memory is the right place.
  const int id = quorbit_file_open(name ? name : "", (flags & SQLITE_OPEN_CREATE) != 0 ? 1 : 0);
  // SQLite calls the close method even after a failed open if this pointer is set, so it stays
  // null until the id is valid.
  file->pMethods = nullptr;
  if (id < 0) return SQLITE_CANTOPEN;
  reinterpret_cast<BrowserFile*>(file)->id = id;
  file->pMethods = &kFileMethods;
  // SQLite may pass null when it does not need the flags back.
  if (outFlags) *outFlags = flags;
  return SQLITE_OK;
}

int deleteFile(sqlite3_vfs*, const char* name, int) {
  return quorbit_file_delete(name) == 0 ? SQLITE_OK : SQLITE_IOERR_DELETE;
}

// The kind of access asked about is ignored; existence answers them all.
int accessFile(sqlite3_vfs*, const char* name, int, int* result) {
  *result = quorbit_file_exists(name);
  return SQLITE_OK;
}

// Names are used as given, with no folder to resolve against. `sqlite3_snprintf` ends the text
// within `size`.
int fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  sqlite3_snprintf(size, out, "%s", name);
  return SQLITE_OK;
}

int randomness(sqlite3_vfs*, int size, char* out) {
  getentropy(out, static_cast<std::size_t>(size > 256 ? 256 : size));
  return size;
}

int sleepFor(sqlite3_vfs*, int microseconds) { return microseconds; }

int currentTime(sqlite3_vfs*, sqlite3_int64* julianMs) {
  // The Unix epoch is Julian day 2440587.5; times 86400000 ms a day that is this number.
  constexpr sqlite3_int64 kUnixEpochInJulianMs = 210866760000000LL;
  *julianMs = static_cast<sqlite3_int64>(emscripten_date_now()) + kUnixEpochInJulianMs;
  return SQLITE_OK;
}

// The same clock as a fraction of days, for callers of the older method.
int currentTimeDouble(sqlite3_vfs* vfs, double* julianDays) {
  sqlite3_int64 ms = 0;
  currentTime(vfs, &ms);
  *julianDays = static_cast<double>(ms) / 86400000.0;
  return SQLITE_OK;
}

int lastError(sqlite3_vfs*, int, char*) { return 0; }

// Version 2 is what makes SQLite look at the last entry, the integer clock. The four nulls in a
// row are the hooks for loading extensions. Not const, because SQLite links registered systems
// together through the struct itself.
sqlite3_vfs browserVfs = {
    2,
    sizeof(BrowserFile),
    1024,
    nullptr,
    "quorbit-browser",
    nullptr,
    openFile,
    deleteFile,
    accessFile,
    fullPathname,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    randomness,
    sleepFor,
    currentTimeDouble,
    lastError,
    currentTime,
};

}  // namespace

// The 1 makes this the default, so connections that name no VFS use it; call it before opening
// them. SQLite keeps the pointer, which is why the struct is static.
void useBrowserStorage() { sqlite3_vfs_register(&browserVfs, 1); }

}  // namespace quorbit::db
