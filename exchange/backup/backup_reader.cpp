#include "exchange/backup/backup_reader.hpp"

#include <unordered_set>

#include "core/crypto/password_envelope.hpp"
#include "exchange/backup/backup_document.hpp"
#include "exchange/backup/collection_list.hpp"

namespace quorbit::backup {
namespace {

using nlohmann::json;

constexpr int kMaxDepth = 64;
constexpr long long kMaxIterations = 10000000;
constexpr std::string_view kSqliteHeader = "SQLite format 3";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

const char* const kNotJson = "This file isn't a Quorbit backup (it isn't valid JSON).";
const char* const kDamagedSeal = "This encrypted backup is damaged and cannot be opened.";
const char* const kNewer = "This backup was made by a newer version of Quorbit. Update the app first.";

bool isText(const json& object, const char* key) { return object.contains(key) && object[key].is_string(); }
bool hasValue(const json& object, const char* key, const json& value) {
  return object.contains(key) && object[key] == value;
}

bool sealIsWhole(const json& file) {
  if (!file["version"].is_number() || !isText(file, "data")) return false;
  if (!file.contains("kdf") || !file["kdf"].is_object() || !file.contains("cipher") || !file["cipher"].is_object())
    return false;
  const json& kdf = file["kdf"];
  const json& cipher = file["cipher"];
  if (!hasValue(kdf, "name", "PBKDF2") || !hasValue(kdf, "hash", "SHA-256") || !isText(kdf, "salt")) return false;
  if (!kdf.contains("iterations") || !kdf["iterations"].is_number_integer()) return false;
  const auto iterations = kdf["iterations"].get<long long>();
  if (iterations < 1 || iterations > kMaxIterations) return false;
  return hasValue(cipher, "name", "AES-GCM") && hasValue(cipher, "length", 256) && isText(cipher, "iv");
}

bool newerThanKnown(const json& version) {
  return !version.is_number() || version.get<double>() > static_cast<double>(kBackupVersion);
}

// Reads one section: its valid records (the first of each id), the count
// of invalid ones and their sentences while fewer than five are listed.
void readSection(const Collection& collection, const json& section, ParsedBackup& out) {
  Records& records = out.data[std::string(collection.key)];
  std::unordered_set<std::string> ids;
  int skipped = 0;
  std::size_t position = 0;
  for (const json& element : section) {
    ++position;
    json record;
    stores::Problem problem;
    if (!collection.validate(element, record, problem)) {
      ++skipped;
      if (out.problems.size() < kMaxProblems)
        out.problems.push_back(capitalised(collection.label) + " #" + std::to_string(position) + ": " +
                               (problem.field.empty() ? "record" : problem.field) + " is invalid.");
      continue;
    }
    if (ids.insert(record.value("id", "")).second) records.push_back(std::move(record));
  }
  if (skipped > 0) out.skipped[std::string(collection.key)] = skipped;
}

}  // namespace

std::size_t ParsedBackup::recordCount() const {
  std::size_t sum = 0;
  for (const auto& [key, records] : data) sum += records.size();
  return sum;
}

int ParsedBackup::skippedCount() const {
  int sum = 0;
  for (const auto& [key, count] : skipped) sum += count;
  return sum;
}

std::optional<json> parseJsonLimited(std::string_view text) {
  struct TooDeep {};
  try {
    return json::parse(
        text.begin(), text.end(),
        [](int depth, json::parse_event_t, json&) {
          if (depth > kMaxDepth) throw TooDeep{};
          return true;
        },
        true);
  } catch (const TooDeep&) {
    return std::nullopt;
  } catch (const json::exception&) {
    return std::nullopt;
  }
}

FileRead readBackupFile(std::string_view bytes, std::uint64_t size, const Collections& collections) {
  if (size > kMaxBackupBytes) throw BackupFileError("That file is too big to be a Quorbit backup.");
  // The SQLite export's reader joins here once it exists.
  if (bytes.substr(0, kSqliteHeader.size()) == kSqliteHeader)
    throw BackupFileError("This file isn't a SQLite database.");
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
  std::optional<json> file = parseJsonLimited(bytes);
  if (!file) throw BackupFileError(kNotJson);
  FileRead read;
  if (file->is_object() && hasValue(*file, "format", kSealedFormat)) {
    if (!sealIsWhole(*file)) throw BackupFileError(kDamagedSeal);
    if (newerThanKnown((*file)["version"])) throw BackupFileError(kNewer);
    read.needsPassword = true;
    read.sealed = std::move(*file);
    return read;
  }
  read.parsed = validateBackup(*file, collections);
  return read;
}

ParsedBackup openSealedBackup(const json& sealed, std::string_view password, const Collections& collections) {
  if (!sealed.is_object() || !sealIsWhole(sealed)) throw BackupFileError(kDamagedSeal);
  const std::string text = crypto::openTextWithPassword(sealed, password, kSealLabel);
  std::optional<json> document = parseJsonLimited(text);
  if (!document) throw BackupFileError(kNotJson);
  return validateBackup(*document, collections);
}

ParsedBackup validateBackup(const json& document, const Collections& collections) {
  if (!document.is_object() || !hasValue(document, "format", kBackupFormat))
    throw BackupFileError("This file isn't a Quorbit backup.");
  if (!document.contains("version") || newerThanKnown(document["version"])) throw BackupFileError(kNewer);
  if (!document.contains("data") || !document["data"].is_object())
    throw BackupFileError("This backup has no data in it.");
  const json& data = document["data"];
  ParsedBackup out;
  for (const auto& name : kCollectionList) {
    const Collection* collection = collections.find(name.key);
    if (collection) out.data[std::string(name.key)];
    auto section = data.find(name.key);
    if (section == data.end()) continue;
    if (!section->is_array()) {
      out.problems.push_back("The " + std::string(name.label) + " section is not a list and was ignored.");
      continue;
    }
    if (collection) readSection(*collection, *section, out);
  }
  if (document.contains("settings") && !document["settings"].is_null())
    out.settings = settingsFromJson(document["settings"]);
  if (isText(document, "exportedAt")) out.exportedAt = document["exportedAt"].get<std::string>();
  return out;
}

}  // namespace quorbit::backup
