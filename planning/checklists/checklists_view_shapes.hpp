#pragma once
// The JSON shape of every checklists view answer (see docs/view-contract.md).
#include "core/views/shape.hpp"

namespace quorbit::checklists {

const views::Answers& viewShapes();

}  // namespace quorbit::checklists
