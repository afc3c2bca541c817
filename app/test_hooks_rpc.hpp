#pragma once
#include "app/app_context.hpp"
#include "app/router.hpp"

namespace quorbit {

// test.* methods for end-to-end tests; registered only with --test-hooks.
//   test.advanceClock {ms}  moves the core's clock forward, runs the auto-lock
//                           and today checks, returns {nowMs}
//   test.emit {event}       pushes an event to every connected front end
//   test.failStore {table}  fails the load of the store holding the table
void registerTestHooks(Router& router, AppContext& context);

}  // namespace quorbit
