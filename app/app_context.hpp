#pragma once
// What a module's registration gets besides the router: the core loop for
// timers and background results, the event hub, the clock, the data folder
// and the session.
//
// A module that keeps records joins the session's store registry and reaches
// the data key, the database and the formatter through it:
//   auto store = context.session.stores().add<MyStore>([](const session::StoreContext& c) {
//     return std::make_unique<MyStore>(c.database, &c.notifier);
//   });
//   router.add("my.view", [&context, store](const json&) {
//     context.session.requireUnlocked();
//     return myView(*store, context.session.formatter());
//   });
// Store changes reported through StoreContext::notifier reach every page as
// a `changed` event; locking resets every registered store.
#include <filesystem>

#include "app/core_loop.hpp"
#include "app/events.hpp"
#include "app/file_inbox.hpp"
#include "app/offset_clock.hpp"
#include "app/session_runtime.hpp"
#include "core/session/session.hpp"
#include "exchange/backup/collections.hpp"
#include "exchange/export/export_registry.hpp"

namespace quorbit {

struct AppContext {
  CoreLoop& loop;
  EventHub& events;
  OffsetClock& clock;
  // The user's data folder; the session opens quorapp.sqlite inside it.
  std::filesystem::path dataDir;
  // Only `quorbit serve --test-hooks` sets this; it enables the test.* methods.
  bool testHooks = false;
  // Start-up, the lock, the data key, the database, settings and the stores.
  session::Session& session;
  // Auto-lock and the "today" roll-over on the core loop.
  SessionRuntime& runtime;
  // What a backup holds: each module joins with its schema and store.
  backup::Collections& collections;
  // Files the page sends outside the bridge (restore).
  FileInbox& inbox;
  // The CSV exports and calendar sources each module adds.
  exports::ExportRegistry& exports;
};

}  // namespace quorbit
