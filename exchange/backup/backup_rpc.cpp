/*
 * Registers the calls behind the backup page: making a backup, reading and importing one, undoing
 * the import, and the reminder. An import runs over several calls that share one ImportState:
 * backup.read fills it, backup.unlock opens it if it is sealed, backup.preview shows either mode,
 * and backup.import applies it and leaves a snapshot for backup.undoImport. Calls made out of
 * order are answered with a request to choose the file again. Nothing is written to the stores
 * before backup.import.
 */
#include "exchange/backup/backup_rpc.hpp"
#include "core/text/counted.hpp"

#include <memory>

#include "app/app.hpp"
#include "app/params.hpp"
#include "core/session/freed_memory.hpp"
#include "core/settings/instant.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/text/unicode.hpp"
#include "exchange/backup/backup_document.hpp"
#include "exchange/backup/backup_reader.hpp"
#include "exchange/backup/backup_reminder.hpp"
#include "exchange/backup/backup_view_shapes.hpp"
#include "exchange/backup/data_snapshot.hpp"
#include "exchange/backup/import_plan.hpp"
#include "exchange/export/sqlite_import.hpp"

namespace quorbit {
namespace {

using namespace backup;

// The file being imported, between reading it and confirming, and the way
// back from the last import.
struct ImportState {
  // Name as the page sent it, used in the texts shown to the user.
  std::string fileName;
  // Null unless a sealed file is waiting for its password; backup.unlock tests for exactly that.
  nlohmann::json sealed;
  // Set once the file is readable, so right after reading a plain file or after unlocking a sealed
  // one. Preview and import refuse to run without it.
  std::optional<ParsedBackup> parsed;
  // Outlives the file: choosing another one or cancelling moves it into the new state, so the last
  // import can still be undone.
  std::optional<Snapshot> undo;
};

// For handlers that write settings or need the store itself. The session may have no settings
// store, and the user then gets a sentence instead of a null dereference.
SettingsStore& settingsStore(const session::Session& session) {
  if (auto* store = session.settingsStore()) return *store;
  throw UserError("Quorbit could not open its local database.");
}

// Replace must be asked for by its exact name. A missing or unknown mode becomes merge, so a
// mistyped parameter cannot trigger a replacement.
ImportMode modeParam(const json& params) {
  return Params(params).optionalText("mode") == "replace" ? ImportMode::replace : ImportMode::merge;
}

int removedCount(const ImportPlan& plan) {
  int sum = 0;
  for (const auto& [key, change] : plan.changes) sum += change.removed;
  return sum;
}

// Needs state.parsed to be set, which the preview lambda in registerBackup checks first. Lines
// that don't apply are sent as null and not as empty text. The removal warning needs both replace
// mode and at least one record to remove, and canImport is false when the plan has nothing to do.
json previewJson(const ImportState& state, const ImportPlan& plan, const Collections& collections,
                 const Formatter& formatter) {
  const ParsedBackup& parsed = *state.parsed;
  std::string description = state.fileName;
  if (parsed.exportedAt) description += " · made " + formatter.formatDate(formatter.dateOfInstant(*parsed.exportedAt));
  description += " · " + texts::counted(parsed.recordCount(), "item", "items");
  const int skipped = parsed.skippedCount();
  const int removed = removedCount(plan);
  const bool replace = plan.mode == ImportMode::replace;
  const bool nothing = plan.nothingToDo();
  return {
      {"kind", "ready"},
      {"title", "Import preview"},
      {"description", description},
      {"mode", replace ? "replace" : "merge"},
      {"rows", previewRows(plan, collections)},
      {"skippedLine", skipped > 0 ? json(texts::counted(skipped, "damaged item", "damaged items") + " will be skipped.")
                                  : json(nullptr)},
      {"problems", parsed.problems},
      {"removalLine", replace && removed > 0 ? json(texts::counted(removed, "item", "items") +
                                                    " you have now will be removed. You can undo this right after.")
                                             : json(nullptr)},
      {"nothingLine",
       nothing ? json("You already have everything in this backup. There is nothing to import.") : json(nullptr)},
      {"importLabel", replace ? "Replace my data" : "Import"},
      {"canImport", !nothing}};
}

// Both ends are allowed: 8 and 200 characters pass, 7 and 201 don't. This applies to new backups;
// unlocking refuses just an empty password, so that a file sealed under other limits can still be
// tried.
void checkBackupPassword(const std::string& password) {
  const std::size_t length = texts::charCount(password);
  if (length < 8) throw UserError("Use at least 8 characters.", "password");
  if (length > 200) throw UserError("That password is too long.", "password");
}

bool anyRecords(const Collections& collections) {
  // Stops at the first collection that holds a record. One without a store counts as empty.
  for (const Collection* collection : collections.inListOrder())
    if (auto* store = collection->store(); store && store->count(collection->key) > 0) return true;
  return false;
}

// The handlers keep references to the session and collections, so both must outlive the router.
void registerMaking(Router& router, session::Session& session, const Collections& collections) {
  router.add("backup.page", [&session, &collections](const json&) {
    session.requireUnlocked();
    const Settings& settings = session.settings();
    return json{{"title", "Backup & export"},
                {"subtitle", lastBackupLine(settings, session.formatter())},
                {"hasRecords", anyRecords(collections)},
                {"reminderOn", settings.backupReminder}};
  });

  // params: password (none for a plain backup). The password is used for
  // this one file and never kept.
  router.add("backup.make", [&session, &collections](const json& params) {
    session.requireUnlocked();
    std::string password = Params(params).optionalText("password");
    // An empty or missing password means a plain backup, and the length rules are skipped.
    const bool sealed = !password.empty();
    if (sealed) checkBackupPassword(password);
    // Taken once, so the document and the envelope around it carry the same time.
    const std::string exportedAt = stores::nowIso(session.clock());
    std::string text = backupText(collections, session.settings(), kVersion, exportedAt);
    // Sealing replaces the plain text, so one variable holds the answer in both cases. The
    // password may be overwritten only after this call has used it.
    if (sealed) text = sealBackup(text, password, exportedAt);
    std::fill(password.begin(), password.end(), '\0');
    return json{{"fileName", backupFileName(session.formatter().todayIso(), sealed)},
                {"text", std::move(text)},
                {"notice", sealed ? "Encrypted backup saved" : "Backup saved (not encrypted)"}};
  });
  // The page saved the file: the reminder starts counting again.
  router.add("backup.saved", [&session](const json&) {
    session.requireUnlocked();
    // Both fields go in one update. The new date restarts the 30 days, and null removes a snooze
    // that belonged to the earlier reminder.
    settingsStore(session).update({{"lastBackupAt", stores::nowIso(session.clock())}, {"backupSnoozedUntil", nullptr}});
    return json{{"ok", true}};
  });
}

void registerReading(Router& router, session::Session& session, const Collections& collections, FileInbox& inbox,
                     const std::shared_ptr<ImportState>& state, const auto& preview) {
  // params: upload (the id the upload answered), name.
  router.add("backup.read", [&session, &collections, &inbox, state, preview](const json& params) {
    session.requireUnlocked();
    const Params p(params);
    // The size limit goes to the inbox as well, and readBackupFile checks the reported size again.
    std::optional<ChosenFile> file = inbox.take(p.optionalText("upload"), kMaxBackupBytes);
    if (!file) throw UserError("Could not read that file.");
    *state = ImportState{p.optionalText("name"), nullptr, std::nullopt, std::move(state->undo)};
    // The state has been replaced by this point, so a file refused here leaves no earlier file
    // behind that could be imported by mistake. The lambda supplies the SQLite reader; without it
    // readBackupFile would refuse every SQLite file.
    FileRead read = readBackupFile(file->bytes, file->size, collections, [&collections](std::string_view bytes) {
      return exports::readSqliteBackup(bytes, collections);
    });
    // The raw bytes are no longer needed. Dropping them now keeps them from sitting in memory next
    // to the import plan that the preview builds.
    file.reset();
    // parsed stays empty on this path, so preview and import refuse until backup.unlock has
    // succeeded.
    if (read.needsPassword) {
      state->sealed = std::move(read.sealed);
      return json{{"kind", "needsPassword"},
                  {"title", "Unlock backup"},
                  {"text", "“" + state->fileName +
                               "” is encrypted with AES-256. Enter the password you chose when you made it."}};
    }
    state->parsed = std::move(read.parsed);
    return preview(ImportMode::merge);
  });
  router.add("backup.unlock", [&session, &collections, state, preview](const json& params) {
    session.requireUnlocked();
    if (state->sealed.is_null()) throw UserError("Choose the file to import again.");
    std::string password = Params(params).optionalText("password");
    if (password.empty()) throw UserError("Enter the password of this backup.", "password");
    // A wrong password leaves the sealed data in the state, so the user can try again without
    // choosing the file anew. The error is reworded and tied to the password field; other errors
    // pass through unchanged.
    try {
      state->parsed = openSealedBackup(state->sealed, password, collections);
    } catch (const WrongPasswordError&) {
      std::fill(password.begin(), password.end(), '\0');
      throw UserError("That password is not correct for this backup.", "password", "WrongPasswordError");
    }
    std::fill(password.begin(), password.end(), '\0');
    // Cleared only after success. The records are now in parsed, and a second unlock is told to
    // choose the file again.
    state->sealed = nullptr;
    return preview(ImportMode::merge);
  });
}

void registerImporting(Router& router, session::Session& session, const Collections& collections,
                       const std::shared_ptr<ImportState>& state, const auto& preview) {
  // params: mode (merge or replace).
  router.add("backup.preview", [&session, preview](const json& params) {
    session.requireUnlocked();
    // Plans afresh on each call, so switching between merge and replace needs no new reading of
    // the file.
    return preview(modeParam(params));
  });
  // Drops the chosen file, sealed or parsed, but carries the undo snapshot over.
  router.add("backup.cancel", [state](const json&) {
    *state = ImportState{{}, nullptr, std::nullopt, std::move(state->undo)};
    return json{{"ok", true}};
  });
  router.add("backup.import", [&session, &collections, state](const json& params) {
    session.requireUnlocked();
    if (!state->parsed) throw UserError("Choose the file to import again.");
    const ImportMode mode = modeParam(params);
    // Fetched before the snapshot and the plan, so a missing settings store ends the import before
    // anything is touched.
    SettingsStore& settings = settingsStore(session);
    // Serves twice: the plan is worked out against its data, and it then becomes the undo
    // snapshot. Taking it later would record data that is already changed.
    Snapshot before = takeSnapshot(collections, settings.settings());
    std::string notice;
    {
      // Planned again here and not taken from the preview, since records may have changed in
      // between. The enclosing block ends the plan's life before the stores are reloaded.
      const ImportPlan plan = planImport(before.data, state->parsed->data, mode);
      try {
        // The assignment happens only if applyImport returns. When it throws, the earlier undo
        // snapshot and the parsed file both stay, so the import can be tried again.
        state->undo = applyImport(collections, settings, plan, state->parsed->settings, std::move(before));
      } catch (const std::exception&) {
        throw UserError("The import failed. Nothing was changed.");
      }
      // Built while the plan and the parsed records still exist; both are gone a few lines further
      // down.
      notice = mode == ImportMode::replace ? "Restored " + restoredSummary(state->parsed->data, collections)
                                           : mergeSentence(plan);
    }
    // The file's records and the plan's copy of them go; the undo snapshot
    // stays. The stores read afresh hold their records together, so the
    // heap the import spread them over can go back to the system.
    state->parsed.reset();
    session.reloadAll();
    session::returnFreedMemory();
    return json{{"notice", notice}};
  });
  router.add("backup.undoImport", [&session, &collections, state](const json&) {
    session.requireUnlocked();
    if (!state->undo) throw UserError("Could not undo.");
    // The snapshot is dropped after the restore has returned. If restoring throws, it is still
    // there for another try; after a success a second undo is refused.
    restoreSnapshot(collections, settingsStore(session), *state->undo);
    state->undo.reset();
    return json{{"notice", "Import undone, your data is back as it was"}};
  });
}

void registerReminder(Router& router, session::Session& session, const Collections& collections) {
  // ---- reminder ----
  router.add("backup.reminder", [&session, &collections](const json&) {
    session.requireUnlocked();
    const Settings& settings = session.settings();
    // The oldest record only matters while the reminder could show.
    const auto banner = settings.backupReminder
                            ? backupReminder(settings, session.clock().nowMs(), oldestCreatedAt(collections))
                            : std::nullopt;
    return json{{"banner", banner ? json{{"title", banner->title}, {"text", banner->text}} : json(nullptr)}};
  });
  router.add("backup.later", [&session](const json&) {
    session.requireUnlocked();
    // Covers the missing settings store too: its own sentence is replaced by this shorter one.
    try {
      // Stored as ISO text seven days ahead, which backupReminder parses and compares with the
      // clock.
      settingsStore(session).update({{"backupSnoozedUntil", isoInstant(session.clock().nowMs() + kSnoozeMs)}});
    } catch (const std::exception&) {
      throw UserError("Could not save that.");
    }
    return json{{"notice", "OK, we'll remind you again in a week"}};
  });
}

}  // namespace

void registerBackup(Router& router, AppContext& context) {
  auto& session = context.session;
  const Collections& collections = context.collections;
  FileInbox& inbox = context.inbox;
  // One state shared by all the import handlers, which keep it alive through their copies of the
  // pointer. There is thus one import at a time, and reading a second file replaces the first.
  auto state = std::make_shared<ImportState>();
  router.declare(backup::viewShapes());

  // Compares the parsed file with the data as it is now and writes nothing. Handlers copy this
  // lambda, and the copies still point to the same state.
  const auto preview = [&session, &collections, state](ImportMode mode) {
    if (!state->parsed) throw UserError("Choose the file to import again.");
    const ImportPlan plan = planImport(currentData(collections), state->parsed->data, mode);
    return previewJson(*state, plan, collections, session.formatter());
  };
  registerMaking(router, session, collections);
  registerReading(router, session, collections, inbox, state, preview);
  registerImporting(router, session, collections, state, preview);
  registerReminder(router, session, collections);
}

}  // namespace quorbit
