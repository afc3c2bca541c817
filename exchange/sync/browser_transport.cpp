// Sync's HTTP in the browser build: a synchronous XMLHttpRequest, which a
// Web Worker may make. The core loop waits for it as the native sync worker
// thread waits for libcurl; the page stays responsive meanwhile.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

#include "exchange/sync/http_transport.hpp"

// JavaScript bodies: clang-format would read them as C++.
// clang-format off
// Answers "status\n" + body in memory the caller frees; status 0 when
// unreachable, -1 when the browser refused a server that is there.
EM_JS(char*, quorbit_http_send, (const char* method, const char* url, const char* headers, const char* body,
                                 int hasBody, int timeoutMs), {
  const answer = Module.platform.httpSend(UTF8ToString(method), UTF8ToString(url), UTF8ToString(headers),
                                          hasBody ? UTF8ToString(body) : null, timeoutMs);
  const size = lengthBytesUTF8(answer) + 1;
  const out = _malloc(size);
  stringToUTF8(answer, out, size);
  return out;
});
// clang-format on

namespace quorbit {
namespace {

class BrowserTransport final : public HttpTransport {
 public:
  HttpResponse send(const HttpRequest& request) override {
    std::string headers;
    for (const auto& [name, value] : request.headers) headers += name + ": " + value + "\n";
    std::unique_ptr<char, decltype(&std::free)> answer(
        quorbit_http_send(request.method.c_str(), request.url.c_str(), headers.c_str(),
                          request.body ? request.body->c_str() : "", request.body ? 1 : 0,
                          static_cast<int>(request.timeout.count())),
        &std::free);
    const std::string text = answer ? answer.get() : "0\n";
    const std::size_t newline = text.find('\n');
    HttpResponse response;
    response.status = std::strtol(text.c_str(), nullptr, 10);
    if (response.status == -1) throw HttpRefusedByBrowser();
    if (response.status == 0) throw HttpUnreachable("the server could not be reached");
    response.body = newline == std::string::npos ? "" : text.substr(newline + 1);
    if (response.body.size() > request.maxAnswerBytes) throw HttpAnswerTooLarge();
    return response;
  }
};

}  // namespace

std::shared_ptr<HttpTransport> makeHttpTransport() { return std::make_shared<BrowserTransport>(); }

}  // namespace quorbit
