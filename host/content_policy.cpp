/*
 * Builds the policy as one string: the container decides the connect and script sources, and the
 * other directives are the same for all.
 */
#include "host/content_policy.hpp"

namespace quorbit {

namespace {

std::string connectSourcesOf(Container container) {
  switch (container) {
    // https: stays open for the user's own sync server.
    case Container::Desktop: return "connect-src 'self' quorbit: quorbit://app https:";
    case Container::Serve: return "connect-src 'self' https:";
    case Container::SyncServerWebApp: return "connect-src 'self'";
  }
  // Reached only by a value outside the enum, which gets the narrowest sources.
  return "connect-src 'self'";
}

}  // namespace

std::string contentSecurityPolicy(Container container) {
  const std::string connect = connectSourcesOf(container);
  const std::string script =
      container == Container::SyncServerWebApp ? "script-src 'self' 'wasm-unsafe-eval'; " : "script-src 'self'; ";
  // The connect part carries no semicolon of its own; without the one added after it, worker-src
  // would be read as another connect source.
  return "default-src 'self'; " + script +
         "style-src 'self' 'unsafe-inline'; "
         "img-src 'self' data: blob:; "
         "font-src 'self'; " +
         connect +
         "; "
         "worker-src 'self' blob:; "
         "object-src 'none'; "
         "base-uri 'self'";
}

}  // namespace quorbit
