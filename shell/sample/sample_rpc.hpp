#pragma once
#include "app/app_context.hpp"
#include "app/router.hpp"

namespace quorbit {

// sample.load and sample.undo: fills every module with the example
// household, and takes exactly that back out. Joins after every module, so
// every collection is there.
void registerSample(Router& router, AppContext& context);

}  // namespace quorbit
