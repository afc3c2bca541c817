/*
 * Runs a private PostgreSQL server for tests, hands out databases on it and tears it down. The
 * steps in start() build on each other: find the programs, make the folder, give it to the
 * postgres user when root, run initdb, then pg_ctl. A failed step returns early, and the
 * destructor removes the folder if one was made. url_ is filled last, so a non-empty url_ tells
 * the destructor that there is a server to stop first.
 */
#include "server/testing/postgres_instance.hpp"

#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace quorbit::server::testing {
namespace {

namespace fs = std::filesystem;

std::string newestBinDir() {
  std::vector<fs::path> found;
  std::error_code ec;
  // With the error_code overload a missing folder gives no entries instead of an exception, so the
  // result is empty and start() can report it.
  for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", ec)) {
    if (fs::exists(entry.path() / "bin" / "pg_ctl")) found.push_back(entry.path() / "bin");
  }
  if (found.empty()) return {};
  std::sort(found.begin(), found.end());
  return found.back().string();
}

int freePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  // bind() was given port 0, which makes the kernel pick a free one; getsockname() reads that
  // choice back in network byte order.
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

// The folder goes away with the instance, so a failure carries its log's end.
std::string logTail(const std::string& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  return all.size() > 600 ? all.substr(all.size() - 600) : all;
}

}  // namespace

std::unique_ptr<PostgresInstance> PostgresInstance::start(std::string& whyNot, bool durable) {
  std::unique_ptr<PostgresInstance> pg(new PostgresInstance());
  pg->binDir_ = newestBinDir();
  if (pg->binDir_.empty()) {
    whyNot =
        "PostgreSQL is not installed (no /usr/lib/postgresql/*/bin/pg_ctl); install the Debian package postgresql.";
    return nullptr;
  }
  std::string pattern = (fs::temp_directory_path() / "quorbit-pg-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    whyNot = "Could not create a temp folder for PostgreSQL.";
    return nullptr;
  }
  pg->dir_ = pattern;
  if (geteuid() == 0) {
    const passwd* user = getpwnam("postgres");
    if (user == nullptr) {
      whyNot = "PostgreSQL cannot run as root and there is no postgres user.";
      return nullptr;
    }
    // mkdtemp() gives access to the folder's owner only, so without this the postgres user could
    // not create the data folder in it.
    if (chown(pg->dir_.c_str(), user->pw_uid, user->pw_gid) != 0) {
      whyNot = "Could not hand the temp folder to the postgres user.";
      return nullptr;
    }
    pg->runAs_ = "runuser -u postgres -- ";
  }
  const std::string log = pg->dir_ + "/log";
  const std::string data = pg->dir_ + "/data";
  pg->port_ = freePort();
  // Trust authentication and the postgres superuser match urlOf(), whose URL carries that user and
  // no password.
  if (!run(pg->runAs_ + pg->binDir_ + "/initdb -D " + data + " -A trust -U postgres -E UTF8 --no-sync >" + log +
           " 2>&1")) {
    whyNot = "initdb failed: " + logTail(log);
    return nullptr;
  }
  // -w waits until the server takes connections, so url_ works as soon as it is set. The socket's
  // file name contains the port, so -k and -p must agree with the host and port in urlOf().
  if (!run(pg->runAs_ + pg->binDir_ + "/pg_ctl -D " + data + " -l " + pg->dir_ + "/server.log -w -o \"-k " + pg->dir_ +
           " -p " + std::to_string(pg->port_) + " -c listen_addresses=''" + (durable ? "" : " -F") + "\" start >>" +
           log + " 2>&1")) {
    whyNot = "PostgreSQL did not start: " + logTail(log) + logTail(pg->dir_ + "/server.log");
    return nullptr;
  }
  pg->url_ = pg->urlOf("postgres");
  return pg;
}

std::string PostgresInstance::urlOf(const std::string& database) const {
  return "postgresql:///" + database + "?host=" + dir_ + "&port=" + std::to_string(port_) + "&user=postgres";
}

std::string PostgresInstance::createDatabase() {
  const std::string name = std::string("quorbit_test_").append(std::to_string(++databases_));
  queryValue(url_, "CREATE DATABASE " + name);
  return urlOf(name);
}

PostgresInstance* sharedPostgres(std::string& whyNot) {
  static std::string failure;
  // Runs once: after a failure, later calls return nullptr with the same stored reason and do not
  // try again.
  static const std::unique_ptr<PostgresInstance> instance = PostgresInstance::start(failure);
  whyNot = failure;
  return instance.get();
}

std::string queryValue(const std::string& url, const std::string& sql) {
  PGconn* conn = PQconnectdb(url.c_str());
  PGresult* result = PQexec(conn, sql.c_str());
  const ExecStatusType status = PQresultStatus(result);
  std::string value = status == PGRES_TUPLES_OK && PQntuples(result) > 0 ? PQgetvalue(result, 0, 0) : "";
  // Copied before PQfinish() frees the connection that owns the message. A failed connection ends
  // up here too: PQexec() then returns null, whose status is PGRES_FATAL_ERROR.
  const std::string error = PQerrorMessage(conn);
  PQclear(result);
  PQfinish(conn);
  if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) throw std::runtime_error("PostgreSQL: " + error);
  return value;
}

PostgresInstance::~PostgresInstance() {
  if (!url_.empty()) {
    // Immediate mode skips the orderly shutdown, as the data is deleted next anyway.
    run(runAs_ + binDir_ + "/pg_ctl -D " + dir_ + "/data -m immediate stop >/dev/null 2>&1");
  }
  std::error_code ec;
  if (!dir_.empty()) fs::remove_all(dir_, ec);
}

}  // namespace quorbit::server::testing
