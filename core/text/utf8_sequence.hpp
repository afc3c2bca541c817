#pragma once
// How many bytes the UTF-8 sequence starting with `lead` takes. A stray
// continuation or invalid byte counts as one, so a loop stepping through
// text always moves on.
#include <cstddef>

namespace quorbit::texts {

inline std::size_t utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  return (lead >> 3) == 0x1E ? 4 : 1;
}

}  // namespace quorbit::texts
