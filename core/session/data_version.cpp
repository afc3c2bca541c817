/*
 * Brings stored data up to the current version one step at a time, or refuses it before anything
 * is written. A stored value that is not an integer counts as 1, like a missing one.
 */
#include "core/session/data_version.hpp"

#include "core/errors.hpp"

namespace quorbit::session {

const MigrationTable& dataMigrations() {
  static const MigrationTable table;
  return table;
}

void checkDataVersion(db::Database& database, const crypto::DataKeyPtr& key, const MigrationTable& migrations,
                      int current) {
  int stored = 1;
  if (auto value = database.metaGet(kDataVersionMetaKey); value && value->is_number_integer())
    stored = value->get<int>();
  if (stored > current) throw UserError("This data was saved by a newer version of Quorbit. Please update the app.");
  while (stored < current) {
    const int next = stored + 1;
    if (auto migration = migrations.find(next); migration != migrations.end()) migration->second(database, key);
    // Saved after every step, so when a later migration throws, the next load resumes from here.
    database.metaPut(kDataVersionMetaKey, next);
    stored = next;
  }
}

}  // namespace quorbit::session
