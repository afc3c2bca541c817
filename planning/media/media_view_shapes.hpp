#pragma once
// The JSON shape of every Reading & Media answer (see docs/view-contract.md).
#include "core/views/shape.hpp"

namespace quorbit::media {

const views::Answers& viewShapes();

}  // namespace quorbit::media
