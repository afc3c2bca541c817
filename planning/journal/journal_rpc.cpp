#include "planning/journal/journal_rpc.hpp"

#include "app/params.hpp"
#include "planning/habits/habits_store.hpp"
#include "planning/journal/journal_form.hpp"
#include "planning/journal/journal_view_shapes.hpp"
#include "planning/journal/journal_views.hpp"
#include "planning/tasks/tasks_store.hpp"

namespace quorbit {
namespace {

using journal::JournalEntry;
using journal::JournalStore;

constexpr const char* kNoEntry = "That journal entry no longer exists.";

// The tasks and habits a week summary counts, when those modules are in this build.
journal::JournalSources sourcesOf(session::Session& session, const JournalStore& store) {
  journal::JournalSources sources{store, session.formatter(), {}, {}};
  if (const auto* tasks = dynamic_cast<const tasks::TasksStore*>(session.stores().storeFor("tasks")))
    sources.tasks = tasks->tasks().pointers();
  if (const auto* habits = dynamic_cast<const habits::HabitsStore*>(session.stores().storeFor("habits")))
    sources.habits = habits->items().pointers();
  return sources;
}

}  // namespace

void registerJournal(Router& router, AppContext& context) {
  auto& session = context.session;
  auto store = session.stores().add<JournalStore>(
      [](const session::StoreContext& c) { return std::make_unique<JournalStore>(c.database, c.clock, &c.notifier); });
  context.collections.join("journal", journal::journalSchema(), store);
  // Reads are refused while locked: an empty locked store would say "no entries".
  const auto readable = [&session, store]() -> const JournalStore& {
    return session.readable(store, "Couldn't load your journal.");
  };
  router.declare(journal::viewShapes());

  // params: date (the route's, optional), month (yyyy-MM, optional).
  router.add("journal.page", [=, &session](const json& params) {
    const Params p(params);
    return journal::journalPage(sourcesOf(session, readable()), p.optionalText("date"), p.optionalText("month"));
  });
  // params: date, values {mood, gratitude, text, review}. Answers whether an
  // entry is stored for the day now.
  router.add("journal.save", [=](const json& params) {
    const Params p(params);
    const std::string date = p.text("date", "Pick a valid day.");
    const auto saved = store->saveEntry(date, journal::readEntryValues(p.object("values")));
    return json{{"exists", saved.has_value()}};
  });
  router.add("journal.deleteConfirmation", [=, &session](const json& params) {
    const std::string date = Params(params).id("date", kNoEntry);
    readable().get(date);
    return journal::deleteConfirmation(session.formatter(), date);
  });
  router.add("journal.delete", [=](const json& params) {
    const JournalEntry removed = store->deleteEntry(Params(params).id("date", kNoEntry));
    return json{{"removed", journal::journalSchema().toJson(removed)}, {"notice", "Journal entry deleted"}};
  });
  router.add("journal.restore", [=](const json& params) {
    store->restoreEntry(journal::journalSchema().fromJson(Params(params).object("entry")));
    return json{{"notice", "Journal entry restored"}};
  });
}

}  // namespace quorbit
