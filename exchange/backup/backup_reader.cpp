#include "exchange/backup/backup_reader.hpp"

#include <algorithm>
#include <mutex>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/crypto/password_envelope.hpp"
#include "core/db/parallel_for.hpp"
#include "exchange/backup/backup_document.hpp"
#include "exchange/backup/collection_list.hpp"

namespace quorbit::backup {
namespace {

using nlohmann::json;

constexpr int kMaxDepth = 64;
// The whole file may nest deeper: a record past kMaxDepth is skipped as
// damaged, not the file refused. simdjson checks this without recursing.
constexpr int kMaxFileDepth = 1 << 16;
// A section's records sit three levels down (file, data, section).
constexpr int kMaxRecordDepth = kMaxDepth - 3;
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
  // Each key is looked for first: a const lookup of a missing one is undefined.
  if (!file.contains("version") || !file["version"].is_number() || !isText(file, "data")) return false;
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
bool newerThanKnown(simdjson::dom::element version) {
  double number = 0;
  // The get call returns an error code that is true on failure, so a version written as the text
  // "1" counts as newer, just as 2 does, while 1 passes.
  return version.get_double().get(number) || number > static_cast<double>(kBackupVersion);
}

// A file's JSON, checked whole before anything reads it: valid, and nested
// no deeper than kMaxFileDepth (simdjson checks without recursing, so a
// hostile file nested thousands deep is never parsed recursively).
struct CheckedJson {
  // An owned copy with the padding simdjson needs. The root points into the parser's memory, so
  // the two must live together, and the on-demand pass reads this same text again.
  simdjson::padded_string text;
  simdjson::dom::parser parser;
  simdjson::dom::element root;

