#pragma once
// The JSON shape of every deadlines view answer (see docs/view-contract.md).
#include "core/views/shape.hpp"

namespace quorbit::deadlines {

const views::Answers& viewShapes();

}  // namespace quorbit::deadlines
