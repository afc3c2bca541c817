#pragma once
// The JSON shape of every career view answer (docs/view-contract.md).
#include "core/views/shape.hpp"

namespace quorbit::career {

const views::Answers& viewShapes();

}  // namespace quorbit::career
