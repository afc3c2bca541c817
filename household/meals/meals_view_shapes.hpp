#pragma once
// The JSON shape of every meals answer (see docs/view-contract.md).
#include "core/views/shape.hpp"

namespace quorbit::meals {

const views::Answers& viewShapes();

}  // namespace quorbit::meals
