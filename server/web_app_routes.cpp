#include "server/web_app_routes.hpp"

#include <httplib.h>

#include "host/content_policy.hpp"
#include "host/packaged_files.hpp"

namespace quorbit::server {
namespace {

// Only the files read at start are ever served, so a ".." segment cannot reach
// the disk; it is refused outright rather than answered with the start page.
bool climbsOutOfWebApp(std::string_view path) {
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    if (segment == ".." || segment.find('\\') != std::string_view::npos) return true;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return false;
}

}  // namespace

bool isApiPath(std::string_view path) { return path == "/api" || path.starts_with("/api/"); }

void serveWebApp(httplib::Server& http, const PackagedFiles& files) {
  http.Get(".*", [&files](const httplib::Request& req, httplib::Response& res) {
    if (isApiPath(req.path) || climbsOutOfWebApp(req.path)) {
      res.status = 404;  // the error handler says it in words
      return;
    }
    const PackagedFile& file = files.resolve(req.path);
    // Hashed bundles never change; everything else is revalidated so a new
    // build (and its offline worker) reaches installed apps.
    res.headers.erase("Cache-Control");
    res.set_header("Cache-Control",
                   file.path.starts_with("/assets/") ? "public, max-age=31536000, immutable" : "no-cache");
    res.set_header("Content-Security-Policy", contentSecurityPolicy(Container::SyncServerWebApp));
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_content(file.body, file.contentType);
  });
}

}  // namespace quorbit::server
