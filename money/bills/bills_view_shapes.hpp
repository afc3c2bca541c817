#pragma once
// The shapes of the bills screens' answers (see core/views/shape.hpp): the
// build makes their TypeScript types, tests check the answers against them.
#include "core/views/shape.hpp"

namespace quorbit::bills {

// The bill row, shared with the finance overview's answers.
views::Shape billRowShape();
const views::Answers& viewShapes();

}  // namespace quorbit::bills
