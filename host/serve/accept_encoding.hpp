#pragma once
// Reading a request's Accept-Encoding header: whether the client takes the
// packaged files as their stored Brotli bytes.
#include <string_view>

namespace quorbit {

// True when the header lists "br" (or "*" without naming "br") with a
// quality above zero: "gzip, deflate, br", "br;q=0.5". "br;q=0" is a refusal.
bool acceptsBrotli(std::string_view acceptEncoding);

}  // namespace quorbit
