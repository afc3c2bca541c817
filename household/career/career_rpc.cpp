/*
 * Connects the career store to the bridge: each method reads its parameters, calls the store or a
 * view builder and answers JSON. Reading methods make a fresh context per call, so they show the
 * store as it is at that moment. Saving methods repeat the check of the form before they write, so
 * they do not depend on an earlier check call. Deleting puts the removed records on a shelf and
 * answers its key, which career.restore later takes back. Handlers outlive the functions that
 * register them, so they hold copies of the store references and of the context maker.
 */
#include "household/career/career_rpc.hpp"

#include "app/params.hpp"
#include "core/files/attachments_views.hpp"
#include "core/files/stored_file.hpp"
#include "household/career/career_exports.hpp"
#include "household/career/career_forms.hpp"
#include "household/career/career_view_shapes.hpp"
#include "household/career/career_views.hpp"

namespace quorbit {
namespace {

using career::CareerStore;

constexpr const char* kCareerNotLoaded = "Couldn't load your career data.";
// Given to Params::id as the sentence for a request without a usable id, like the two below it.
constexpr const char* kNoApplication = "That application no longer exists.";
constexpr const char* kNoActivity = "That activity no longer exists.";
constexpr const char* kNoCourse = "That course no longer exists.";
constexpr const char* kNoCareerFile = "That file is no longer there.";

// Takes the removal by value and moves it onto the store's shelf, so the records stay on this side
// and the caller gets just the key. The "removed" object built here is what career.restore expects
// to receive back.
json careerRemovedAnswer(CareerStore& store, career::CareerRemoval removal, const std::string& notice) {
  return {{"notice", notice}, {"removed", {{"shelf", store.shelve(std::move(removal))}}}};
}

// The context maker is a closure without a type name, hence the auto parameter. The handlers
// capture with [=], which copies it although it comes in by reference; a captured reference would
// dangle once registration is over.
void registerCareerViews(Router& router, const auto& viewContext) {
  router.add("career.counts", [=](const json&) { return career::countsJson(viewContext()); });
  router.add("career.board", [=](const json&) { return career::boardPage(viewContext()); });
  // params: period ("2026", "cycle", "all"; the current year when left out).
  router.add("career.education", [=](const json& params) {
    return career::educationPage(viewContext(), Params(params).optionalText("period"));
  });
  router.add("career.courses", [=](const json&) { return career::coursesPage(viewContext()); });
  router.add("career.dashboard", [=](const json&) { return career::dashboardCard(viewContext()); });
  router.add("career.deleteApplicationConfirmation", [=](const json& params) {
    const auto context = viewContext();
    // The whole application goes to this question, while the activity and course questions below
    // need just a text to name the record.
    return career::deleteApplicationQuestion(context.store().getApplication(Params(params).id("id", kNoApplication)));
  });
  router.add("career.deleteActivityConfirmation", [=](const json& params) {
    const auto context = viewContext();
    return career::deleteRecordQuestion(context.store().getActivity(Params(params).id("id", kNoActivity)).activity);
  });
  router.add("career.deleteCourseConfirmation", [=](const json& params) {
    const auto context = viewContext();
    return career::deleteRecordQuestion(context.store().getCourse(Params(params).id("id", kNoCourse)).title);
  });
  // params: fileId. Always offered as a download.
  router.add("career.file", [=](const json& params) {
    const auto context = viewContext();
    // findFile gives a null pointer for an unknown id, so it is tested before use. The context
    // stays in a variable because the file pointer was obtained through it.
    const career::CareerFile* file = context.store().findFile(Params(params).optionalText("fileId"));
    if (!file) throw UserError(kNoCareerFile);
    return files::downloadOnlyContent(file->id, file->name, static_cast<std::uint64_t>(file->size), file->data);
  });
  // params: period. The period's activities as the spreadsheet file.
  router.add("career.logCsv", [=](const json& params) {
    const auto context = viewContext();
    const career::LogPeriod period = context.period(Params(params).optionalText("period"));
    // The file name joins the period and the day of export: for the key "2026" and a today of
    // "2027-01-03" it is pe-log-2026-2027-01-03.csv. Exports of one period on different days thus
    // get different names.
    return json{{"name", "pe-log-" + period.key + "-" + context.today() + ".csv"},
                {"type", exports::kCsvMediaType},
                {"content", career::periodCsv(context, period)}};
  });
  // params: period. The printable log as a whole HTML document.
  router.add("career.logDocument", [=](const json& params) {
    const auto context = viewContext();
    const career::LogPeriod period = context.period(Params(params).optionalText("period"));
    // peLogDocument gathers the texts and printableLog turns them into HTML, where the escaping
    // takes place.
    return json{{"name", "pe-log-" + period.key + ".html"},
                {"html", career::printableLog(career::peLogDocument(context, period))}};
  });
}

void registerCareerForms(Router& router, session::StoreRef<CareerStore> store,
                         session::StoreRef<tasks::TasksStore> tasks, const auto& viewContext) {
  // params: id (editing), stage (the column a new one is added from).
  router.add("career.applicationEditor", [=](const json& params) {
    const Params p(params);
    const auto context = viewContext();
    const auto id = p.maybeId("id");
    // A null record means a new application. For an existing one the pointer is taken from the
    // reference getApplication returns, so the context has to outlive this call.
    return career::applicationEditor(context, id ? &context.store().getApplication(*id) : nullptr,
                                     p.optionalText("stage"));
  });
  router.add("career.checkApplicationForm", [=](const json& params) {
    const Params p(params);
    const auto context = viewContext();
    const auto id = p.maybeId("id");
    // Reports on the form without saving. The existing record is passed along because the form is
    // judged as a change to it.
    return career::checkApplicationForm(context, p.object("form"), id ? &context.store().getApplication(*id) : nullptr)
        .toJson();
  });
  // params: form, id (editing), attached (files picked in the dialog).
  router.add("career.saveApplicationForm", [=](const json& params) {
    const Params p(params);
    const auto context = viewContext();
    const auto id = p.maybeId("id");
    // The check stays in a variable because changes refers to what validInput gives, and both
    // branches below read it.
    const auto check =
        career::checkApplicationForm(context, p.object("form"), id ? &context.store().getApplication(*id) : nullptr);
    const json& changes = check.validInput();
    const auto attached = p.ids("attached");
    // An existing application is handed to the store as a set of changes; a new one is built here
    // in full first, since addApplication takes a whole record.
    if (id) {
      const auto a = store->updateApplication(*id, changes, *tasks, context.today(), attached);
      return json{{"id", a.id}, {"notice", "Application saved"}};
    }
    career::Application draft;
    // A provisional id for the merge. The answer below uses the id of the record that
    // addApplication returns.
    draft.id = "draft";
    // The input keys hold the merge to what a form may set. Everything else in the draft keeps its
    // default, such as order 0 and no reminder task.
    draft = career::applicationSchema().merge(draft, changes, career::applicationInputKeys());
    // The store gets today's date for the stage dates and the tasks store for the reminder. The
    // draft is moved from and may not be read afterwards, so the notice takes the company from the
    // returned record.
    const auto a = store->addApplication(std::move(draft), *tasks, context.today(), attached);
    return json{{"id", a.id}, {"notice", "Application at " + a.company + " added"}};
  });

  router.add("career.activityEditor", [=](const json& params) {
    const auto context = viewContext();
    const auto id = Params(params).maybeId("id");
    return career::activityEditor(context, id ? &context.store().getActivity(*id) : nullptr);
  });
  router.add("career.checkActivityForm", [=](const json& params) {
    const Params p(params);
    const auto context = viewContext();
    const auto id = p.maybeId("id");
    return career::checkActivityForm(p.object("form"), id ? &context.store().getActivity(*id) : nullptr).toJson();
  });
  router.add("career.saveActivityForm", [=](const json& params) {
    const Params p(params);
    const auto context = viewContext();
    const auto id = p.maybeId("id");
    const auto check = career::checkActivityForm(p.object("form"), id ? &context.store().getActivity(*id) : nullptr);
    // Covers both cases: without an id the store adds a record, with one it changes that record.
    // Activities have no reminder, so the tasks store is not needed.
    const auto a = store->saveActivity(id, check.validInput(), p.ids("attached"));
    return json{{"id", a.id}, {"notice", id ? "Activity saved" : "Activity logged"}};
  });

  router.add("career.targetsEditor", [=](const json&) { return career::targetsEditor(viewContext()); });
  router.add("career.checkTargetsForm", [=](const json& params) {
    return career::checkTargetsForm(viewContext(), Params(params).object("form")).toJson();
  });
  router.add("career.saveTargetsForm", [=](const json& params) {
    const auto context = viewContext();
    const auto check = career::checkTargetsForm(context, Params(params).object("form"));
    // The settings are one record, so unlike the other save methods this one needs no id and
    // answers none.
    store->saveSettings(check.validInput(), context.today());
    return json{{"notice", "PE targets saved"}};
  });

  router.add("career.courseEditor", [=](const json& params) {
    const auto context = viewContext();
    const auto id = Params(params).maybeId("id");
    return career::courseEditor(context, id ? &context.store().getCourse(*id) : nullptr);
  });
  router.add("career.checkCourseForm", [=](const json& params) {
    const Params p(params);
    const auto context = viewContext();
    const auto id = p.maybeId("id");
    return career::checkCourseForm(p.object("form"), id ? &context.store().getCourse(*id) : nullptr).toJson();
  });
  router.add("career.saveCourseForm", [=](const json& params) {
    const Params p(params);
    const auto context = viewContext();
    const auto id = p.maybeId("id");
    const auto check = career::checkCourseForm(p.object("form"), id ? &context.store().getCourse(*id) : nullptr);
    // Takes the tasks store because a course with an expiry date can have a renewal task that must
    // follow the change.
    const auto c = store->saveCourse(id, check.validInput(), *tasks, p.ids("attached"));
    return json{{"id", c.id}, {"notice", id ? "Saved" : "“" + c.title + "” added"}};
  });
}

void registerCareerOperations(Router& router, session::StoreRef<CareerStore> store,
                              session::StoreRef<tasks::TasksStore> tasks, FileInbox& inbox, const auto& viewContext) {
  // params: id, stage, beforeId (the card it now goes before; none: last).
  router.add("career.moveApplication", [=](const json& params) {
    const Params p(params);
    const auto context = viewContext();
    const std::string id = p.id("id", kNoApplication);
    // Copied as a string before the move, because moveApplication changes the stage and the notice
    // compares old with new.
    const std::string before = context.store().getApplication(id).stage;
    const auto a = store->moveApplication(id, p.optionalText("stage"), context.today(), p.maybeId("beforeId"), *tasks);
    // A move within the same column says "Application moved". A card going from "applied" to
    // "interview" names the company and the new column's label, "Interview".
    return json{{"notice", a.stage == before ? "Application moved"
                                             : a.company + " moved to " + std::string(career::stageOf(a.stage).label)}};
  });
  router.add("career.deleteApplication", [=](const json& params) {
    const std::string id = Params(params).id("id", kNoApplication);
    // The store deletes applications by list, so the single id is wrapped in one. The tasks store
    // goes along for the reminder tasks.
    auto removal = store->deleteApplications(std::vector<std::string>{id}, *tasks);
    // Copied out before the removal is moved. The order in which arguments are evaluated is not
    // fixed, so reading the name inside the call below could find an emptied removal.
    const std::string company = removal.applications.front().company;
    return careerRemovedAnswer(*store, std::move(removal), "Application at " + company + " deleted");
  });
  router.add("career.deleteActivity", [=](const json& params) {
    // No tasks store here, unlike the other two deletions, since an activity has no reminder task.
    auto removal = store->deleteActivity(Params(params).id("id", kNoActivity));
    const std::string name = removal.activities.front().activity;
    return careerRemovedAnswer(*store, std::move(removal), "“" + name + "” deleted");
  });
  router.add("career.deleteCourse", [=](const json& params) {
    auto removal = store->deleteCourse(Params(params).id("id", kNoCourse), *tasks);
    const std::string name = removal.courses.front().title;
    return careerRemovedAnswer(*store, std::move(removal), "“" + name + "” deleted");
  });
  // params: removed (what a deletion answered), restored (the notice to give).
  router.add("career.restore", [=](const json& params) {
    const Params p(params);
    // Takes the records from the shelf by the key that careerRemovedAnswer gave out and puts them
    // back. Reminders are restored along with them, hence the tasks store.
    store->restore(store->unshelve(Params(p.object("removed")).optionalText("shelf")), *tasks);
    const std::string notice = p.optionalText("restored");
    return json{{"notice", notice.empty() ? "Restored" : notice}};
  });
  // params: upload (the inbox id), name, type. Stored at once; the bytes
  // are read only when the reported size is within the limit.
  router.add("career.attachFile", [=, &inbox](const json& params) {
    const Params p(params);
    std::optional<ChosenFile> chosen = inbox.take(p.optionalText("upload"), career::kMaxCareerFileBytes);
    // An empty result means the upload could not be taken, so nothing is stored and the caller
    // gets the sentence for unreadable files.
    if (!chosen) throw UserError(std::string(files::kUnreadable));
    // The bytes are moved, not copied, as they can be up to 10 MiB. chosen still exists
    // afterwards, but its bytes may not be used again.
    const auto file =
        store->addFile({p.optionalText("name"), p.optionalText("type"), chosen->size, std::move(chosen->bytes)});
    // The context is made after addFile, so the row is built from a store that already holds the
    // new file.
    return viewContext().fileRow(file.id);
  });
  // params: ids (files a cancelled dialog attached). Only files no record uses go.
  router.add("career.discardFiles", [=](const json& params) {
    store->discardFiles(Params(params).ids("ids"));
    return json{{"ok", true}};
  });
}

}  // namespace

// The store is added first because the collections, the context maker and the handlers all need
// its reference. The five collections share that one store, each under its own table name and
// schema.
void registerCareer(Router& router, AppContext& context, session::StoreRef<tasks::TasksStore> tasks) {
  auto& session = context.session;
  auto store = session.stores().add<CareerStore>(
      [](const session::StoreContext& c) { return std::make_unique<CareerStore>(c.database, c.clock, &c.notifier); });
  context.collections.join("careerApplications", career::applicationSchema(), store);
  context.collections.join("peActivities", career::activitySchema(), store);
  context.collections.join("courses", career::courseSchema(), store);
  context.collections.join("careerFiles", career::careerFileSchema(), store);
  context.collections.join("careerSettings", career::careerSettingsSchema(), store);
  // Holds the session by reference and the store reference by value, so the session must outlive
  // the handlers. kCareerNotLoaded is the sentence for a store that cannot be read; handlers that
  // begin with this context meet that case before they change anything.
  const auto viewContext = [&session, store] {
    return career::CareerContext(session.readable(store, kCareerNotLoaded), session.formatter());
  };
  router.declare(career::viewShapes());
  registerCareerViews(router, viewContext);
  registerCareerForms(router, store, tasks, viewContext);
  registerCareerOperations(router, store, tasks, context.inbox, viewContext);
  career::addCareerExports(context.exports);
}

}  // namespace quorbit
