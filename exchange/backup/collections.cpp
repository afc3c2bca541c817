/*
 * Registers the collections of a backup and reads their records out of the stores as JSON text.
 * Modules join through add, which checks the key against the collection list; the ordered lookups
 * then walk that list or the import order and skip keys that have not joined. Collection::current
 * takes a store's exported text and cuts it into records, each with its id and stamp.
 */
#include "exchange/backup/collections.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/stores/field_reading.hpp"
#include "exchange/backup/collection_list.hpp"

namespace quorbit::backup {

// Joins the texts into one list and parses it once: two records give [{...},{...}], none gives [].
nlohmann::json toJson(const Records& records) {
  std::string text = "[";
  for (const RecordText& record : records) {
    // Size 1 is the opening bracket alone, so the first record gets no comma.
    if (text.size() > 1) text += ',';
    text += record.text;
  }
  return nlohmann::json::parse(text + "]");
}

std::vector<std::string_view> textsOf(const Records& records) {
  std::vector<std::string_view> texts;
  texts.reserve(records.size());
  for (const RecordText& record : records) texts.emplace_back(record.text);
  return texts;
}

namespace {

// The id and edit stamp of a record as a store wrote it, from its own
// members; the rest is skipped unread.
bool identify(simdjson::ondemand::value& value, RecordText& out) {
  simdjson::ondemand::object object;
  if (value.get_object().get(object)) return false;
  std::string_view updatedAt, createdAt;
  // Runs to the last member even when all three are found: current() takes the position after this
  // loop as the record's end.
  for (auto member : object) {
    simdjson::ondemand::field field;
    std::string_view key, text;
    if (std::move(member).get(field) || stores::detail::unescapedKey(field).get(key)) return false;
    if (key != "id" && key != "updatedAt" && key != "createdAt") continue;
    if (field.value().get_string().get(text)) continue;  // null: no stamp
    if (key == "id")
      out.id = text;
    else
      (key == "updatedAt" ? updatedAt : createdAt) = text;
  }
  // Decided after the loop, since createdAt may come before updatedAt in the text.
  out.stamp = !updatedAt.empty() ? updatedAt : createdAt;
  // A missing, null or empty id fails the record, and current() then throws.
  return !out.id.empty();
}

}  // namespace

Records Collection::current() const {
  Records out;
  stores::StoreBase* holder = store();
  if (!holder) return out;
  // The parser reads from this buffer, so it has to outlive the document and the list.
  const simdjson::padded_string text(holder->exportText(key));
  simdjson::ondemand::parser parser;
  simdjson::ondemand::document document;
  simdjson::ondemand::array list;
  // The store wrote this text itself: a record it cannot read back is a bug,
  // never a reason to leave one out of a snapshot.
  const auto unreadable = [] { return std::runtime_error("A store's records could not be read back."); };
  if (parser.iterate(text).get(document) || document.get_array().get(list)) throw unreadable();
  for (auto element : list) {
    // Each record's text is its stretch of the store's compact list, from
    // its "{" to the "," or "]" after it.
    const char* start = nullptr;
    const char* end = nullptr;
    simdjson::ondemand::value value;
    RecordText record;
    // The order of these calls matters: start is taken before the value is opened, end once
    // identify has consumed it.
    if (document.current_location().get(start) || element.get(value) || !identify(value, record) ||
        document.current_location().get(end))
      throw unreadable();
    record.text.assign(start, end);
    out.push_back(std::move(record));
  }
  return out;
}

void Collections::add(std::string_view key, decltype(Collection::read) read, std::function<stores::StoreBase*()> store,
                      std::vector<std::string> columns, std::vector<stores::ColumnKind> kinds,
                      decltype(Collection::cells) cells) {
  const auto named = std::find_if(kCollectionList.begin(), kCollectionList.end(),
                                  [&](const CollectionName& name) { return name.key == key; });
  if (named == kCollectionList.end()) throw std::logic_error("Not a backup collection: " + std::string(key));
  if (joined_.contains(key)) throw std::logic_error("Collection joined twice: " + std::string(key));
  // Key and label are the list's own views, not the caller's, whose text may be gone after the
  // call.
  joined_.emplace(std::string(key),
                  Collection{named->key, named->label, singularOf(named->label), std::move(read), std::move(store),
                             std::move(columns), std::move(kinds), std::move(cells)});
}

const Collection* Collections::find(std::string_view key) const {
  auto found = joined_.find(key);
  return found == joined_.end() ? nullptr : &found->second;
}

std::vector<const Collection*> Collections::inListOrder() const {
  std::vector<const Collection*> out;
  for (const auto& name : kCollectionList)
    if (const Collection* collection = find(name.key)) out.push_back(collection);
  return out;
}

std::vector<const Collection*> Collections::inImportOrder() const {
  std::vector<const Collection*> out;
  for (auto key : kImportOrder)
    if (const Collection* collection = find(key)) out.push_back(collection);
  return out;
}

std::vector<stores::StoreBase*> Collections::stores() const {
  std::vector<stores::StoreBase*> out;
  // A store holding several collections appears once, at the place of its first one in import
  // order; a store that is still null is left out.
  for (const Collection* collection : inImportOrder())
    if (auto* store = collection->store(); store && std::find(out.begin(), out.end(), store) == out.end())
      out.push_back(store);
  return out;
}

}  // namespace quorbit::backup
