#pragma once
// Web addresses as this application opens them: a strict, hand-written
// reading of http(s) addresses only. The host is a plain name (letters,
// digits, "-", "_" and points, no empty label), so nothing that a browser
// would read differently from what the user sees gets through.
#include <optional>
#include <string>
#include <string_view>

namespace quorbit::texts {

struct WebAddress {
  std::string scheme;  // "http" or "https", lower case
  std::string host;    // as written
  std::string port;    // digits, empty when none
  std::string rest;    // path, query and fragment as written, may be empty
};

// The parts of an http(s) address ("HTTPS://Shop.nl:8080/a?b=1"), or nothing
// for any other scheme, credentials, a bad host or port, or a space or
// control character anywhere.
std::optional<WebAddress> parseWebAddress(std::string_view text);

// True when the text starts with "http://" or "https://", in any case.
bool hasWebScheme(std::string_view text);

// True when the text starts like a domain name: a label of letters, digits,
// "_" or "-", then one or more groups of a point and such a label ("shop.nl/bike").
bool startsLikeDomainName(std::string_view text);

}  // namespace quorbit::texts
