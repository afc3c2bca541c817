/*
 * Connects the "deadlines." router methods to the deadlines store, its views and the edit dialog.
 * registerDeadlines adds the store to the session, then builds three small lambdas (readable,
 * viewContext, idOf) that the helper functions copy into their handlers. A view handler builds a
 * new context for its call and returns the JSON made from it. An operation reads its input through
 * Params, calls the store and answers with a record, a notice or both. Operations with an Undo
 * hand the old record to the caller, who sends it back to the matching method.
 */
#include "planning/deadlines/deadlines_rpc.hpp"

#include "app/params.hpp"
#include "planning/deadlines/deadline_form.hpp"
#include "planning/deadlines/deadline_links.hpp"
#include "planning/deadlines/deadlines_view_shapes.hpp"
#include "planning/deadlines/deadlines_views.hpp"

namespace quorbit {
namespace {

using deadlines::Deadline;
using deadlines::DeadlinesStore;

constexpr const char* kNoDeadline = "That deadline no longer exists.";

// Reads reminder values for remindMe. Entries that are no whole number from 0 to kLeadDayMax are
// skipped without an error, so [14, -1, 1] gives {14, 1}. The range is checked before the cast, so
// the narrowing to int cannot lose anything. Order and duplicates are kept.
std::vector<int> valuesOf(const json& list) {
  std::vector<int> out;
  for (const auto& value : list)
    if (const auto n = texts::wholeNumber(value); n && *n >= 0 && *n <= deadlines::kLeadDayMax)
      out.push_back(static_cast<int>(*n));
  return out;
}

constexpr const char* kDeadlinesNotLoaded = "Couldn't load your deadlines.";

// The lambdas arrive by reference but are locals of registerDeadlines, gone once it returns. The
// handlers run later, so they capture with [=], which copies them.
void registerDeadlinesViews(Router& router, const auto& readable, const auto& viewContext, const auto& idOf) {
  // ---- views ----
  // params: show (upcoming, year, done), year.
  router.add("deadlines.page", [=](const json& params) {
    const Params p(params);
    const auto year = p.integer("year", 1, 9999);
    // Without a year the view gets nullopt and picks the current one itself.
    return deadlines::deadlinesPage(viewContext(), p.optionalText("show"),
                                    year ? std::optional<int>(static_cast<int>(*year)) : std::nullopt);
  });
  router.add("deadlines.dashboard", [=](const json&) { return deadlines::dashboardCard(viewContext()); });
  router.add("deadlines.counts", [=](const json&) { return deadlines::countsJson(viewContext()); });
  router.add("deadlines.deleteConfirmation",
             [=](const json& params) { return deadlines::deleteConfirmation(readable().get(idOf(params))); });
}

// Only newLinkedTask needs the session itself, so it alone captures it by reference; the session
// has to outlive the router's handlers.
void registerDeadlinesOperations(Router& router, session::Session& session, session::StoreRef<DeadlinesStore> store,
                                 session::StoreRef<notes::NotesStore> notes, session::StoreRef<tasks::TasksStore> tasks,
                                 const auto& viewContext, const auto& idOf) {
  // ---- operations ----
  router.add("deadlines.create", [=](const json& params) {
    const auto check = deadlines::checkForm(Params(params).object("deadline"));
    return deadlines::deadlineSchema().toJson(store->createDeadline(check.validInput()));
  });
  // params: id, changes {title, notes, category, date, repeatUnit, repeatInterval, reminderDays, noteIds, taskIds}.
  router.add("deadlines.update", [=](const json& params) {
    const Params p(params);
    return deadlines::deadlineSchema().toJson(store->updateDeadline(idOf(params), p.object("changes")));
  });
  router.add("deadlines.markDone", [=](const json& params) {
    // The change carries both states: `before` goes to the caller, who can send it to putBack as
    // the Undo, while `after` decides the wording of the notice. viewContext() is called after the
    // change, so it reads the updated store.
    const auto change = store->markDone(idOf(params));
    return json{{"before", deadlines::deadlineSchema().toJson(change.before)},
                {"notice", deadlines::doneNotice(viewContext(), change.after)}};
  });
  // The Undo of Mark done: the record as it was before.
  router.add("deadlines.putBack", [=](const json& params) {
    store->putBack(deadlines::deadlineSchema().fromJson(Params(params).object("deadline")));
    return json{{"notice", "Marked as not done"}};
  });
  router.add("deadlines.reopen", [=](const json& params) {
    const Deadline d = store->reopen(idOf(params));
    return json{{"notice", "“" + d.title + "” is open again"}};
  });
  // params: id, noteId or taskId.
  router.add("deadlines.link", [=](const json& params) {
    const Params p(params);
    const bool note = p.has("noteId");
    // noteId wins when both are present. With neither, the taskId read applies, with its message.
    const std::string linked = p.id(note ? "noteId" : "taskId", "Choose a note or task to link.");
    store->link(idOf(params), note ? DeadlinesStore::LinkKind::Note : DeadlinesStore::LinkKind::Task, linked);
    return json{{"ok", true}};
  });
  router.add("deadlines.newLinkedNote", [=](const json& params) {
    const notes::Note note = deadlines::newLinkedNote(*store, *notes, idOf(params));
    return json{{"noteId", note.id}, {"to", "/notes/" + note.id}};
  });
  router.add("deadlines.newLinkedTask", [=, &session](const json& params) {
    const tasks::Task task = deadlines::newLinkedTask(*store, *tasks, idOf(params));
    return json{
        {"taskId", task.id},
        {"notice", "Task added to your Inbox, due " + session.formatter().formatDate(task.dueDate.value_or(""))}};
  });
  router.add("deadlines.deleteDeadline", [=](const json& params) {
    // The removed record travels to the caller in full, since restoreDeadline rebuilds the
    // deadline from that JSON alone.
    const Deadline removed = store->deleteDeadline(idOf(params));
    return json{{"removed", deadlines::deadlineSchema().toJson(removed)},
                {"notice", "Deadline “" + removed.title + "” deleted"}};
  });
  router.add("deadlines.restoreDeadline", [=](const json& params) {
    store->restoreDeadline(deadlines::deadlineSchema().fromJson(Params(params).object("deadline")));
    return json{{"notice", "Deadline restored"}};
  });
}

void registerDialog(Router& router, session::StoreRef<DeadlinesStore> store, const auto& viewContext) {
  // ---- the dialog ----
  // params: deadlineId (editing), title (a preset for a new one).
  router.add("deadlines.editor", [=](const json& params) {
    const Params p(params);
    const auto context = viewContext();
    const std::string id = p.optionalText("deadlineId");
    // A null pointer means a new deadline, and the title preset is passed along in either case.
    const Deadline* d = id.empty() ? nullptr : &context.store().get(id);
    return deadlines::deadlineEditor(context, d, p.optionalText("title"));
  });
  router.add("deadlines.checkForm", [=](const json& params) {
    return deadlines::toJson(deadlines::checkForm(Params(params).object("form")));
  });
  // params: values, toggle (a value), add (the custom field as typed).
  router.add("deadlines.remindMe", [=](const json& params) {
    const Params p(params);
    // 0 is a real choice (on the day), so an absent toggle has to stay nullopt and must not become
    // 0.
    const auto toggle = p.integer("toggle", 0, deadlines::kLeadDayMax);
    return deadlines::remindMe(valuesOf(p.list("values")),
                               toggle ? std::optional<int>(static_cast<int>(*toggle)) : std::nullopt,
                               p.maybeText("add"));
  });
  router.add("deadlines.linkOptions", [=](const json& params) {
    const auto context = viewContext();
    // Uses find where the editor uses get, because a deadline still being created has no id to
    // look up.
    return deadlines::linkOptions(context, context.store().find(Params(params).optionalText("deadlineId")));
  });
  // params: form, deadlineId (editing).
  router.add("deadlines.saveForm", [=](const json& params) {
    const Params p(params);
    const std::string id = p.optionalText("deadlineId");
    const auto check = deadlines::checkForm(p.object("form"));
    // `input` is a reference used on both paths below, so `check` stays a named local that lives
    // as long.
    const deadlines::DeadlineInput& input = check.validInput();
    if (!id.empty()) {
      // An edit sends the checked form through inputChanges, since updateDeadline takes changes as
      // JSON and not a DeadlineInput.
      store->updateDeadline(id, deadlines::inputChanges(input));
      return json{{"id", id}, {"notice", "Deadline saved"}};
    }
    const Deadline d = store->createDeadline(input);
    return json{{"id", d.id}, {"notice", "Deadline “" + d.title + "” added"}};
  });
}

}  // namespace

void registerDeadlines(Router& router, AppContext& context, session::StoreRef<notes::NotesStore> notes,
                       session::StoreRef<tasks::TasksStore> tasks) {
  auto& session = context.session;
  auto store = session.stores().add<DeadlinesStore>([](const session::StoreContext& c) {
    return std::make_unique<DeadlinesStore>(c.database, c.clock, &c.notifier);
  });
  context.collections.join("deadlines", deadlines::deadlineSchema(), store);
  // The return type is spelled out because a lambda with a deduced type would return the store by
  // value.
  const auto readable = [&session, store]() -> const DeadlinesStore& {
    return session.readable(store, kDeadlinesNotLoaded);
  };
  // Builds a context per call, so today's date and the list of deadlines are read anew for each
  // answer. The store references are captured by copy, the session by reference.
  const auto viewContext = [&session, readable, notes, tasks] {
    return deadlines::DeadlinesContext(readable(), *notes, *tasks, session.formatter());
  };
  const auto idOf = [](const json& params) { return Params(params).id("id", kNoDeadline); };
  router.declare(deadlines::viewShapes());
  registerDeadlinesViews(router, readable, viewContext, idOf);
  registerDeadlinesOperations(router, session, store, notes, tasks, viewContext, idOf);
  registerDialog(router, store, viewContext);
}

}  // namespace quorbit
