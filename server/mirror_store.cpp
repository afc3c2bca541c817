#include "server/mirror_store.hpp"

#include <libpq-fe.h>

#include <map>
#include <stdexcept>
#include <utility>

namespace quorbit::server {
namespace {

constexpr const char* kMirrorSchema = R"sql(
  CREATE TABLE IF NOT EXISTS quorbit_mirror (
    tbl TEXT NOT NULL,
    id TEXT NOT NULL,
    data JSONB NOT NULL,
    updated_at TIMESTAMPTZ NOT NULL DEFAULT now(),
    PRIMARY KEY (tbl, id)
  ))sql";

// The whole batch travels as one parameter, so no record text becomes part of the SQL. The
// conflict rule relies on the table's primary key.
constexpr const char* kUpsert = R"sql(
  INSERT INTO quorbit_mirror (tbl, id, data)
  SELECT e->>'table', e->>'id', e->'data' FROM jsonb_array_elements($1::jsonb) AS e
  ON CONFLICT (tbl, id) DO UPDATE SET data = EXCLUDED.data, updated_at = now())sql";

constexpr const char* kDelete = R"sql(
  DELETE FROM quorbit_mirror AS m USING jsonb_array_elements($1::jsonb) AS e
  WHERE m.tbl = e->>'table' AND m.id = e->>'id')sql";

PGconn* pg(void* conn) { return static_cast<PGconn*>(conn); }

// JSONB cannot hold U+0000, and one such text would fail the whole batch:
// it is stored as the six characters \u0000 instead.
void escapeNul(nlohmann::json& value) {
  const auto escaped = [](std::string text) {
    for (std::size_t at = 0; (at = text.find('\0', at)) != std::string::npos; at += 6) text.replace(at, 1, "\\u0000");
    return text;
  };
  if (value.is_string()) {
    auto& text = value.get_ref<std::string&>();
    if (text.find('\0') != std::string::npos) text = escaped(std::move(text));
  } else if (value.is_array()) {
    for (auto& item : value) escapeNul(item);
  } else if (value.is_object()) {
    nlohmann::json copy = nlohmann::json::object();
    for (auto& [key, item] : value.items()) {
      escapeNul(item);
      copy[escaped(key)] = std::move(item);
    }
    value = std::move(copy);
  }
}

// One upsert statement cannot touch a row twice: keep the last entry per key.
std::string upsertsJson(const MirrorBatch& batch) {
  std::map<std::pair<std::string, std::string>, const MirrorEntry*> last;
  std::vector<const MirrorEntry*> ordered;
  for (const MirrorEntry& e : batch.upserts) {
    auto [it, fresh] = last.try_emplace({e.table, e.id}, &e);
    if (fresh) ordered.push_back(&e);
    it->second = &e;
  }
  nlohmann::json list = nlohmann::json::array();
  for (const MirrorEntry* first : ordered) {
    const MirrorEntry* e = last.at({first->table, first->id});
    nlohmann::json entry{{"table", e->table}, {"id", e->id}, {"data", e->data}};
    escapeNul(entry);
    list.push_back(std::move(entry));
  }
  return list.dump();
}

std::string deletesJson(const MirrorBatch& batch) {
  nlohmann::json list = nlohmann::json::array();
  for (const MirrorDeletion& d : batch.deletes) list.push_back({{"table", d.table}, {"id", d.id}});
  return list.dump();
}

}  // namespace

MirrorStore::MirrorStore(std::string connectionUrl) : url_(std::move(connectionUrl)) {
  std::lock_guard lock(mutex_);
  connect();
  exec(kMirrorSchema);
}

MirrorStore::~MirrorStore() { PQfinish(pg(conn_)); }

void MirrorStore::connect() {
  PQfinish(pg(conn_));
  conn_ = PQconnectdb(url_.c_str());
  if (PQstatus(pg(conn_)) != CONNECTION_OK) {
    // Freed here: a constructor that throws never runs the destructor.
    PQfinish(pg(conn_));
    conn_ = nullptr;
    throw std::runtime_error("Could not connect to the PostgreSQL database of MIRROR_DATABASE_URL.");
  }
  // Notices would go to stderr; the readable copy keeps quiet.
  PQsetNoticeProcessor(
      pg(conn_), [](void*, const char*) {}, nullptr);
}

void MirrorStore::exec(const char* sql, const std::string* jsonParam) {
  const char* values[1] = {jsonParam ? jsonParam->c_str() : nullptr};
  PGresult* result =
      jsonParam ? PQexecParams(pg(conn_), sql, 1, nullptr, values, nullptr, nullptr, 0) : PQexec(pg(conn_), sql);
  // The status is read before PQclear frees the result.
  const ExecStatusType status = PQresultStatus(result);
  PQclear(result);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    throw std::runtime_error("The readable copy could not be updated.");
  }
}

// A dropped connection (database restarted) is opened again once per call.
template <typename Work>
void MirrorStore::withConnection(Work work) {
  std::lock_guard lock(mutex_);
  if (PQstatus(pg(conn_)) != CONNECTION_OK) connect();
  try {
    work();
  } catch (const std::runtime_error&) {
    // The connection still works, so the statement itself failed. Rolling back keeps the next call
    // from starting inside an aborted transaction.
    if (PQstatus(pg(conn_)) == CONNECTION_OK) {
      exec("ROLLBACK");
      throw;
    }
    connect();
    // The work starts over from BEGIN, since the database drops an unfinished transaction with its
    // connection. Repeating a batch ends in the same rows. A second failure goes to the caller.
    work();
  }
}

void MirrorStore::apply(const MirrorBatch& batch) {
  const std::string upserts = upsertsJson(batch);
  const std::string deletes = deletesJson(batch);
  withConnection([&] {
    exec("BEGIN");
    // The order matters: the old rows go before the new ones arrive, and a key in both lists ends
    // up deleted.
    if (batch.replaceAll) exec("DELETE FROM quorbit_mirror");
    if (!batch.upserts.empty()) exec(kUpsert, &upserts);
    if (!batch.deletes.empty()) exec(kDelete, &deletes);
    exec("COMMIT");
  });
}

void MirrorStore::eraseEverything() {
  withConnection([&] { exec("DELETE FROM quorbit_mirror"); });
}

}  // namespace quorbit::server
