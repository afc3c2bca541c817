/*
 * Answers app.info with the name and version constants, whatever params come.
 */
#include "app/info_rpc.hpp"

#include "app/app.hpp"

namespace quorbit {

void registerAppInfo(Router& router) {
  router.add("app.info", [](const json&) { return json{{"name", kProductName}, {"version", kVersion}}; });
}

}  // namespace quorbit
