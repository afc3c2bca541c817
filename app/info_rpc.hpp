#pragma once
#include "app/router.hpp"

namespace quorbit {

// "app.info": the product name and version, shown in the settings footer.
void registerAppInfo(Router& router);

}  // namespace quorbit
