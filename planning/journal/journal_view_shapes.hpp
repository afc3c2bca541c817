#pragma once
// The JSON shape of every journal view answer (see docs/view-contract.md).
#include "core/views/shape.hpp"

namespace quorbit::journal {

const views::Answers& viewShapes();

}  // namespace quorbit::journal
