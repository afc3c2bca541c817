#pragma once
// Goals, dreams and ratings sit in the default life areas, as long as the
// user still has them.
#include <string>
#include <string_view>

#include "planning/vision/life_area.hpp"
#include "shell/sample/sample_draft.hpp"

namespace quorbit::sample {

// The id of the default life area with this name, or null when it is gone.
inline json defaultAreaOf(SampleDraft& draft, std::string_view name) {
  const std::string id = vision::defaultAreaId(name);
  return draft.currentById("lifeAreas", id) ? json(id) : json(nullptr);
}

}  // namespace quorbit::sample
