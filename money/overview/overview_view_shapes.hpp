#pragma once
// The shapes of the Finance and Budgets pages' answers.
#include "core/views/shape.hpp"

namespace quorbit::overview {

const views::Answers& viewShapes();

}  // namespace quorbit::overview
