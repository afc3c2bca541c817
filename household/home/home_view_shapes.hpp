#pragma once
#include "core/views/shape.hpp"

namespace quorbit::home {

// The JSON shape of every home.* answer.
const views::Answers& viewShapes();

}  // namespace quorbit::home
