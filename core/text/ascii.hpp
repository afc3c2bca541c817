#pragma once
// ASCII classes for parsers of fixed formats, where a locale's idea of a
// digit must not count.

namespace quorbit::texts {

inline bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace quorbit::texts
