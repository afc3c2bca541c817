#include "exchange/export/exports_rpc.hpp"

#include "core/crypto/base64.hpp"
#include "core/stores/record_conventions.hpp"
#include "exchange/backup/import_plan.hpp"
#include "exchange/export/exports_view_shapes.hpp"
#include "exchange/export/sqlite_export.hpp"

namespace quorbit {
namespace {

json exportFileJson(std::string fileName, std::string_view type, std::string_view bytes, std::string notice) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  return json{{"fileName", std::move(fileName)},
              {"type", type},
              {"base64", crypto::toBase64({data, bytes.size()})},
              {"notice", std::move(notice)}};
}

}  // namespace

void registerExports(Router& router, AppContext& context) {
  auto& session = context.session;
  const backup::Collections& collections = context.collections;
  router.declare(exports::viewShapes());

  // The page saves the file, then calls backup.saved: like a backup, a saved
  // SQLite file restarts the backup reminder.
  router.add("exports.sqlite", [&session, &collections](const json&) {
    session.requireUnlocked();
    const std::string bytes =
        exports::sqliteExport(collections, backup::currentData(collections), stores::nowIso(session.clock()));
    return exportFileJson(exports::sqliteFileName(session.formatter().todayIso()), exports::kSqliteMediaType, bytes,
                          "SQLite database saved");
  });
}

}  // namespace quorbit
