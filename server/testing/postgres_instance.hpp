#pragma once
// A throwaway PostgreSQL server in a temp folder, listening only on a unix
// socket there. As root it runs as the `postgres` user.
#include <memory>
#include <string>

namespace quorbit::server::testing {

class PostgresInstance {
 public:
  // nullptr when PostgreSQL is not installed or does not start; `whyNot`
  // then says why. `durable` keeps fsync on, as a real server runs.
  static std::unique_ptr<PostgresInstance> start(std::string& whyNot, bool durable = false);
  ~PostgresInstance();

  // A libpq connection URL for the `postgres` database.
  const std::string& url() const { return url_; }
  // Creates an empty database and returns its URL.
  std::string createDatabase();

 private:
  PostgresInstance() = default;
  std::string urlOf(const std::string& database) const;

  std::string dir_;
  std::string binDir_;
  std::string runAs_;
  int port_ = 0;
  std::string url_;
  int databases_ = 0;
};

// One instance for the whole test program, started on first use; nullptr
// (with `whyNot` set) when PostgreSQL cannot run here.
PostgresInstance* sharedPostgres(std::string& whyNot);

// The first column of the first row of `sql` run on `url` ("" when there is
// none); throws std::runtime_error with PostgreSQL's message on failure.
std::string queryValue(const std::string& url, const std::string& sql);

}  // namespace quorbit::server::testing
