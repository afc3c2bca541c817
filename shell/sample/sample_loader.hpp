#pragma once
// Loads the sample data into the stores and takes it back out, each in one
// transaction across every store (through each collection's store), so a
// failure leaves the data as it was and the change log records every
// addition and removal like any other change.
#include <cstdint>
#include <string>

#include "core/db/database.hpp"
#include "exchange/backup/collections.hpp"
#include "shell/sample/sample_record.hpp"

namespace quorbit::sample {

struct LoadMoment {
  std::string today;  // in the user's zone
  int weekStartsOn = 1;
  std::int64_t nowMs = 0;
};

struct SampleLoad {
  SampleRecord record;
  std::string summary;
};

SampleLoad loadSample(const backup::Collections& collections, db::Database& database, const LoadMoment& moment);

// Removes what the load added (where the user's records do not use it) and
// puts back the fields it changed.
void undoSample(const backup::Collections& collections, db::Database& database, const SampleRecord& record);

// "Added 13 tasks, 3 lists, … and 4 dreams".
std::string summaryOf(const SampleRecord& record);

}  // namespace quorbit::sample
