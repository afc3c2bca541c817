/*
 * Registers router methods with which a test moves the core's clock, running the time-driven
 * checks before the answer, or publishes an event of its own.
 */
#include "app/test_hooks_rpc.hpp"

#include "app/params.hpp"
#include "app/session_runtime.hpp"
#include "core/errors.hpp"

namespace quorbit {

void registerTestHooks(Router& router, AppContext& context) {
  router.add("test.advanceClock", [&context](const json& params) {
    // Negative values are refused, so this cannot turn the clock back.
    context.clock.advance(Params(params).requiredInteger(
        "ms", 0, texts::kMaxSafeInteger, "Give the milliseconds to advance as a whole number of zero or more."));
    // What the timers would find at their next tick, found now.
    context.runtime.clockMoved();
    return json{{"nowMs", context.clock.nowMs()}};
  });
  router.add("test.emit", [&context](const json& params) {
    const json& event = Params(params).object("event", "Give the event to push.");
    // An object without an `event` key is refused before anything is published.
    if (!event.contains("event")) throw UserError("Give the event to push.", "event");
    context.events.publish(event);
    return json::object();
  });
}

}  // namespace quorbit
