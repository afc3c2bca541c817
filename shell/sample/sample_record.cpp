/*
 * Answers which ids a load added and which of them an undo keeps, and caches each table an undo
 * reads.
 */
#include "shell/sample/sample_record.hpp"

#include <algorithm>

namespace quorbit::sample {

const std::vector<std::string>& SampleRecord::addedTo(std::string_view table) const {
  static const std::vector<std::string> none;
  for (const Added& part : added)
    if (part.table == table) return part.ids;
  return none;
}

bool SampleRecord::wasAdded(std::string_view table, std::string_view id) const {
  const auto& ids = addedTo(table);
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

const json& UndoDraft::current(std::string_view table) {
  auto found = cache_.find(table);
  // Each table is read once, so hooks and undoSample see the same contents. Map nodes do not move,
  // so references handed out earlier stay valid when another table is added.
  if (found == cache_.end()) found = cache_.emplace(std::string(table), current_(table)).first;
  return found->second;
}

bool UndoDraft::kept(std::string_view table, std::string_view id) const {
  auto found = kept_.find(table);
  return found != kept_.end() && found->second.contains(std::string(id));
}

}  // namespace quorbit::sample
