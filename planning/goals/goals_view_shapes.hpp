#pragma once
// The JSON shape of every goals view answer (see docs/view-contract.md).
#include "core/views/shape.hpp"

namespace quorbit::goals {

const views::Answers& viewShapes();
// A labelled route (the area's section tabs, links to goals).
views::Shape linkShape();

}  // namespace quorbit::goals
