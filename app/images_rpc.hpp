#pragma once
#include "app/router.hpp"

namespace quorbit {

// images.shrink: a picture the person chose, made small in the core (see
// core/images/image_shrinker.hpp) before a form stores it.
void registerImages(Router& router);

}  // namespace quorbit
