#pragma once
// Text going into an HTML document the core writes (a printable page): every
// character that could open markup or end an attribute is escaped.
#include <string>
#include <string_view>

namespace quorbit::texts {

// & < > " ' as character references.
std::string escapeHtml(std::string_view text);

}  // namespace quorbit::texts
