#pragma once
// The data-version check that opens every load all: data written by a newer
// version is refused; older data runs the migrations up to the current one.
#include <functional>
#include <map>

#include "core/crypto/data_key.hpp"
#include "core/db/database.hpp"

namespace quorbit::session {

inline constexpr int kCurrentDataVersion = 1;
inline constexpr const char* kDataVersionMetaKey = "dataVersion";

// Keyed by the version a migration leads to; it runs with the data key when
// the stored version is below that number. Empty at version 1.
using Migration = std::function<void(db::Database&, const crypto::DataKeyPtr&)>;
using MigrationTable = std::map<int, Migration>;

const MigrationTable& dataMigrations();

// A missing `dataVersion` counts as 1. Above `current`: UserError "This data
// was saved by a newer version of Quorbit. Please update the app.", nothing
// written. Below: each next version's migration (if any) runs, then that
// version is stored, until `current` is reached.
void checkDataVersion(db::Database& database, const crypto::DataKeyPtr& key,
                      const MigrationTable& migrations = dataMigrations(), int current = kCurrentDataVersion);

}  // namespace quorbit::session
