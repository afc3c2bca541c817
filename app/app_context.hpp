#pragma once
// What a module's registration gets besides the router: the core loop for
// timers and background results, the event hub, the clock and the data folder.
#include <filesystem>

#include "app/core_loop.hpp"
#include "app/events.hpp"
#include "app/offset_clock.hpp"

namespace quorbit {

struct AppContext {
  CoreLoop& loop;
  EventHub& events;
  OffsetClock& clock;
  // The user's data folder; the session opens quorapp.sqlite inside it.
  std::filesystem::path dataDir;
  // Only `quorbit serve --test-hooks` sets this; it enables the test.* methods.
  bool testHooks = false;
  // The session (data key, database, stores) joins here once it exists; every
  // module that reads or writes records receives it through this context.
};

}  // namespace quorbit
