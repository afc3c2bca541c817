#pragma once
// The sentence a UserError carries, for tests that check what a user is told:
//   EXPECT_EQ(userErrorOf([&] { store->create(""); }), "Give it a name.");
#include <functional>
#include <string>

#include "core/errors.hpp"

namespace quorbit::testing {

inline std::string userErrorOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const UserError& e) {
    return e.what();
  }
  return "(no error)";
}

}  // namespace quorbit::testing
