#pragma once
// The JSON shape of every business view answer.
#include "core/views/shape.hpp"

namespace quorbit::business {
const views::Answers& viewShapes();
}  // namespace quorbit::business
