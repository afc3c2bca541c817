#pragma once
// The JSON shape of every notes view answer (see docs/view-contract.md).
#include "core/views/shape.hpp"

namespace quorbit::notes {

const views::Answers& viewShapes();

}  // namespace quorbit::notes
