#include "host/serve/serve_server.hpp"

#include <httplib.h>

#include <chrono>
#include <future>
#include <stdexcept>

#include "core/crypto/wipe.hpp"
#include "exchange/backup/backup_reader.hpp"
#include "exchange/http/guarded_listener.hpp"
#include "host/content_policy.hpp"
#include "host/serve/accept_encoding.hpp"
#include "host/serve/event_stream.hpp"
#include "host/serve/request_guard.hpp"

namespace quorbit {

namespace {

using namespace std::chrono_literals;

constexpr auto kKeepAliveComment = 15s;
constexpr size_t kMaxCallBytes = 64u << 20;  // files travel through calls as base64
// A file for the core (a backup to restore) may be one byte over its limit,
// so the core, not the transport, is the one to refuse it in words.
constexpr size_t kMaxUploadBytes = backup::kMaxBackupBytes + 1;

void refuse(httplib::Response& res, int status, const char* sentence) {
  res.status = status;
  res.set_header("Cache-Control", "no-store");
  res.set_content(sentence, "text/plain; charset=utf-8");
}

// Sends `bytes` as they are. httplib compresses any body set with set_content
// for a client that asks (Brotli at its slowest setting, per request), which
// costs far more than loopback saves; a sized content provider is never
// compressed. `owner` keeps the bytes alive until they are written.
void sendAsIs(httplib::Response& res, std::string_view bytes, const std::string& contentType,
              std::shared_ptr<const void> owner = {}) {
  if (bytes.empty()) {
    res.set_content("", contentType);
    return;
  }
  res.set_content_provider(bytes.size(), contentType,
                           [bytes, owner](size_t offset, size_t length, httplib::DataSink& sink) {
                             return sink.write(bytes.data() + offset, length);
                           });
}

}  // namespace

ServeServer::ServeServer(App& app, const PackagedFiles& files, std::string token)
    : app_(app),
      files_(files),
      token_(std::move(token)),
      server_(std::make_unique<httplib::Server>()),
      // Loopback only: every connection has the same address, so no cap per
      // address; the header deadline frees what a slow client holds.
      listener_(std::make_unique<http::GuardedListener>(
          *server_, http::ListenLimits{.maxConnections = kMaxConnections, .headerDeadline = 5s})) {
  // Calls are checked against their own limit below; an upload may be larger.
  server_->set_payload_max_length(kMaxUploadBytes);
  // A page keeps one connection for all its calls.
  server_->set_keep_alive_max_count(100000);
  // Headers and body go out in separate writes; without this, Nagle and the
  // client's delayed ACK hold every answer back by ~40 ms.
  server_->set_tcp_nodelay(true);
  routes();
}

ServeServer::~ServeServer() {
  stop();
  listener_.reset();  // before the server it drives
}

std::string ServeServer::address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/#token=" + token_; }

int ServeServer::start(int port) {
  port_ = listener_->bind("127.0.0.1", port);
  if (port_ < 0) throw std::runtime_error("cannot listen on the requested port");
  thread_ = std::thread([this] { listener_->run(); });
  return port_;
}

void ServeServer::stop() {
  if (stopping_.exchange(true)) return;
  {
    // Wake every event stream so its worker can return before the pool joins.
    std::lock_guard lock(streamsMutex_);
    for (const auto& stream : streams_) stream->close();
  }
  listener_->stop();
  if (thread_.joinable()) thread_.join();
}

void ServeServer::routes() {
  listener_->onHeaders([this](const httplib::Request& req, httplib::Response& res) {
    const std::string token = req.get_header_value("X-Quorbit-Token");
    const std::string queryToken = req.get_param_value("token");
    const std::string host = req.get_header_value("Host");
    const std::string origin = req.get_header_value("Origin");
    const std::string site = req.get_header_value("Sec-Fetch-Site");
    switch (checkRequest({req.path, host, origin, site, token, queryToken}, token_)) {
      case Verdict::Allow:
        // Only calls and uploads take a body: no other request may hold its
        // connection (and a place among the few there are) while one trickles in.
        if (!http::carriesBody(req) || req.path == "/ipc/rpc" || req.path == "/ipc/upload")
          return httplib::Server::HandlerResponse::Unhandled;
        refuse(res, 413, "This address takes no request body.");
        break;
      case Verdict::WrongHost: refuse(res, 421, "This address is not served here."); break;
      case Verdict::CrossOrigin: refuse(res, 403, "Requests from other sites are refused."); break;
      case Verdict::NoToken: refuse(res, 401, "Open the address that quorbit serve printed."); break;
    }
    return httplib::Server::HandlerResponse::Handled;
  });

  server_->Post("/ipc/rpc", [this](const httplib::Request& req, httplib::Response& res) {
    http::GuardedListener::bodyReceived();
    if (req.body.size() > kMaxCallBytes) {
      refuse(res, 413, "That request is too large.");
      return;
    }
    std::promise<std::string> answer;
    auto ready = answer.get_future();
    app_.call(req.body, [&answer](std::string text) { answer.set_value(std::move(text)); });
    res.set_header("Cache-Control", "no-store");
    auto text = std::make_shared<const std::string>(ready.get());
    if (crypto::mayHoldPassword(req.body)) {
      // The library read the body through a buffer on this thread's stack and
      // keeps the connection's last read in one of its own until the
      // connection ends: wipe the first, end the connection for the second
      // (freed memory is wiped).
      crypto::wipeText(const_cast<std::string&>(req.body));
      crypto::wipeStackBelow();
      http::GuardedListener::endAfterAnswer();
      res.set_header("Connection", "close");
    }
    sendAsIs(res, *text, "application/json", text);
  });

  // The raw bytes of a file the page chose; a bridge method takes them by id.
  server_->Post("/ipc/upload", [this](const httplib::Request& req, httplib::Response& res) {
    http::GuardedListener::bodyReceived();
    res.set_header("Cache-Control", "no-store");
    res.set_content(json{{"id", app_.inbox().put(req.body)}}.dump(), "application/json; charset=utf-8");
  });

  server_->Get("/ipc/events", [this](const httplib::Request&, httplib::Response& res) {
    if (openStreams_.fetch_add(1) >= kMaxEventStreams) {
      openStreams_.fetch_sub(1);
      refuse(res, 503, "Too many open Quorbit windows.");
      return;
    }
    auto stream = std::make_shared<EventStream>();
    {
      std::lock_guard lock(streamsMutex_);
      if (stopping_) stream->close();
      streams_.insert(stream);
    }
    auto subscription = app_.events().subscribe([stream](const json& event) {
      stream->push("data: " + event.dump(-1, ' ', false, json::error_handler_t::replace) + "\n\n");
    });
    // The first chunk opens the stream at once (the page's onopen).
    stream->push("retry: 1000\n\n");
    res.set_header("Cache-Control", "no-store");
    res.set_chunked_content_provider(
        "text/event-stream",
        [stream](size_t, httplib::DataSink& sink) {
          auto chunk = stream->next(kKeepAliveComment);
          if (!chunk) {
            sink.done();
            return true;
          }
          // False when the page has gone; httplib then ends the stream.
          return sink.write(chunk->data(), chunk->size());
        },
        [this, stream, subscription](bool) {
          app_.events().unsubscribe(subscription);
          std::lock_guard lock(streamsMutex_);
          streams_.erase(stream);
          openStreams_.fetch_sub(1);
        });
  });

  server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
    if (req.path.substr(0, 5) == "/ipc/") {
      refuse(res, 404, "There is no such bridge endpoint.");
      return;
    }
    const PackagedFile& file = files_.resolve(req.path);
    // Hashed bundles never change; everything else must be revalidated so a new
    // build (and its offline worker) reaches the page.
    res.set_header("Cache-Control",
                   file.path.substr(0, 8) == "/assets/" ? "public, max-age=31536000, immutable" : "no-cache");
    res.set_header("Content-Security-Policy", contentSecurityPolicy(Container::Serve));
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Vary", "Accept-Encoding");
    if (!file.brotli.empty() && acceptsBrotli(req.get_header_value("Accept-Encoding"))) {
      res.set_header("Content-Encoding", "br");
      sendAsIs(res, file.brotli, file.contentType);
    } else {
      sendAsIs(res, file.body, file.contentType);
    }
  });
}

}  // namespace quorbit
