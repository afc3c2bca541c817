#pragma once
#include "core/views/shape.hpp"

namespace quorbit::vault {

// The declared answers of every vault.* method (docs/view-contract.md).
const views::Answers& viewShapes();

}  // namespace quorbit::vault
