#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding), as the web platform's
// btoa/atob produce and accept it.
#include <string>
#include <string_view>

#include "core/crypto/bytes.hpp"

namespace quorbit::crypto {

std::string toBase64(ByteView bytes);
// The same, added to `out` (a file's data URL is built without a second copy).
void appendBase64(ByteView bytes, std::string& out);
// Accepts input with or without padding and ignores ASCII whitespace;
// throws std::invalid_argument on any other character or a bad length.
Bytes fromBase64(std::string_view text);

}  // namespace quorbit::crypto
