#pragma once
// One libpq connection, spoken in the binary format: every value travels as
// its exact bytes (NUL included) and never as part of the SQL text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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
  PgResult& operator=(PgResult&&) = delete;

  int rows() const;
  bool isNull(int row, int column) const;
  std::string bytes(int row, int column) const;  // bytea and text
  std::int64_t int8(int row, int column) const;
  bool boolean(int row, int column) const;

 private:
  PGresult* result_;
};

class PgConnection {
 public:
  // Throws StoreUnavailable when the database cannot be reached. The message
  // never holds the URL, which may carry a password.
  explicit PgConnection(const std::string& url);
  ~PgConnection();
  PgConnection(const PgConnection&) = delete;
  PgConnection& operator=(const PgConnection&) = delete;

  // Throws StoreUnavailable when the connection is lost, std::runtime_error
  // for any other failure.
  PgResult exec(const char* sql, const PgParams& params = {});
  // Several statements without parameters (schema changes).
  void script(const char* sql);
  // True once the connection is lost; it is then only fit to be closed.
  bool broken() const;
  // Marks it broken, for a connection left in a state nobody should inherit.
  void discard() { lost_ = true; }

 private:
  PgResult checked(PGresult* result);

  PGconn* conn_ = nullptr;
  bool lost_ = false;
};

}  // namespace quorbit::server
