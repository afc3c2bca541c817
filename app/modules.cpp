// Which modules this build has. Each module adds one line here.
#include "app/app.hpp"
#include "app/info_rpc.hpp"
#include "app/test_hooks_rpc.hpp"

namespace quorbit {

void registerModules(Router& router, AppContext& context) {
  registerAppInfo(router);

  if (context.testHooks) registerTestHooks(router, context);
}

}  // namespace quorbit
