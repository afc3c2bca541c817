#include "planning/vision/vision_rpc.hpp"

namespace quorbit {

session::StoreRef<vision::VisionStore> registerVision(Router&, AppContext& context) {
  auto& session = context.session;
  auto store = session.stores().add<vision::VisionStore>([](const session::StoreContext& c) {
    return std::make_unique<vision::VisionStore>(c.database, c.clock, &c.notifier);
  });
  context.collections.join("lifeAreas", vision::lifeAreaSchema(), store);
  // Before sync can start: the seeds' change-log entries are gone by then.
  session.stores().afterLoad([store] { store->seedDefaultAreas(); });
  return store;
}

}  // namespace quorbit
