/*
 * Builds one policy string for both containers; they differ only in connect-src, where the desktop
 * also lists its own scheme and origin. Each directive ends in a semicolon, so the connect part
 * can be spliced in whole.
 */
#include "host/content_policy.hpp"

namespace quorbit {

std::string contentSecurityPolicy(Container container) {
  // https: stays open for the user's own sync server.
  const std::string connect = container == Container::Desktop ? "connect-src 'self' quorbit: quorbit://app https:"
                                                              : "connect-src 'self' https:";
  return "default-src 'self'; "
         "script-src 'self'; "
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
