#pragma once
// The JSON shape of every goals view answer (see docs/view-contract.md).
#include "core/views/shape.hpp"

namespace quorbit::goals {

const views::Answers& viewShapes();
// A link picker's options, shared with the modules that reuse the picker.
views::Shape linkPickerShape();
// A labelled route (the area's section tabs, links to goals).
views::Shape linkShape();

}  // namespace quorbit::goals
