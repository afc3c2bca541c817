/*
 * Sends each request through one reused libcurl handle, under a lock because a handle must not be
 * used by two threads at once. Options are set afresh for every request, collectBody gathers the
 * answer straight into the response, and failures become exceptions. An HTTP error status is not a
 * failure here: it is returned for the caller to judge.
 */
#include <curl/curl.h>

#include "exchange/sync/http_transport.hpp"

namespace quorbit {
namespace {

struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

struct AnswerBody {
  std::string& text;
  std::size_t limit;
  bool tooLarge = false;
};

// Runs inside libcurl's C code: nothing may throw out of it. Returning less
// than was given makes libcurl abandon the transfer.
size_t collectBody(char* data, size_t size, size_t count, void* target) noexcept {
  auto& body = *static_cast<AnswerBody*>(target);
  const size_t bytes = size * count;
  // The text never grows past the limit, so the subtraction cannot wrap. With a limit of 100 and
  // 90 bytes held, a chunk of 20 is refused whole.
  if (bytes > body.limit - body.text.size()) {
    body.tooLarge = true;
    return 0;
  }
  try {
    body.text.append(data, bytes);
  } catch (...) {
    body.tooLarge = true;
    return 0;
  }
  return bytes;
}

struct HeaderList {
  curl_slist* list = nullptr;
  ~HeaderList() { curl_slist_free_all(list); }
  void add(const std::string& line) { list = curl_slist_append(list, line.c_str()); }
};

}  // namespace

CurlTransport::CurlTransport() {
  // A function-local static is initialised once even when several threads build transports
  // together, and before the first handle is made.
  static CurlGlobal global;
  handle_ = curl_easy_init();
}

CurlTransport::~CurlTransport() { curl_easy_cleanup(static_cast<CURL*>(handle_)); }

HttpResponse CurlTransport::send(const HttpRequest& request) {
  std::lock_guard lock(mutex_);
  CURL* curl = static_cast<CURL*>(handle_);
  if (curl == nullptr) throw HttpUnreachable("no HTTP client");
  curl_easy_reset(curl);  // keeps the open connection

  HeaderList headers;
  for (const auto& [name, value] : request.headers) headers.add(name + ": " + value);
  headers.add("Expect:");  // no 100-continue round trip before large pushes

  HttpResponse response;
  AnswerBody body{response.body, request.maxAnswerBytes};
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  // A redirect comes back as its 3xx status instead of being followed.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  // Refuses at the start when the server announces too large a size; collectBody covers answers
  // whose size is not known beforehand.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxAnswerBytes));
  if (request.method == "GET") {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  } else {
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  if (request.body) {
    // libcurl does not copy these bytes, so the request's body must stay alive and unchanged until
    // the transfer ends. The same holds for the header list.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
  }
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list);

  const CURLcode code = curl_easy_perform(curl);
  // Checked first because a refusal by collectBody makes libcurl report a write error, which would
  // otherwise pass for an unreachable server.
  if (body.tooLarge || code == CURLE_FILESIZE_EXCEEDED) throw HttpAnswerTooLarge();
  if (code != CURLE_OK) throw HttpUnreachable(curl_easy_strerror(code));
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  return response;
}

}  // namespace quorbit
