// A backup file the user picks: plain, or sealed with a password.
#include "core/errors.hpp"
#include "exchange/backup/backup_reader.hpp"
#include "fuzz/app_under_fuzz.hpp"
#include "fuzz/fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorbit;
  const auto bytes = fuzz::asText(data, size);
  const auto& collections = fuzz::appUnderFuzz().collections();
  try {
    const backup::FileRead file = backup::readBackupFile(bytes, bytes.size(), collections);
    // Only cheap derivations: an input asking for millions of rounds is
    // refused by the reader's limit, not interesting to wait for.
    if (file.needsPassword && file.sealed["kdf"]["iterations"].get<long long>() <= 1000)
      backup::openSealedBackup(file.sealed, "fuzzing password", collections);
  } catch (const UserError&) {
  }
  return 0;
}
