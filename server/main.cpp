// quorbit-sync-server: reads its settings from the environment and .env,
// serves until SIGINT or SIGTERM.
#include <csignal>
#include <cstring>
#include <iostream>

#include "core/crypto/process_protection.hpp"
#include "server/sync_server.hpp"

namespace {

constexpr const char* kUsage =
    "Usage: quorbit-sync-server [--env-file FILE]\n"
    "Settings come from the environment, then from FILE (default: .env in the current folder):\n"
    "  SYNC_TOKEN           shared secret, at least 32 characters (required)\n"
    "  PORT                 default 8787\n"
    "  BIND_ADDRESS         default 127.0.0.1\n"
    "  DATA_DIR             default ./quorbit-sync-data (holds sync.sqlite)\n"
    "  DATABASE_URL         postgresql://... to keep everything in PostgreSQL instead,\n"
    "                       shared by several server processes (optional)\n"
    "  DATABASE_POOL_SIZE   connections to it per process, default 8\n"
    "  MIRROR_DATABASE_URL  PostgreSQL URL for the readable copy (optional)\n"
    "  TLS_CERT_FILE, TLS_KEY_FILE  serve HTTPS directly (optional)\n"
    "  TRUST_PROXY          1 when behind a reverse proxy that sets X-Forwarded-For\n"
    "  WEB_APP_DIR          the folder `make web` writes: serves the web app at / (optional)\n"
    "  ALLOWED_ORIGINS      comma-separated origins of a web app served elsewhere that may\n"
    "                       sync from a browser, e.g. https://app.example.org (optional)\n";

}  // namespace

int main(int argc, char** argv) {
  // Comes first, before the settings and the secrets in them are read into memory.
  quorbit::crypto::protectProcess();
  std::filesystem::path envFile = ".env";
  for (int i = 1; i < argc; ++i) {
    // An --env-file without a file after it fails this test and ends in the usage text with exit
    // code 2.
    if (std::strcmp(argv[i], "--env-file") == 0 && i + 1 < argc) {
      envFile = argv[++i];
    } else {
      std::cout << kUsage;
      return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
    }
  }

  // Signals are taken by sigwait below, never by a handler on a server thread.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Threads inherit the signal mask of the thread that starts them, so this must come before the
  // server is created. Otherwise a signal could end the process on a server thread before sigwait
  // sees it.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  // Writing to a connection the client has closed would otherwise kill the process; now the write
  // just fails with an error.
  std::signal(SIGPIPE, SIG_IGN);

  try {
    using namespace quorbit::server;
    const ServerConfig config = loadServerConfig(environmentWithEnvFile(envFile));
    SyncServer server(config);
    // The port comes from start() and not from the settings, so the line below reports what the
    // server returned.
    const int port = server.start();
    // Never the database URL: it may carry a password.
    const std::string storage = server.onPostgres() ? std::string("PostgreSQL of DATABASE_URL")
                                                    : std::filesystem::absolute(config.dataDir).string();
    std::cerr << "quorbit-sync-server listening on " << (server.tls() ? "https://" : "http://") << config.bindAddress
              << ":" << port << " (data: " << storage << ", readable copy: " << (server.mirrorEnabled() ? "on" : "off")
              << ")" << std::endl;
    int received = 0;
    // The main thread waits here while the server works, then stops it in order before the process
    // ends.
    sigwait(&signals, &received);
    server.stop();
    return 0;
  } catch (const std::exception& e) {
    // Bad settings or a failed start end here with one message and exit code 1, after the server,
    // if it was built, has been destroyed.
    std::cerr << "quorbit-sync-server: " << e.what() << std::endl;
    return 1;
  }
}
