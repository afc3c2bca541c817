#include "app/test_hooks_rpc.hpp"

#include "app/params.hpp"
#include "app/session_runtime.hpp"
#include "core/errors.hpp"

namespace quorbit {

void registerTestHooks(Router& router, AppContext& context) {
  router.add("test.advanceClock", [&context](const json& params) {
    context.clock.advance(Params(params).requiredInteger(
        "ms", 0, texts::kMaxSafeInteger, "Give the milliseconds to advance as a whole number of zero or more."));
    // What the timers would find at their next tick, found now.
    context.runtime.clockMoved();
    return json{{"nowMs", context.clock.nowMs()}};
  });
  router.add("test.emit", [&context](const json& params) {
    const json& event = Params(params).object("event", "Give the event to push.");
    if (!event.contains("event")) throw UserError("Give the event to push.", "event");
    context.events.publish(event);
    return json::object();
  });
  // A load without the data key fails the way a sync pull's reload can; the
  // store keeps the failure until the next unlock, and open pages ask again.
  router.add("test.failStore", [&context](const json& params) {
    const std::string table = Params(params).id("table", "Give the table of a store.");
    stores::StoreBase* store = context.session.stores().storeFor(table);
    if (!store) throw UserError("Give the table of a store.", "table");
    try {
      store->load(nullptr);
    } catch (const std::exception&) {
    }
    context.events.publish(changedEvent({table}));
    return json::object();
  });
}

}  // namespace quorbit
