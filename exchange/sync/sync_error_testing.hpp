#pragma once
// Test helper: the SyncError a call throws, or a test failure when it throws none.
#include <gtest/gtest.h>

#include "exchange/sync/sync_error.hpp"

namespace quorbit {

template <typename Call>
SyncError syncErrorOf(Call call) {
  try {
    call();
  } catch (const SyncError& e) {
    return e;
  }
  ADD_FAILURE() << "expected a SyncError";
  return SyncError(SyncErrorKind::server, "none");
}

}  // namespace quorbit
