// The core in a browser: a Web Worker (web/src/core/coreWorker.ts) starts it
// and hands it bridge requests; answers and events go back through the
// worker's platform object. The worker's event loop is the core thread.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "app/app.hpp"
#include "core/db/browser_storage.hpp"

// JavaScript bodies: clang-format would read them as C++.
// clang-format off
EM_JS(void, quorbit_deliver_answer, (int ticket, const char* answer), {
  Module.platform.deliverAnswer(ticket, UTF8ToString(answer));
});
EM_JS(void, quorbit_deliver_event, (const char* event), { Module.platform.deliverEvent(UTF8ToString(event)); });
// clang-format on

namespace {

std::unique_ptr<quorbit::App>& app() {
  static std::unique_ptr<quorbit::App> instance;
  return instance;
}

}  // namespace

extern "C" {

// `dataDir` is where the worker's storage keeps quorapp.sqlite.
EMSCRIPTEN_KEEPALIVE void quorbit_start(const char* dataDir, int testHooks) {
  if (app()) return;
  quorbit::db::useBrowserStorage();
  app() = std::make_unique<quorbit::App>(quorbit::AppOptions{dataDir, testHooks != 0});
  app()->events().subscribe([](const nlohmann::json& event) { quorbit_deliver_event(event.dump().c_str()); });
}

// The answer comes back through deliverAnswer with the same ticket.
EMSCRIPTEN_KEEPALIVE void quorbit_call(int ticket, const char* request) {
  app()->call(request, [ticket](const std::string& answer) { quorbit_deliver_answer(ticket, answer.c_str()); });
}
}
