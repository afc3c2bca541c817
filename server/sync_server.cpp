#include "server/sync_server.hpp"

#include <httplib.h>

#include <system_error>

#include "core/crypto/process_protection.hpp"
#include "exchange/http/guarded_listener.hpp"
#include "host/packaged_files.hpp"
#include "server/auth_guard.hpp"
#include "server/cors_policy.hpp"
#include "server/mirror_store.hpp"
#include "server/pg_item_store.hpp"
#include "server/sqlite_item_store.hpp"
#include "server/sync_api.hpp"
#include "server/web_app_routes.hpp"

namespace quorbit::server {
namespace {

constexpr const char* kJson = "application/json";
// Far above what the devices of a household keep open.
constexpr std::size_t kMaxConnections = 256;

void send(httplib::Response& res, const ApiAnswer& answer) {
  res.status = answer.status;
  res.set_content(answer.json, kJson);
}

std::optional<std::string> param(const httplib::Request& req, const char* name) {
  if (!req.has_param(name)) return std::nullopt;
  return req.get_param_value(name);
}

// Behind a reverse proxy every request comes from the proxy; the address the
// proxy saw is the last one it appended.
std::string clientAddress(const httplib::Request& req, bool trustProxy) {
  if (trustProxy && req.has_header("X-Forwarded-For")) {
    std::string forwarded = req.get_header_value("X-Forwarded-For");
    const auto comma = forwarded.rfind(',');
    if (comma != std::string::npos) forwarded = forwarded.substr(comma + 1);
    const auto first = forwarded.find_first_not_of(' ');
    if (first != std::string::npos) return forwarded.substr(first);
  }
  return req.remote_addr;
}

std::string defaultErrorText(int status) {
  switch (status) {
    case 400: return "The request is not valid.";
    case 404: return "There is nothing at this address on the sync server.";
    case 405: return "That method is not allowed here.";
    case 413: return "The request is too large for the sync server.";
    default: return "The sync server could not handle the request.";
  }
}

std::unique_ptr<httplib::Server> makeHttpServer(const ServerConfig& config) {
  if (config.tlsCertFile.empty()) return std::make_unique<httplib::Server>();
  auto server = std::make_unique<httplib::SSLServer>(config.tlsCertFile.c_str(), config.tlsKeyFile.c_str());
  if (!server->is_valid()) {
    throw ConfigError("Could not load the TLS certificate or key (TLS_CERT_FILE, TLS_KEY_FILE).");
  }
  return server;
}

std::unique_ptr<ItemStore> openItemStore(const ServerConfig& config, const Clock& clock) {
  if (!config.databaseUrl.empty()) {
    return std::make_unique<PgItemStore>(config.databaseUrl, config.databasePoolSize, clock);
  }
  std::error_code ec;
  // The folder holds the wrapped key and every device's sealed rows: owner only.
  std::filesystem::create_directories(config.dataDir, ec);
  if (ec) throw ConfigError("Could not create the data folder " + config.dataDir.string() + ".");
  crypto::restrictToOwner(config.dataDir);
  auto store = std::make_unique<SqliteItemStore>(config.dataDir / "sync.sqlite", clock);
  crypto::restrictDatabaseFiles(config.dataDir / "sync.sqlite");
  return store;
}

std::unique_ptr<PackagedFiles> openWebApp(const std::filesystem::path& dir) {
  if (dir.empty()) return nullptr;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(dir / "index.html", ec)) {
    throw ConfigError("WEB_APP_DIR has no index.html: point it at the folder `make web` writes (build/web).");
  }
  return std::make_unique<PackagedFiles>(PackagedFiles::fromDirectory(dir));
}

}  // namespace

const Clock& SyncServer::systemClock() {
  static const SystemClock clock;
  return clock;
}

SyncServer::SyncServer(ServerConfig config, const Clock& clock) : config_(std::move(config)), clock_(clock) {
  items_ = openItemStore(config_, clock_);
  if (!config_.mirrorDatabaseUrl.empty()) mirror_ = std::make_unique<MirrorStore>(config_.mirrorDatabaseUrl);
  auth_ = std::make_unique<AuthGuard>(config_.token, config_.rateLimit, clock_);
  config_.token.clear();  // only its digest is kept
  api_ = std::make_unique<SyncApi>(*items_, mirror_.get(), config_.limits);
  cors_ = std::make_unique<CorsPolicy>(config_.allowedOrigins);
  webApp_ = openWebApp(config_.webAppDir);
  http_ = makeHttpServer(config_);
  listener_ = std::make_unique<http::GuardedListener>(
      *http_, http::ListenLimits{.maxConnections = kMaxConnections,
                                 .maxPerAddress = config_.trustProxy ? 0 : config_.limits.maxConnectionsPerAddress,
                                 .headerDeadline = config_.limits.headerDeadline});
  installRoutes();
}

