#pragma once
// Cross-origin access to /api/ for a web build served from another address
// (ALLOWED_ORIGINS): only the exact origins listed, never "*". Any other
// origin gets no CORS header at all, so the browser keeps refusing it.
#include <string>
#include <string_view>
#include <vector>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace quorbit::server {

// "https://app.example.org" or "http://127.0.0.1:8080": a scheme, a host and
// an optional port, nothing after.
bool isExactOrigin(std::string_view text);

class CorsPolicy {
 public:
  explicit CorsPolicy(std::vector<std::string> allowedOrigins) : allowed_(std::move(allowedOrigins)) {}

  bool allows(std::string_view origin) const;
  // Access-Control-Allow-Origin and Vary for a request from a listed origin.
  void addHeaders(const httplib::Request& req, httplib::Response& res) const;
  // An OPTIONS request from a listed origin, which the browser sends before
  // every call that carries the token.
  bool isPreflight(const httplib::Request& req) const;
  // The methods and headers the sync client uses, cached by the browser.
  void answerPreflight(httplib::Response& res) const;

 private:
  std::vector<std::string> allowed_;
};

}  // namespace quorbit::server
