/*
 * Registers the `checklists.*` methods on the router and ties them to one ChecklistsStore.
 * registerChecklists adds the store to the session, joins its two collections, sets up the
 * scheduler and builds the lambdas the handlers share, then passes these to the four register
 * functions. Views read through `readable`, mostly wrapped in a context built for that call, while
 * operations write through the store reference. An operation that can be undone answers the
 * earlier record in its schema's JSON form, and the matching restore method takes that same JSON
 * back.
 */
#include "planning/checklists/checklists_rpc.hpp"

#include "app/params.hpp"
#include "core/text/unicode.hpp"
#include "planning/checklists/checklist_rules.hpp"
#include "planning/checklists/checklists_scheduling.hpp"
#include "planning/checklists/checklists_view_shapes.hpp"
#include "planning/checklists/checklists_views.hpp"

namespace quorbit {
namespace {

using checklists::ChecklistRun;
using checklists::ChecklistsStore;
using checklists::ChecklistTemplate;

// The same texts the store gives for an unknown id, so a bad parameter and a record deleted
// meanwhile read alike to the user.
constexpr const char* kNoTemplate = "That checklist template no longer exists.";
constexpr const char* kNoRun = "That checklist no longer exists.";

// `to` is the route of the run's own page: a run with id r1 gives /checklists/run/r1.
json runTo(const ChecklistRun& run) { return json{{"id", run.id}, {"to", "/checklists/run/" + run.id}}; }
json templateTo(const ChecklistTemplate& source) {
  return json{{"id", source.id}, {"to", "/checklists/template/" + source.id}};
}

constexpr const char* kChecklistsNotLoaded = "Couldn't load your checklists.";

// The handlers capture with [=], which copies the lambdas behind these reference parameters.
// Capturing by reference would leave them pointing at locals of registerChecklists after it has
// returned.
void registerChecklistsViews(Router& router, const auto& readable, const auto& viewContext) {
  // ---- views ----
  // params: tab (active | templates | history), template (history filter), limit (history runs sent).
  router.add("checklists.page", [=](const json& params) {
    const Params p(params);
    const auto limit = p.pageLimit(checklists::kHistoryPage);
    return checklists::checklistsPage(viewContext(), p.optionalText("tab"), p.optionalText("template"),
                                      static_cast<std::size_t>(limit));
  });
  router.add("checklists.dashboard", [=](const json&) { return checklists::dashboardCard(viewContext()); });
  router.add("checklists.counts", [=](const json&) { return checklists::countsJson(viewContext()); });
  // The id is read as optional text, so one that matches nothing still reaches the view, which has
  // a `notFound` answer for it. repeatEditor has no such answer and insists on an id.
  router.add("checklists.editor", [=](const json& params) {
    return checklists::templateEditor(viewContext(), Params(params).optionalText("id"));
  });
  router.add("checklists.run",
             [=](const json& params) { return checklists::runPage(viewContext(), Params(params).optionalText("id")); });
  router.add("checklists.repeatEditor", [=](const json& params) {
    return checklists::repeatEditor(viewContext(), Params(params).id("id", kNoTemplate));
  });
  // Takes the form alone, without a template id: it judges what is in the dialog and writes
  // nothing.
  router.add("checklists.checkRepeat",
             [=](const json& params) { return checklists::checkRepeat(viewContext(), Params(params).object("form")); });
  // params: templateId or runId.
  router.add("checklists.deleteConfirmation", [=](const json& params) {
    const Params p(params);
    const ChecklistsStore& current = readable();
    // When both ids are sent, runId wins; templateId is looked at only without it.
    if (p.has("runId")) return checklists::deleteRunConfirmation(current.getRun(p.id("runId", kNoRun)));
    return checklists::deleteTemplateConfirmation(current.getTemplate(p.id("templateId", kNoTemplate)));
  });
}

void registerTemplates(Router& router, session::StoreRef<ChecklistsStore> store, const auto& readable,
                       const auto& templateJson) {
  // ---- templates ----
  router.add("checklists.createTemplate", [=](const json& params) {
    checklists::TemplateInput input;
    input.name = Params(params).optionalText("name");
    // Chosen from the templates that exist before this one is added. Sections are left empty here,
    // which makes the store add one untitled section.
    input.color = checklists::newTemplateColor(readable());
    return templateTo(store->createTemplate(std::move(input)));
  });
  // params: id, values {name, description, color, sections} (the editor's autosave).
  router.add("checklists.saveTemplate", [=](const json& params) {
    const Params p(params);
    // A copy, because the description is trimmed in place before the store sees it.
    json changes = p.object("values");
    // The `contains` test also keeps an absent description absent: operator[] on a mutable json
    // object would insert a null, and the store changes every field that is present. A description
    // that isn't a string is passed on untouched.
    if (changes.contains("description") && changes["description"].is_string())
      changes["description"] = texts::trim(changes["description"].get<std::string>());
    store->updateTemplate(p.id("id", kNoTemplate), changes);
    return json{{"ok", true}};
  });
  router.add("checklists.duplicateTemplate", [=](const json& params) {
    const ChecklistTemplate copy = store->duplicateTemplate(Params(params).id("id", kNoTemplate));
    json answer = templateTo(copy);
    answer["notice"] = "“" + copy.name + "” added";
    return answer;
  });
  router.add("checklists.deleteTemplate", [=](const json& params) {
    const ChecklistTemplate removed = store->deleteTemplate(Params(params).id("id", kNoTemplate));
    return json{{"removed", templateJson(removed)}, {"notice", "“" + removed.name + "” deleted"}};
  });
  router.add("checklists.restoreTemplate", [=](const json& params) {
    // The page sends back the whole record that deleteTemplate answered, so the template returns
    // under its old id.
    store->restoreTemplate(checklists::templateSchema().fromJson(Params(params).object("template")));
    return json{{"notice", "Template restored"}};
  });
}

void registerSchedule(Router& router, session::StoreRef<ChecklistsStore> store) {
  // ---- the schedule ----
  // params: id, form (the repeat dialog's).
  router.add("checklists.saveRepeat", [=](const json& params) {
    const Params p(params);
    const std::string id = p.id("id", kNoTemplate);
    // scheduleOfForm is evaluated before the store is called, so a form it refuses leaves the old
    // schedule in place. The answer is the schedule from before: none means the template has only
    // now begun to repeat.
    const auto before = store->setSchedule(id, checklists::scheduleOfForm(p.object("form")));
    return json{{"notice", before ? "Schedule updated" : "This checklist now repeats"}};
  });
  router.add("checklists.setPaused", [=](const json& params) {
    const Params p(params);
    const bool paused = p.flag("paused");
    store->setPaused(p.id("id", kNoTemplate), paused);
    return json{{"notice", paused ? "Schedule paused" : "Schedule resumed"}};
  });
  router.add("checklists.turnOffRepeat", [=](const json& params) {
    // The removed schedule goes out with the answer, since the store keeps no copy of it; null
    // says there was none.
    const auto before = store->setSchedule(Params(params).id("id", kNoTemplate), std::nullopt);
    return json{{"schedule", before ? checklists::scheduleSchema().toJson(*before) : json(nullptr)},
                {"notice", "This checklist no longer repeats"}};
  });
  router.add("checklists.restoreRepeat", [=](const json& params) {
    const Params p(params);
    // Reads the stored form of a schedule, as turnOffRepeat answered it, not the dialog's form
    // that saveRepeat takes.
    store->setSchedule(p.id("id", kNoTemplate), checklists::scheduleSchema().fromJson(p.object("schedule")));
    return json{{"notice", "Schedule restored"}};
  });
}

void registerRuns(Router& router, session::StoreRef<ChecklistsStore> store) {
  // ---- runs ----
  router.add("checklists.start",
             [=](const json& params) { return runTo(store->startRun(Params(params).id("templateId", kNoTemplate))); });
  // params: id, itemId, done.
  router.add("checklists.tick", [=](const json& params) {
    const Params p(params);
    store->tickItem(p.id("id", kNoRun), p.text("itemId", "That item is no longer on the checklist."), p.flag("done"));
    return json{{"ok", true}};
  });
  router.add("checklists.tickAll", [=](const json& params) {
    const Params p(params);
    const bool done = p.flag("done");
    const ChecklistRun before = store->tickAll(p.id("id", kNoRun), done);
    // `before` holds the ticks as they were, which restoreRun needs to undo this.
    return json{{"before", checklists::runSchema().toJson(before)},
                {"notice", done ? "Everything ticked off" : "All items unticked"}};
  });
  router.add("checklists.finish", [=](const json& params) {
    const std::string id = Params(params).id("id", kNoRun);
    store->finish(id);
    // finish answers the run as it was before, so the run is fetched again for a notice about the
    // finished one.
    return json{{"notice", checklists::finishNotice(store->getRun(id))}, {"to", "/checklists?tab=history"}};
  });
  router.add("checklists.reopen", [=](const json& params) {
    store->reopen(Params(params).id("id", kNoRun));
    return json{{"notice", "Checklist reopened"}};
  });
  router.add("checklists.setNote", [=](const json& params) {
    const Params p(params);
    store->setNote(p.id("id", kNoRun), p.text("note", "That note is not valid."));
    return json{{"ok", true}};
  });
  router.add("checklists.deleteRun", [=](const json& params) {
    const ChecklistRun removed = store->deleteRun(Params(params).id("id", kNoRun));
    return json{{"removed", checklists::runSchema().toJson(removed)}, {"notice", "Checklist deleted"}};
  });
  // Undo of a delete ("Checklist restored") or of ticking everything ("Ticks restored").
  router.add("checklists.restoreRun", [=](const json& params) {
    // No notice in the answer, as the method can't tell which of the two undos it is serving.
    store->restoreRun(checklists::runSchema().fromJson(Params(params).object("run")));
    return json{{"ok", true}};
  });
}

}  // namespace

void registerChecklists(Router& router, AppContext& context) {
  auto& session = context.session;
  // The registry receives a factory, so the store is built with the database, clock and notifier
  // of the StoreContext handed to it. The returned reference is copied into the handlers.
  auto store = session.stores().add<ChecklistsStore>([](const session::StoreContext& c) {
    return std::make_unique<ChecklistsStore>(c.database, c.clock, &c.notifier);
  });
  // These names and schemas are the ones the store's constructor gives its two collections; change
  // them in both places.
  context.collections.join("checklistTemplates", checklists::templateSchema(), store);
  context.collections.join("checklistRuns", checklists::runSchema(), store);
  checklists::runSchedulerInCore(context, store);
  // Holds the session by reference, and the handlers keep copies of this lambda, so the session
  // must outlive the router.
  const auto readable = [&session, store]() -> const ChecklistsStore& {
    return session.readable(store, kChecklistsNotLoaded);
  };
  // Builds a new context on every call, so a view sees the store and the formatter as they are at
  // that moment.
  const auto viewContext = [&session, readable] {
    return checklists::ChecklistsContext(readable(), session.formatter());
  };
  const auto templateJson = [](const ChecklistTemplate& t) { return checklists::templateSchema().toJson(t); };
  // Each method registered below has an entry of the same name in viewShapes; add a new method to
  // both.
  router.declare(checklists::viewShapes());
  registerChecklistsViews(router, readable, viewContext);
  registerTemplates(router, store, readable, templateJson);
  registerSchedule(router, store);
  registerRuns(router, store);
}

}  // namespace quorbit
