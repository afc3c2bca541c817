#include "app/app.hpp"

#include <future>
#include <utility>

namespace quorbit {

App::App(AppOptions options)
    : context_{loop_, events_, clock_, std::move(options.dataDir), options.testHooks} {
  registerModules(router_, context_);
}

App::~App() { loop_.stop(); }

void App::call(std::string request, std::function<void(std::string)> reply) {
  loop_.post([this, request = std::move(request), reply = std::move(reply)] {
    reply(router_.handleText(request));
  });
}

std::string App::callAndWait(std::string request) {
  auto promise = std::make_shared<std::promise<std::string>>();
  auto answer = promise->get_future();
  call(std::move(request), [promise](std::string text) { promise->set_value(std::move(text)); });
  return answer.get();
}

}  // namespace quorbit
