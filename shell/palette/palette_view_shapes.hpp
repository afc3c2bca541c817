/*
 * Offers the palette's answer shapes to whoever declares its methods.
 */
#pragma once
#include "core/views/shape.hpp"

namespace quorbit::palette {

const views::Answers& viewShapes();

}  // namespace quorbit::palette
