#pragma once
// The declared shape of every vehicles answer (see docs/view-contract.md).
#include "core/views/shape.hpp"

namespace quorbit::vehicles {

const views::Answers& viewShapes();

}  // namespace quorbit::vehicles
