#pragma once
// The running core of one process: wires the modules, owns the core thread, and
// takes bridge requests from any transport (desktop IPC, serve mode).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/app_context.hpp"
#include "app/core_loop.hpp"
#include "app/events.hpp"
#include "app/offset_clock.hpp"
#include "app/router.hpp"
#include "app/session_runtime.hpp"
#include "core/session/session.hpp"

namespace quorbit {

struct AppOptions {
  std::filesystem::path dataDir;
  bool testHooks = false;
  // Where the clock starts (tests and --test-now); the system's time without.
  std::optional<std::int64_t> startAtMs = std::nullopt;
};

inline constexpr const char* kProductName = "Quorbit";
inline constexpr const char* kVersion = "0.1.0";

class App {
 public:
  explicit App(AppOptions options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Thread-safe. Runs `request` (bridge JSON text) on the core thread and then
  // calls `reply` with the answer text, also on the core thread.
  void call(std::string request, std::function<void(std::string answer)> reply);
  // Blocks the calling thread (never the core thread) until the answer is ready.
  std::string callAndWait(std::string request);

  EventHub& events() { return events_; }
  CoreLoop& loop() { return loop_; }
  const Router& router() const { return router_; }
  session::Session& session() { return session_; }
  FileInbox& inbox() { return inbox_; }
  // What a backup holds, table by table (the fuzz targets read through it).
  const backup::Collections& collections() const { return collections_; }

 private:
  OffsetClock clock_;
  EventHub events_;
  Router router_;
  session::Session session_;
  SessionRuntime runtime_;
  backup::Collections collections_;
  FileInbox inbox_;
  exports::ExportRegistry exports_;
  // Declared last: its thread stops first, before what its tasks use is gone.
  CoreLoop loop_;
  AppContext context_;
};

// app/modules.cpp: one line per module.
void registerModules(Router& router, AppContext& context);

}  // namespace quorbit
