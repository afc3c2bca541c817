// The core in a browser: a Web Worker (web/src/core/coreWorker.ts) starts it
// and hands it bridge requests; answers and events go back through the
// worker's platform object. The worker's event loop is the core thread.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "app/app.hpp"
#include "core/crypto/base64.hpp"
#include "core/crypto/wipe.hpp"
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

// A chosen file on its way from the page to the file inbox.
std::string& chosenFile() {
  static std::string bytes;
  return bytes;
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

// The salts and rounds of the stored wrapped keys, as
// [{"salt": Base64, "iterations": n}], so the worker can derive a password's
// key with WebCrypto before an unlock; "[]" when there is none or no database.
// The text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* quorbit_key_wraps() {
  static std::string text;
  nlohmann::json wraps = nlohmann::json::array();
  try {
    if (app() && app()->session().databaseOpen())
      for (const auto& wrap : app()->session().storedWraps())
        wraps.push_back({{"salt", quorbit::crypto::toBase64(wrap.salt)}, {"iterations", wrap.iterations}});
  } catch (const std::exception&) {
    // The core's own unlock then reports what is wrong with the stored key.
    wraps = nlohmann::json::array();
  }
  text = wraps.dump();
  return text.c_str();
}

// Room for the `length` bytes of a file the page chose, which the page writes
// straight in (a backup can be 200 MB: no second copy); null when there is
// not that much memory.
EMSCRIPTEN_KEEPALIVE char* quorbit_file_room(int length) {
  try {
    chosenFile().assign(static_cast<std::size_t>(std::max(length, 0)), '\0');
  } catch (const std::bad_alloc&) {
    std::string().swap(chosenFile());
    return nullptr;
  }
  return chosenFile().data();
}

// Hands the bytes written into that room to the file inbox, where a bridge
// method takes them by the id this answers (a backup to restore, a document
// to add). The text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* quorbit_put_file() {
  static std::string id;
  id = app()->inbox().put(std::exchange(chosenFile(), std::string()));
  return id.c_str();
}

// The answer comes back through deliverAnswer with the same ticket.
EMSCRIPTEN_KEEPALIVE void quorbit_call(int ticket, char* request) {
  std::string text(request);
  // The page's copy sits on the module's stack until overwritten; the
  // JavaScript string itself cannot be wiped.
  if (quorbit::crypto::mayHoldPassword(text)) quorbit::crypto::wipeMemory(request, text.size());
  app()->call(std::move(text), [ticket](const std::string& answer) { quorbit_deliver_answer(ticket, answer.c_str()); });
}
}
