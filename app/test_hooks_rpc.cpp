#include "app/test_hooks_rpc.hpp"

#include "app/session_runtime.hpp"
#include "core/errors.hpp"

namespace quorbit {

void registerTestHooks(Router& router, AppContext& context) {
  router.add("test.advanceClock", [&context](const json& params) {
    auto ms = params.find("ms");
    if (ms == params.end() || !ms->is_number_integer() || ms->get<long long>() < 0) {
      throw UserError("Give the milliseconds to advance as a whole number of zero or more.", "ms");
    }
    context.clock.advance(ms->get<long long>());
    // What the timers would find at their next tick, found now.
    context.runtime.clockMoved();
    return json{{"nowMs", context.clock.nowMs()}};
  });
  router.add("test.emit", [&context](const json& params) {
    auto event = params.find("event");
    if (event == params.end() || !event->is_object() || !event->contains("event")) {
      throw UserError("Give the event to push.", "event");
    }
    context.events.publish(*event);
    return json::object();
  });
}

}  // namespace quorbit
