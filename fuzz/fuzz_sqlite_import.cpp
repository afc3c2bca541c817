// A SQLite file the user picks to import: read on a locked-down copy.
#include "core/errors.hpp"
#include "exchange/export/sqlite_import.hpp"
#include "fuzz/app_under_fuzz.hpp"
#include "fuzz/fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorbit;
  try {
    exports::readSqliteBackup(fuzz::asText(data, size), fuzz::appUnderFuzz().collections());
  } catch (const UserError&) {
  }
  return 0;
}
