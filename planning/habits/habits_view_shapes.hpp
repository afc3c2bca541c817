#pragma once
// The JSON shape of every habits view answer (see docs/view-contract.md).
#include "core/views/shape.hpp"

namespace quorbit::habits {

const views::Answers& viewShapes();

}  // namespace quorbit::habits
