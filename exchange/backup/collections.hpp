#pragma once
// The collections a backup holds, as a registry each module joins when it
// lands, with one line in its bridge file:
//
//   context.collections.join("habits", habits::habitSchema(), store);
//
// An entry knows its key and label (from the collection list), how to
// validate one record from a file (the module's own schema, defaults
// included) and the store that holds it. Collections no module has joined
// are empty in a backup and ignored when reading one.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <simdjson.h>
#include <nlohmann/json.hpp>

#include "core/session/store_registry.hpp"
#include "core/stores/schema.hpp"
#include "core/stores/store_base.hpp"

namespace quorbit::backup {

struct Collection {
  std::string_view key;
  std::string_view label;
  std::string singular;
  // One record from outside: true with the normalised record, or false with
  // the problem (its field names the first failing one).
  std::function<bool(const nlohmann::json& in, nlohmann::json& out, stores::Problem& problem)> validate;
  // The store holding the collection (null before the database is open).
  std::function<stores::StoreBase*()> store;
};

class Collections {
 public:
  template <class T>
  void join(std::string_view key, const stores::Schema<T>& schema, std::function<stores::StoreBase*()> store) {
    auto parser = std::make_shared<simdjson::ondemand::parser>();
    add(
        key,
        [&schema, parser](const nlohmann::json& in, nlohmann::json& out, stores::Problem& problem) {
          T record{};
          if (!schema.parse(*parser, in.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), record,
                            problem))
            return false;
          out = schema.toJson(record);
          return true;
        },
        std::move(store));
  }
  template <class T, class S>
  void join(std::string_view key, const stores::Schema<T>& schema, session::StoreRef<S> store) {
    join(key, schema, std::function<stores::StoreBase*()>([store] { return store.get(); }));
  }

  const Collection* find(std::string_view key) const;
  // Joined collections in the collection list's order, or in import order.
  std::vector<const Collection*> inListOrder() const;
  std::vector<const Collection*> inImportOrder() const;
  // Each store holding a joined collection, once.
  std::vector<stores::StoreBase*> stores() const;

 private:
  void add(std::string_view key, decltype(Collection::validate) validate, std::function<stores::StoreBase*()> store);

  std::map<std::string, Collection, std::less<>> joined_;
};

}  // namespace quorbit::backup
