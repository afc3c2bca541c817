#pragma once
// One libpq connection, spoken in the binary format: every value travels as
// its exact bytes (NUL included) and never as part of the SQL text. Statements
// go out in pipelines: several of them cost one round trip to the database.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace quorbit::server {

// The parameters of one statement, $1, $2, ... in the order they are added.
class PgParams {
 public:
  PgParams& bytea(std::string_view bytes);
  PgParams& text(std::string_view utf8);
  PgParams& int8(std::int64_t value);
  // One-dimensional arrays, for statements that take a whole batch through unnest().
  PgParams& byteaArray(const std::vector<std::optional<std::string_view>>& values);
  PgParams& int8Array(const std::vector<std::int64_t>& values);
  PgParams& boolArray(const std::vector<bool>& values);

  int count() const { return static_cast<int>(values_.size()); }
  const unsigned* types() const { return types_.data(); }
  std::vector<const char*> values() const;
  std::vector<int> lengths() const;

 private:
  PgParams& add(unsigned type, std::string value);

  std::vector<unsigned> types_;
  std::vector<std::string> values_;
};

// The rows of one answer; columns are read in the binary format.
class PgResult {
 public:
  explicit PgResult(PGresult* result) : result_(result) {}
  ~PgResult();
  PgResult(PgResult&& other) noexcept : result_(other.result_) { other.result_ = nullptr; }
  PgResult(const PgResult&) = delete;
  PgResult& operator=(const PgResult&) = delete;
  PgResult& operator=(PgResult&& other) noexcept {
    std::swap(result_, other.result_);
    return *this;
  }

  const PGresult* raw() const { return result_; }
  int status() const;
  int rows() const;
  bool isNull(int row, int column) const;
  std::string bytes(int row, int column) const;  // bytea and text
  std::int64_t int8(int row, int column) const;
  bool boolean(int row, int column) const;

 private:
  PGresult* result_;
};

struct PgStatement {
  const char* sql;
  PgParams params = {};
};

class PgConnection {
 public:
  // Throws StoreUnavailable when the database cannot be reached. The message
  // never holds the URL, which may carry a password.
  explicit PgConnection(const std::string& url);
  ~PgConnection();
  PgConnection(const PgConnection&) = delete;
  PgConnection& operator=(const PgConnection&) = delete;

  // Sends the statements at once and waits once; each runs as if sent alone
  // (in its own snapshot) and after a failure the rest are skipped. Throws
  // StoreUnavailable when the connection is lost, std::runtime_error for any
  // other failure.
  std::vector<PgResult> pipeline(const std::vector<PgStatement>& statements);
  PgResult exec(const char* sql, const PgParams& params = {});
  // Several statements without parameters (schema changes).
  void script(const char* sql);
  // True once the connection is lost; it is then only fit to be closed.
  bool broken() const;
  // Marks it broken, for a connection left in a state nobody should inherit.
  void discard() { lost_ = true; }

 private:
  // Throws unless the statement succeeded.
  void check(const PGresult* result);
  [[noreturn]] void lose();

  PGconn* conn_ = nullptr;
  bool lost_ = false;
};

// A transaction that costs no round trip of its own: BEGIN travels with its
// first statements and COMMIT with its last. Left without commit(), it rolls
// back.
class PgTransaction {
 public:
  explicit PgTransaction(PgConnection& conn) : conn_(conn) {}
  ~PgTransaction();
  PgTransaction(const PgTransaction&) = delete;
  PgTransaction& operator=(const PgTransaction&) = delete;

  std::vector<PgResult> run(std::vector<PgStatement> statements);
  // Several statements without parameters (schema changes).
  void script(const char* sql);
  // Runs the statements, then COMMIT, in one round trip.
  std::vector<PgResult> commit(std::vector<PgStatement> statements = {});

 private:
  PgConnection& conn_;
  bool begun_ = false;
  bool done_ = false;
};

}  // namespace quorbit::server
