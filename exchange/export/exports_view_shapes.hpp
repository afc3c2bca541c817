/*
 * Offers the answer shapes that registerExports declares on the router.
 */
#pragma once
#include "core/views/shape.hpp"

namespace quorbit::exports {

const views::Answers& viewShapes();

}  // namespace quorbit::exports