SyncServer::~SyncServer() {
  stop();
  listener_.reset();  // before the server it drives
}

void SyncServer::installRoutes() {
  httplib::Server& http = *http_;
  http.set_payload_max_length(config_.limits.maxBodyBytes);
  // A sync round sends many batches in a row; the idle time-out stays short
  // because every open connection holds one of the server's worker threads.
  http.set_keep_alive_max_count(1000);
  // Answers go out as header and body writes; without TCP_NODELAY (inherited
  // by accepted sockets) each answer waits for the client's delayed ACK.
  http.set_tcp_nodelay(true);

  // Runs before the body is read, so a caller without the token cannot make
  // the server read or parse anything; the paths open to anyone take no body.
  listener_->onHeaders([this](const httplib::Request& req, httplib::Response& res) {
    res.set_header("Cache-Control", "no-store");
    if (isApiPath(req.path)) cors_->addHeaders(req, res);
    if (isApiPath(req.path) && cors_->isPreflight(req)) {
      answerPreflight(req, res);
      return httplib::Server::HandlerResponse::Handled;
    }
    if (req.path == "/api/health" || req.path.rfind("/api/", 0) != 0) {
      if (!http::carriesBody(req)) return httplib::Server::HandlerResponse::Unhandled;
      send(res, errorAnswer(413, "This address takes no request body."));
      return httplib::Server::HandlerResponse::Handled;
    }
    const AuthResult result =
        auth_->check(clientAddress(req, config_.trustProxy), req.get_header_value("Authorization"));
    if (result == AuthResult::allowed) return httplib::Server::HandlerResponse::Unhandled;
    if (result == AuthResult::tooMany) {
      answerTooMany(res);
    } else {
      send(res, errorAnswer(401, "The sync token is not correct."));
    }
    res.set_header("Connection", "close");  // the unread body must not be taken for the next request
    return httplib::Server::HandlerResponse::Handled;
  });

  http.Get("/api/health", [this](const httplib::Request&, httplib::Response& res) { send(res, api_->health()); });
  http.Get("/api/vault", [this](const httplib::Request&, httplib::Response& res) { send(res, api_->getVault()); });
  http.Put("/api/vault", [this](const httplib::Request& req, httplib::Response& res) {
    http::GuardedListener::bodyReceived();
    send(res, api_->putVault(req.body));
  });
  http.Post("/api/push", [this](const httplib::Request& req, httplib::Response& res) {
    http::GuardedListener::bodyReceived();
    send(res, api_->push(req.body));
  });
  http.Get("/api/pull", [this](const httplib::Request& req, httplib::Response& res) {
    send(res, api_->pull(param(req, "since"), param(req, "limit")));
  });
  http.Post("/api/mirror", [this](const httplib::Request& req, httplib::Response& res) {
    http::GuardedListener::bodyReceived();
    send(res, api_->mirror(req.body));
  });
  http.Delete("/api/everything", [this](const httplib::Request& req, httplib::Response& res) {
    send(res, api_->eraseEverything(param(req, "confirm")));
  });

  if (webApp_) serveWebApp(http, *webApp_);

  http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty()) res.set_content(errorAnswer(res.status, defaultErrorText(res.status)).json, kJson);
  });
  // Never echo what went wrong inside: it could hold request content.
  http.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    send(res, errorAnswer(500, "The sync server could not handle the request."));
  });
}

void SyncServer::answerPreflight(const httplib::Request& req, httplib::Response& res) {
  // Limited like every other request: an address refused for guessing is
  // refused here too.
  if (auth_->blocked(clientAddress(req, config_.trustProxy))) {
    answerTooMany(res);
    return;
  }
  cors_->answerPreflight(res);
}

void SyncServer::answerTooMany(httplib::Response& res) const {
  res.set_header("Retry-After", std::to_string(config_.rateLimit.windowMs / 1000));
  send(res, errorAnswer(429, "Too many attempts. Wait a minute and try again."));
}

int SyncServer::start() {
  const int port = listener_->bind(config_.bindAddress, config_.port);
  if (port < 0) {
    throw ConfigError("Could not listen on " + config_.bindAddress + ":" + std::to_string(config_.port) +
                      ". Is another program using that port?");
  }
  thread_ = std::thread([this] { listener_->run(); });
  return port;
}

void SyncServer::wait() {
  if (thread_.joinable()) thread_.join();
}

void SyncServer::stop() {
  if (listener_) listener_->stop();
  wait();
}

}  // namespace quorbit::server
