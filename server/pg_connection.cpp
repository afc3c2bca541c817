#include "server/pg_connection.hpp"

#include <arpa/inet.h>
#include <libpq-fe.h>

#include <cstring>
#include <stdexcept>

#include "server/item_store.hpp"

namespace quorbit::server {
namespace {

// Fixed type numbers of PostgreSQL's built-in types (pg_type).
constexpr unsigned kBool = 16, kBytea = 17, kInt8 = 20, kText = 25;
constexpr unsigned kBoolArray = 1000, kByteaArray = 1001, kInt8Array = 1016;

void appendInt32(std::string& out, std::int32_t value) {
  const std::uint32_t net = htonl(static_cast<std::uint32_t>(value));
  out.append(reinterpret_cast<const char*>(&net), 4);
}

std::string int8Bytes(std::int64_t value) {
  std::string out;
  appendInt32(out, static_cast<std::int32_t>(static_cast<std::uint64_t>(value) >> 32));
  appendInt32(out, static_cast<std::int32_t>(static_cast<std::uint64_t>(value) & 0xffffffffu));
  return out;
}

std::uint32_t readUint32(const char* p) {
  std::uint32_t net = 0;
  std::memcpy(&net, p, 4);
  return ntohl(net);
}

// The binary array layout: dimensions, null flag, element type, then each
// element as its length (-1 for null) and bytes.
template <typename List, typename ElementBytes>
std::string binaryArray(unsigned elementType, const List& values, ElementBytes elementBytes) {
  std::string out;
  const bool empty = values.empty();
  appendInt32(out, empty ? 0 : 1);
  appendInt32(out, 1);  // may hold nulls
  appendInt32(out, static_cast<std::int32_t>(elementType));
  if (!empty) {
    appendInt32(out, static_cast<std::int32_t>(values.size()));
    appendInt32(out, 1);  // lower bound
  }
  for (const auto& value : values) {
    const std::optional<std::string> bytes = elementBytes(value);
    appendInt32(out, bytes ? static_cast<std::int32_t>(bytes->size()) : -1);
    if (bytes) out += *bytes;
  }
  return out;
}

// SQLSTATE classes that mean the server went away or is not taking work:
// connection exceptions (08) and operator intervention (57: shutdown, restart).
bool connectionTrouble(const PGresult* result) {
  const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
  return state != nullptr && (std::strncmp(state, "08", 2) == 0 || std::strncmp(state, "57P", 3) == 0);
}

}  // namespace

PgParams& PgParams::add(unsigned type, std::string value) {
  types_.push_back(type);
  values_.push_back(std::move(value));
  return *this;
}

PgParams& PgParams::bytea(std::string_view bytes) { return add(kBytea, std::string(bytes)); }

PgParams& PgParams::text(std::string_view utf8) { return add(kText, std::string(utf8)); }

PgParams& PgParams::int8(std::int64_t value) { return add(kInt8, int8Bytes(value)); }

PgParams& PgParams::byteaArray(const std::vector<std::optional<std::string_view>>& values) {
  return add(kByteaArray, binaryArray(kBytea, values, [](const std::optional<std::string_view>& v) {
               return v ? std::optional<std::string>(std::string(*v)) : std::nullopt;
             }));
}

PgParams& PgParams::int8Array(const std::vector<std::int64_t>& values) {
  return add(kInt8Array,
             binaryArray(kInt8, values, [](std::int64_t v) { return std::optional<std::string>(int8Bytes(v)); }));
}

PgParams& PgParams::boolArray(const std::vector<bool>& values) {
  return add(kBoolArray, binaryArray(kBool, values, [](bool v) {
               return std::optional<std::string>(std::string(1, v ? '\1' : '\0'));
             }));
}

std::vector<const char*> PgParams::values() const {
  std::vector<const char*> out;
  for (const std::string& v : values_) out.push_back(v.data());
  return out;
}

std::vector<int> PgParams::lengths() const {
  std::vector<int> out;
  for (const std::string& v : values_) out.push_back(static_cast<int>(v.size()));
  return out;
}

PgResult::~PgResult() { PQclear(result_); }

int PgResult::status() const { return PQresultStatus(result_); }

int PgResult::rows() const { return PQntuples(result_); }

bool PgResult::isNull(int row, int column) const { return PQgetisnull(result_, row, column) != 0; }

std::string PgResult::bytes(int row, int column) const {
  return std::string(PQgetvalue(result_, row, column), static_cast<std::size_t>(PQgetlength(result_, row, column)));
}

std::int64_t PgResult::int8(int row, int column) const {
  const char* p = PQgetvalue(result_, row, column);
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(readUint32(p)) << 32 | readUint32(p + 4));
}

