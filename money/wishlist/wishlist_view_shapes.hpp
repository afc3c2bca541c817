#pragma once
#include "core/views/shape.hpp"

namespace quorbit::wishlist {

// The declared answers of every wishlist.* method (docs/view-contract.md).
const views::Answers& viewShapes();

}  // namespace quorbit::wishlist
