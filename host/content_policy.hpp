#pragma once
// The content security policy sent with every page of both containers.
#include <string>

namespace quorbit {

enum class Container { Desktop, Serve, SyncServerWebApp };

// The desktop window talks to the core over WebKit script messages and loads
// from the quorbit: scheme; the browser tab reaches /ipc/ on its own origin.
// The host injects no scripts of its own, so there are no script hashes to add.
// The web build served by the sync server compiles its WebAssembly core and
// talks only to that server, its own origin.
std::string contentSecurityPolicy(Container container);

inline constexpr const char* kDesktopScheme = "quorbit";
inline constexpr const char* kDesktopOrigin = "quorbit://app";

}  // namespace quorbit
