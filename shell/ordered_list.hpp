#pragma once
// Moving one entry of a user-ordered id list (sidebar order, dashboard order).
#include <string>
#include <string_view>
#include <vector>

namespace quorbit::shell {

// Drags `moved` onto `target`: takes it out and inserts it at the target's
// former index. Unchanged when either is missing or they are the same.
std::vector<std::string> moveOnto(std::vector<std::string> list, std::string_view moved, std::string_view target);

// "Move up" (step -1) / "Move down" (step +1): onto the neighbour; unchanged
// at the ends.
std::vector<std::string> moveByStep(std::vector<std::string> list, std::string_view moved, int step);

}  // namespace quorbit::shell
