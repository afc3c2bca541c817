#pragma once
// A throwaway PostgreSQL server in a temp folder, listening only on a unix
// socket there. As root it runs as the `postgres` user.
#include <memory>
#include <string>

namespace quorbit::server::testing {

class PostgresInstance {
 public:
  // nullptr when PostgreSQL is not installed or does not start; `whyNot`
  // then says why.
  static std::unique_ptr<PostgresInstance> start(std::string& whyNot);
  ~PostgresInstance();

  // A libpq connection URL for the `postgres` database.
  const std::string& url() const { return url_; }

 private:
  PostgresInstance() = default;

  std::string dir_;
  std::string binDir_;
  std::string runAs_;
  std::string url_;
};

}  // namespace quorbit::server::testing
