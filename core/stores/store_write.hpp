#pragma once
// One store's part of a write: the rows to seal and put, the ids to delete,
// and how to put memory back if the transaction fails. A Batch gathers the
// parts of one or more stores and writes them in one transaction.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/crypto/data_key.hpp"
#include "core/db/database.hpp"
#include "core/stores/store_notifier.hpp"

namespace quorbit::stores {

struct StagedWrite {
  std::string_view table;
  std::vector<db::RecordText> records;
  std::vector<std::string> removedIds;
  crypto::DataKeyPtr key;
  StoreNotifier* notifier = nullptr;
  std::function<void()> rollback;  // puts back exactly the records this part touched
};

}  // namespace quorbit::stores
