#pragma once
// The shapes of the backup screens' answers (see core/views/shape.hpp).
#include "core/views/shape.hpp"

namespace quorbit::backup {

const views::Answers& viewShapes();

}  // namespace quorbit::backup
