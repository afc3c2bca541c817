#pragma once
// A result's excerpt: the text's white space collapsed, whole when short,
// else a window around the first query word found (a third of the window
// before it), found in the folded text and cut from the shown one.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit::palette {

inline constexpr std::size_t kExcerptChars = 70;

// `words` folded, in query order.
std::string excerpt(std::string_view text, const std::vector<std::string>& words, std::size_t length = kExcerptChars);

}  // namespace quorbit::palette
