#pragma once
#include "core/views/shape.hpp"

namespace quorbit::travel {

// The declared answer of every travel.* method.
const views::Answers& viewShapes();

}  // namespace quorbit::travel