bool PgResult::boolean(int row, int column) const { return PQgetvalue(result_, row, column)[0] != 0; }

PgConnection::PgConnection(const std::string& url) {
  // Keywords before the URL are defaults the URL can override. A server that
  // stops half-way through a push (paused, cut off) holds the other servers'
  // turn until the database ends its session.
  const char* keywords[] = {"connect_timeout", "application_name", "options", "dbname", nullptr};
  const char* values[] = {"10", "quorbit-sync-server", "-c idle_in_transaction_session_timeout=60s", url.c_str(),
                          nullptr};
  conn_ = PQconnectdbParams(keywords, values, 1);
  if (PQstatus(conn_) != CONNECTION_OK) {
    PQfinish(conn_);
    conn_ = nullptr;
    throw StoreUnavailable("Could not connect to the PostgreSQL database of DATABASE_URL.");
  }
  // Notices would go to stderr; the server keeps quiet.
  PQsetNoticeProcessor(
      conn_, [](void*, const char*) {}, nullptr);
}

PgConnection::~PgConnection() { PQfinish(conn_); }

bool PgConnection::broken() const { return lost_ || PQstatus(conn_) != CONNECTION_OK; }

void PgConnection::lose() {
  lost_ = true;
  throw StoreUnavailable("The sync server lost its connection to its database.");
}

void PgConnection::check(const PGresult* result) {
  const ExecStatusType status = PQresultStatus(result);
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
  if (broken() || connectionTrouble(result)) lose();
  std::string message = PQresultErrorMessage(result);
  while (!message.empty() && message.back() == '\n') message.pop_back();
  throw std::runtime_error("PostgreSQL: " + message);
}

std::vector<PgResult> PgConnection::pipeline(const std::vector<PgStatement>& statements) {
  if (PQenterPipelineMode(conn_) != 1) lose();
  for (const PgStatement& s : statements) {
    const std::vector<const char*> values = s.params.values();
    const std::vector<int> lengths = s.params.lengths();
    const std::vector<int> formats(values.size(), 1);
    if (PQsendQueryParams(conn_, s.sql, s.params.count(), s.params.types(), values.data(), lengths.data(),
                          formats.data(), 1) != 1) {
      lose();
    }
  }
  if (PQpipelineSync(conn_) != 1) lose();
  // Every result is read before any is judged, so the connection is left
  // ready for the next pipeline.
  std::vector<PgResult> results;
  for (std::size_t i = 0; i < statements.size(); ++i) {
    PGresult* result = PQgetResult(conn_);
    if (result == nullptr) break;  // lost mid-way
    results.emplace_back(result);
    while (PGresult* end = PQgetResult(conn_)) PQclear(end);  // each statement's results end with a NULL
  }
  const PgResult sync(PQgetResult(conn_));
  if (results.size() != statements.size() || sync.status() != PGRES_PIPELINE_SYNC || PQexitPipelineMode(conn_) != 1) {
    lose();
  }
  for (const PgResult& r : results) check(r.raw());
  return results;
}

PgResult PgConnection::exec(const char* sql, const PgParams& params) {
  return std::move(pipeline({{sql, params}}).front());
}

void PgConnection::script(const char* sql) { check(PgResult(PQexec(conn_, sql)).raw()); }

PgTransaction::~PgTransaction() {
  if (!begun_ || done_ || conn_.broken()) return;
  try {
    conn_.script("ROLLBACK");
  } catch (const std::exception&) {
    conn_.discard();  // nobody should inherit a transaction left open
  }
}

std::vector<PgResult> PgTransaction::run(std::vector<PgStatement> statements) {
  const bool beginning = !begun_;
  if (beginning) statements.insert(statements.begin(), PgStatement{"BEGIN"});
  begun_ = true;
  std::vector<PgResult> results = conn_.pipeline(statements);
  if (beginning) results.erase(results.begin());
  return results;
}

void PgTransaction::script(const char* sql) {
  if (!begun_) run({});
  conn_.script(sql);
}

std::vector<PgResult> PgTransaction::commit(std::vector<PgStatement> statements) {
  statements.push_back({"COMMIT"});
  std::vector<PgResult> results = run(std::move(statements));
  results.pop_back();
  done_ = true;
  return results;
}

}  // namespace quorbit::server
