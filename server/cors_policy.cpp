#include "server/cors_policy.hpp"

#include <httplib.h>

#include <algorithm>

namespace quorbit::server {

bool isExactOrigin(std::string_view text) {
  std::string_view rest;
  for (std::string_view scheme : {"https://", "http://", "HTTPS://", "HTTP://"}) {
    if (text.starts_with(scheme)) rest = text.substr(scheme.size());
  }
  if (rest.empty() || rest.front() == '.' || rest.front() == ':' || rest.front() == '-') return false;
  // A host name, an IPv4 or bracketed IPv6 address, and a port: no path,
  // query, user or wildcard.
  return std::all_of(rest.begin(), rest.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == ':' || c == '[' || c == ']';
  });
}

bool CorsPolicy::allows(std::string_view origin) const {
  return !origin.empty() && std::find(allowed_.begin(), allowed_.end(), origin) != allowed_.end();
}

void CorsPolicy::addHeaders(const httplib::Request& req, httplib::Response& res) const {
  const std::string origin = req.get_header_value("Origin");
  if (!allows(origin)) return;
  res.set_header("Access-Control-Allow-Origin", origin);
  res.set_header("Vary", "Origin");
}

bool CorsPolicy::isPreflight(const httplib::Request& req) const {
  return req.method == "OPTIONS" && allows(req.get_header_value("Origin"));
}

void CorsPolicy::answerPreflight(httplib::Response& res) const {
  res.status = 204;
  res.set_header("Access-Control-Allow-Methods", "GET, PUT, POST, DELETE");
  // The client also sends Cache-Control and Pragma, so no proxy answers a pull from its cache.
  res.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type, Cache-Control, Pragma");
  res.set_header("Access-Control-Max-Age", "600");
}

}  // namespace quorbit::server
