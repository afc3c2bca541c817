/*
 * Wires the core together and brings every bridge request onto one thread: call() posts the text
 * to the loop, the router answers it there through the callback, and callAndWait() turns that
 * callback into a future.
 */
#include "app/app.hpp"

#include <future>
#include <utility>

namespace quorbit {

// Members initialise in declaration order, so session_ gets options.dataDir before context_ moves
// it away.
App::App(AppOptions options)
    : clock_(options.startAtMs),
      session_(options.dataDir, clock_),
      runtime_(session_, events_, clock_),
      context_{loop_,        events_, clock_,  std::move(options.dataDir), options.testHooks, session_, runtime_,
               collections_, inbox_,  exports_} {
  registerModules(router_, context_);
  // Start-up runs on the core thread before any request a page sends.
  loop_.post([this] { session_.init(); });
  runtime_.start(loop_);
}

App::~App() {
  // With the loop stopped first, no core task runs while background work is joined.
  loop_.stop();
  runtime_.joinBackgroundWork();
}

void App::call(std::string request, std::function<void(std::string)> reply) {
  loop_.post([this, request = std::move(request), reply = std::move(reply)]() mutable {
    router_.handleTextAsync(request, std::move(reply));
  });
}

std::string App::callAndWait(std::string request) {
  // Shared because std::function needs a copyable callable, and a promise can only be moved.
  auto promise = std::make_shared<std::promise<std::string>>();
  auto answer = promise->get_future();
  call(std::move(request), [promise](std::string text) { promise->set_value(std::move(text)); });
  return answer.get();
}

}  // namespace quorbit