  explicit CheckedJson(std::string_view bytes) : text(bytes) {
    if (parser.allocate(text.size(), kMaxFileDepth) || parser.parse(text).get(root)) throw BackupFileError(kNotJson);
  }
  bool hasText(const char* key, std::string_view value) const {
    std::string_view found;
    return !root[key].get_string().get(found) && found == value;
  }
};

// How deep arrays and objects nest in `element` (1 for a flat one, 0 for a
// plain value), walked without recursing.
int depthOf(simdjson::dom::element element) {
  int deepest = 0;
  std::vector<std::pair<simdjson::dom::element, int>> todo{{element, 1}};
  while (!todo.empty()) {
    const auto [at, depth] = todo.back();
    todo.pop_back();
    if (at.is_array()) {
      deepest = std::max(deepest, depth);
      for (simdjson::dom::element child : simdjson::dom::array(at)) todo.emplace_back(child, depth + 1);
    } else if (at.is_object()) {
      deepest = std::max(deepest, depth);
      for (const auto field : simdjson::dom::object(at)) todo.emplace_back(field.value, depth + 1);
    }
  }
  return deepest;
}

// Positions (from 1) of the records of a section nested too deep to read.
std::unordered_set<std::size_t> tooDeepRecords(simdjson::dom::element section) {
  std::unordered_set<std::size_t> out;
  simdjson::dom::array records;
  if (section.get_array().get(records)) return out;
  std::size_t position = 0;
  for (simdjson::dom::element record : records)
    if (++position, depthOf(record) > kMaxRecordDepth) out.insert(position);
  return out;
}

// Each record's text in the file, found in one pass without reading it
// (empty for one that is too deep or no object: it is skipped as damaged).
std::vector<std::string_view> backupRecordTexts(simdjson::ondemand::array& section,
                                                const std::unordered_set<std::size_t>& tooDeep) {
  std::vector<std::string_view> texts;
  std::size_t position = 0;
  for (auto element : section) {
    std::string_view text;
    simdjson::ondemand::value value;
    simdjson::ondemand::object object;
    if (!tooDeep.count(++position) && !element.get(value) && !value.get_object().get(object))
      if (object.raw_json().get(text)) text = {};
    texts.push_back(text);
  }
  return texts;
}

// Reads one section straight into its collection's schema, the records on
// every core (years of them take seconds on one): the valid records (the
// first of each id), the count of invalid ones and their sentences while
// fewer than five are listed, all in the file's order.
void readSection(const Collection& collection, simdjson::ondemand::array& section,
                 const std::unordered_set<std::size_t>& tooDeep, const simdjson::padded_string& file,
                 ParsedBackup& out) {
  const std::vector<std::string_view> texts = backupRecordTexts(section, tooDeep);
  const char* const fileEnd = file.data() + file.size() + simdjson::SIMDJSON_PADDING;
  std::vector<RecordText> read(texts.size());
  std::vector<std::pair<std::size_t, std::string>> failed;  // index and field
  std::mutex failedMutex;
  db::parallelFor(texts.size(), [&](std::size_t begin, std::size_t end) {
    simdjson::ondemand::parser parser;
    for (std::size_t i = begin; i < end; ++i) {
      // A record's text sits inside the padded file, so it is read in place.
      const simdjson::padded_string_view view(texts[i].data(), texts[i].size(),
                                              static_cast<std::size_t>(fileEnd - texts[i].data()));
      simdjson::ondemand::document document;
      simdjson::ondemand::value value;
      stores::Problem problem;
      if (!texts[i].empty() && !parser.iterate(view).get(document) && !document.get_value().get(value) &&
          collection.read(value, read[i], problem))
        continue;
      const std::lock_guard<std::mutex> lock(failedMutex);
      failed.emplace_back(i, std::move(problem.field));
    }
  });
  std::sort(failed.begin(), failed.end());

  Records& records = out.data[std::string(collection.key)];
  std::unordered_set<std::string> ids;
  ids.reserve(read.size());
  auto nextFailure = failed.begin();
  for (std::size_t i = 0; i < read.size(); ++i) {
    if (nextFailure != failed.end() && nextFailure->first == i) {
      if (out.problems.size() < kMaxProblems)
        out.problems.push_back(capitalised(collection.label) + " #" + std::to_string(i + 1) + ": " +
                               (nextFailure->second.empty() ? "record" : nextFailure->second) + " is invalid.");
      ++nextFailure;
      continue;
    }
    // Copied, not moved: the workers' heaps are handed back whole, rather
    // than pinned for as long as the file is kept.
    if (ids.insert(read[i].id).second) records.push_back(read[i]);
    read[i] = {};
  }
  if (!failed.empty()) out.skipped[std::string(collection.key)] = static_cast<int>(failed.size());
}

ParsedBackup readDocument(const CheckedJson& file, const Collections& collections) {
  simdjson::dom::object top;
  if (file.root.get_object().get(top) || !file.hasText("format", kBackupFormat))
    throw BackupFileError("This file isn't a Quorbit backup.");
  simdjson::dom::element version;
  if (top["version"].get(version) || newerThanKnown(version)) throw BackupFileError(kNewer);
  simdjson::dom::object dataObject;
  if (top["data"].get_object().get(dataObject)) throw BackupFileError("This backup has no data in it.");

  ParsedBackup out;
  // A second, on-demand pass over the checked text reads the records.
  simdjson::ondemand::parser reader;
  simdjson::ondemand::document document;
  simdjson::ondemand::object data;
  if (reader.allocate(file.text.size(), kMaxFileDepth) || reader.iterate(file.text).get(document) ||
      document["data"].get_object().get(data))
    throw BackupFileError(kNotJson);
  for (const auto& name : kCollectionList) {
    const Collection* collection = collections.find(name.key);
    if (collection) out.data[std::string(name.key)];
    auto section = data.find_field_unordered(name.key);
    if (section.error() == simdjson::NO_SUCH_FIELD) continue;
    simdjson::ondemand::array list;
    if (section.get_array().get(list)) {
      out.problems.push_back("The " + std::string(name.label) + " section is not a list and was ignored.");
      continue;
    }
    if (collection) readSection(*collection, list, tooDeepRecords(dataObject[name.key]), file.text, out);
  }
  simdjson::dom::element settings;
  // Settings nested deeper than anything they hold are left out, as damaged.
  if (!top["settings"].get(settings) && !settings.is_null() && depthOf(settings) <= kMaxRecordDepth)
    out.settings = settingsFromJson(json::parse(simdjson::to_string(settings)));
  std::string_view exportedAt;
  if (!top["exportedAt"].get_string().get(exportedAt)) out.exportedAt = std::string(exportedAt);
  return out;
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

FileRead readBackupFile(std::string_view bytes, std::uint64_t size, const Collections& collections,
                        const SqliteReader& sqlite) {
  if (size > kMaxBackupBytes) throw BackupFileError("That file is too big to be a Quorbit backup.");
  if (bytes.substr(0, kSqliteHeader.size()) == kSqliteHeader) {
    if (!sqlite) throw BackupFileError("This file isn't a SQLite database.");
    return FileRead{false, sqlite(bytes), nullptr};
  }
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
  const CheckedJson file(bytes);
  FileRead read;
  if (file.hasText("format", kSealedFormat)) {
    // Small apart from its one long text.
    if (depthOf(file.root) > kMaxDepth) throw BackupFileError(kDamagedSeal);
    read.sealed = json::parse(bytes);
    if (!sealIsWhole(read.sealed)) throw BackupFileError(kDamagedSeal);
    if (newerThanKnown(read.sealed["version"])) throw BackupFileError(kNewer);
    read.needsPassword = true;
    return read;
  }
  read.parsed = readDocument(file, collections);
  return read;
}

ParsedBackup openSealedBackup(const json& sealed, std::string_view password, const Collections& collections) {
  // The sealed JSON comes back from the caller, so its form is checked again before the password
  // is used.
  if (!sealed.is_object() || !sealIsWhole(sealed)) throw BackupFileError(kDamagedSeal);
  return validateBackup(crypto::openTextWithPassword(sealed, password, kSealLabel), collections);
}

ParsedBackup validateBackup(std::string_view document, const Collections& collections) {
  return readDocument(CheckedJson(document), collections);
}

}  // namespace quorbit::backup
