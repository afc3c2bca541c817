#pragma once
// The shapes of the frame's answers: navigation, the Today page and the two
// order editors (see core/views/shape.hpp).
#include "core/views/shape.hpp"

namespace quorbit::shell {

const views::Answers& viewShapes();

}  // namespace quorbit::shell
