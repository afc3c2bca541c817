#pragma once
// The JSON shape of every vision view answer (see docs/view-contract.md).
#include "core/views/shape.hpp"

namespace quorbit::vision {

const views::Answers& viewShapes();

}  // namespace quorbit::vision
