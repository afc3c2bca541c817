#pragma once
// The shapes of the tasks screens' answers (see core/views/shape.hpp): the
// build makes their TypeScript types, tests check the answers against them.
#include "core/views/shape.hpp"

namespace quorbit::tasks {

const views::Answers& viewShapes();

}  // namespace quorbit::tasks
