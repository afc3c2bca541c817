// One record as outside input, read by every table's schema in turn (a
// backup holding it in each of its sections).
#include <string>

#include "exchange/backup/backup_reader.hpp"
#include "exchange/backup/collection_list.hpp"
#include "fuzz/app_under_fuzz.hpp"
#include "fuzz/fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorbit;
  const auto record = fuzz::asText(data, size);
  std::string document = R"({"format":"quorbit-backup","version":1,"data":{)";
  bool first = true;
  for (const auto& name : backup::kCollectionList) {
    if (!first) document += ',';
    first = false;
    document.append("\"").append(name.key).append("\":[").append(record).append("]");
  }
  document += "}}";
  try {
    backup::readBackupFile(document, document.size(), fuzz::appUnderFuzz().collections());
  } catch (const backup::BackupFileError&) {
  }
  return 0;
}
