#include "exchange/backup/collections.hpp"

#include <algorithm>
#include <stdexcept>

#include "exchange/backup/collection_list.hpp"

namespace quorbit::backup {

void Collections::add(std::string_view key, decltype(Collection::validate) validate,
                      std::function<stores::StoreBase*()> store) {
  const auto named = std::find_if(kCollectionList.begin(), kCollectionList.end(),
                                  [&](const CollectionName& name) { return name.key == key; });
  if (named == kCollectionList.end()) throw std::logic_error("Not a backup collection: " + std::string(key));
  if (joined_.contains(key)) throw std::logic_error("Collection joined twice: " + std::string(key));
  joined_.emplace(std::string(key), Collection{named->key, named->label, singularOf(named->label), std::move(validate),
                                               std::move(store)});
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
  for (const Collection* collection : inImportOrder())
    if (auto* store = collection->store(); store && std::find(out.begin(), out.end(), store) == out.end())
      out.push_back(store);
  return out;
}

}  // namespace quorbit::backup
