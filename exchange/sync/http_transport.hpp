#pragma once
// The HTTP seam of sync: one request in, one answer out. A request that cannot
// be sent or gets no answer in time throws HttpUnreachable.
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quorbit {

struct HttpRequest {
  std::string method;  // GET, PUT, POST, DELETE
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::optional<std::string> body;
  std::chrono::milliseconds timeout{30000};
  // A longer answer is abandoned with HttpAnswerTooLarge, so a hostile or
  // broken server cannot make the device buffer without end.
  std::size_t maxAnswerBytes = std::size_t{64} << 20;
};

struct HttpResponse {
  long status = 0;
  std::string body;
};

class HttpUnreachable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The browser refused to send the request to a server that is there: it is
// not this web app's origin and allows no other (CORS). Only the browser build
// throws it.
class HttpRefusedByBrowser : public std::runtime_error {
 public:
  HttpRefusedByBrowser() : std::runtime_error("the browser refused the request") {}
};

class HttpAnswerTooLarge : public std::runtime_error {
 public:
  HttpAnswerTooLarge() : std::runtime_error("the answer is larger than allowed") {}
};

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual HttpResponse send(const HttpRequest& request) = 0;
};

// The platform's transport: libcurl natively, the browser's HTTP in the worker.
std::shared_ptr<HttpTransport> makeHttpTransport();

// libcurl, one connection kept open between requests (a sync round sends many
// batches to the same server). Calls are serialised.
class CurlTransport final : public HttpTransport {
 public:
  CurlTransport();
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  HttpResponse send(const HttpRequest& request) override;

 private:
  std::mutex mutex_;
  void* handle_;  // CURL*
};

}  // namespace quorbit
