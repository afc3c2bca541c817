#pragma once
// Which link addresses the desktop window hands to the system's URI launcher:
// the schemes the note preview keeps (http, https, irc, ircs, mailto, xmpp),
// nothing else, so a page can never make the host start a program.
#include <string_view>

namespace quorbit {

bool opensOutside(std::string_view uri);

}  // namespace quorbit
