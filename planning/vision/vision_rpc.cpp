/*
 * Connects the vision screens to the vision and goals stores through named router calls.
 * registerVision adds the store and returns the handle that registerVisionPages needs, so it has
 * to run first. Most handlers either build a view from a fresh VisionContext or change the store
 * and answer a notice to show; vision.letter changes the store and answers a view. Handlers are
 * registered once but ask for the stores, the formatter and the current day at each call.
 */
#include "planning/vision/vision_rpc.hpp"

#include "app/params.hpp"
#include "planning/vision/vision_view_shapes.hpp"
#include "planning/vision/vision_views.hpp"

namespace quorbit {
namespace {

constexpr const char* kNoDream = "That dream no longer exists.";
constexpr const char* kNoLetter = "That letter no longer exists.";

}  // namespace

// The store is made by a factory from the database, clock and notifier it is handed, so what comes
// back is a handle and not the store itself.
session::StoreRef<vision::VisionStore> registerVision(Router&, AppContext& context) {
  auto& session = context.session;
  auto store = session.stores().add<vision::VisionStore>([](const session::StoreContext& c) {
    return std::make_unique<vision::VisionStore>(c.database, c.clock, &c.notifier);
  });
  // All five tables are served by the same store, each with its own schema. A new vision table
  // needs a line here as well.
  context.collections.join("lifeAreas", vision::lifeAreaSchema(), store);
  context.collections.join("dreams", vision::dreamSchema(), store);
  context.collections.join("wheelRatings", vision::wheelRatingSchema(), store);
  context.collections.join("futureLetters", vision::letterSchema(), store);
  context.collections.join("yearThemes", vision::yearThemeSchema(), store);
  // Before sync can start: the seeds' change-log entries are gone by then.
  session.stores().afterLoad([store] { store->seedDefaultAreas(); });
  return store;
}

namespace {

constexpr const char* kVisionNotLoaded = "Couldn't load your dreams and life areas.";

// The handlers capture by value, so they hold their own copies of the store handles and of the two
// callables, and stay usable after this function returns.
void registerDreams(Router& router, session::StoreRef<vision::VisionStore> store,
                    session::StoreRef<goals::GoalsStore> goalsStore, const auto& viewContext, const auto& today) {
  // ---- dreams ----
  // params: group (none | area | status).
  router.add("vision.dreams", [=](const json& params) {
    return vision::dreamsPage(viewContext(), Params(params).optionalText("group"));
  });
  router.add("vision.dream", [=](const json& params) {
    const auto context = viewContext();
    return vision::dreamSheet(context, context.vision.getDream(Params(params).id("id", kNoDream)));
  });
  // params: id (editing).
  router.add("vision.dreamEditor", [=](const json& params) {
    const auto context = viewContext();
    const std::string id = Params(params).optionalText("id");
    // Null asks for an empty editor. Otherwise the pointer is to the record getDream refers to and
    // is used only within this call.
    return vision::dreamEditor(context, id.empty() ? nullptr : &context.vision.getDream(id));
  });
  // params: id (editing), form.
  router.add("vision.saveDream", [=](const json& params) {
    const Params p(params);
    const auto id = p.maybeId("id");
    // The raw form goes through dreamChanges before it reaches the store. With no id the store
    // adds a dream, which is why the notice then names it.
    const vision::Dream dream = store->saveDream(id, vision::dreamChanges(p.object("form")));
    return json{{"id", dream.id}, {"notice", id ? "Dream saved" : "Dream “" + dream.title + "” added"}};
  });
  // params: id, date, reflection, photos (data URLs, at most six kept).
  router.add("vision.achieveDream", [=](const json& params) {
    const Params p(params);
    // The date is passed on as the form gave it, while letGo below gets the current day from the
    // session.
    const vision::Dream dream = store->achieveDream(p.id("id", kNoDream), p.optionalText("date"),
                                                    p.optionalText("reflection"), p.ids("photos"));
    return json{{"notice", "🎉 “" + dream.title + "” achieved!"}};
  });
  // params: id, reason.
  router.add("vision.letGo", [=](const json& params) {
    const Params p(params);
    store->letGo(p.id("id", kNoDream), p.optionalText("reason"), today());
    return json{{"notice", "Dream let go"}};
  });
  router.add("vision.backOnList", [=](const json& params) {
    // Sends the status as the only change, through the same store method as the dialog's save.
    store->saveDream(Params(params).id("id", kNoDream), {{"status", "dreaming"}});
    return json{{"notice", "Dream is back on your list"}};
  });
  router.add("vision.turnIntoGoal", [=](const json& params) {
    // This takes both stores, as the goal is created in the goals store. Its id is answered along
    // with the notice so that the caller can refer to the new goal.
    const goals::Goal goal = store->turnIntoGoal(Params(params).id("id", kNoDream), *goalsStore);
    return json{{"goalId", goal.id}, {"notice", "Goal “" + goal.title + "” created from your dream"}};
  });
  router.add("vision.deleteDream", [=](const json& params) {
    const vision::Dream removed = store->deleteDream(Params(params).id("id", kNoDream));
    // The whole record is answered, in the form that vision.restoreDream reads back as its `dream`
    // parameter. This is what an undo needs, since the store has already deleted it.
    return json{{"removed", vision::dreamSchema().toJson(removed)},
                {"notice", "Dream “" + removed.title + "” deleted"}};
  });
  router.add("vision.restoreDream", [=](const json& params) {
    store->restoreDream(vision::dreamSchema().fromJson(Params(params).object("dream")));
    return json{{"notice", "Dream restored"}};
  });
}

void registerWheelAndAreas(Router& router, session::StoreRef<vision::VisionStore> store, const auto& viewContext) {
  // ---- vision: theme and wheel ----
  // params: month (yyyy-MM).
  router.add("vision.page", [=](const json& params) {
    return vision::visionPage(viewContext(), Params(params).optionalText("month"));
  });
  // params: year, text.
  router.add("vision.setTheme", [=](const json& params) {
    const Params p(params);
    const std::string year = p.text("year", "Pick a valid year.");
    // The year is required but the text is not. The store says whether a theme is stored
    // afterwards: for 2026 the notice is "Theme for 2026 saved" if so, and "Theme for 2026
    // removed" if not.
    const bool stored = store->setTheme(year, p.optionalText("text"));
    return json{{"notice", "Theme for " + year + (stored ? " saved" : " removed")}};
  });
  // params: month, areaId, score, note.
  router.add("vision.rate", [=](const json& params) {
    const Params p(params);
    // Month, area and score must be given, with the score a whole number from 1 to 10; the note
    // may be left out.
    store->rate(p.text("month", "Pick a valid month."), p.id("areaId", "That area no longer exists."),
                p.requiredInteger("score", 1, 10, "Score each area from 1 to 10."), p.optionalText("note"));
    return json{{"notice", "Score saved"}};
  });

  // ---- life areas ----
  // params: id (editing).
  router.add("vision.areaEditor", [=](const json& params) {
    const auto context = viewContext();
    const std::string id = Params(params).optionalText("id");
    // findArea answers a pointer, so a null from it reaches the editor just like the null for a
    // new area.
    return vision::areaEditor(id.empty() ? nullptr : context.vision.findArea(id));
  });
  // params: id (editing), form {icon, name, color, vision, why, archived}.
  router.add("vision.saveArea", [=](const json& params) {
    const Params p(params);
    const auto id = p.maybeId("id");
    const vision::LifeArea area = store->saveArea(id, p.object("form"));
    return json{{"notice", id ? "Life area saved" : "Life area “" + area.name + "” added"}};
  });
}

void registerLettersAndAchievements(Router& router, session::StoreRef<vision::VisionStore> store,
                                    const auto& viewContext, const auto& today) {
  // ---- letters ----
  router.add("vision.letters", [=](const json&) { return vision::lettersPage(viewContext()); });
  router.add("vision.letterEditor", [=](const json&) { return vision::letterEditor(viewContext()); });
  // params: form {title, body, openOn, goalId}.
  router.add("vision.createLetter", [=](const json& params) {
    // Wrapping the form in its own Params lets its fields be read with the same helpers as
    // top-level parameters.
    const Params form(Params(params).object("form"));
    // The braces fill the letter's fields by position, so title, body, openOn and goalId have to
    // keep this order.
    store->createLetter(
        {form.optionalText("title"), form.optionalText("body"), form.optionalText("openOn"), form.maybeId("goalId")},
        today());
    return json{{"notice", "Letter sealed"}};
  });
  // Opens (marks opened) and answers the letter; a sealed one is refused.
  router.add("vision.letter", [=](const json& params) {
    // Fetched before the letter is opened: if this throws, the letter has not been marked as
    // opened.
    const auto context = viewContext();
    const vision::FutureLetter letter = store->openLetter(Params(params).id("id", kNoLetter), today());
    return vision::letterView(context, letter);
  });
  router.add("vision.deleteLetter", [=](const json& params) {
    store->deleteLetter(Params(params).id("id", kNoLetter));
    return json{{"notice", "Letter deleted"}};
  });

  // ---- achievements ----
  router.add("vision.achievements", [=](const json&) { return vision::achievementsPage(viewContext()); });
}

}  // namespace

void registerVisionPages(Router& router, AppContext& context, session::StoreRef<vision::VisionStore> store,
                         session::StoreRef<goals::GoalsStore> goalsStore) {
  auto& session = context.session;
  // Holds the session by reference, so the session must outlive the router's handlers. The context
  // is built anew on each call and carries the message to use when the vision store can't be read.
  const auto viewContext = [&session, store, goalsStore] {
    return vision::VisionContext{session.readable(store, kVisionNotLoaded), *goalsStore, session.formatter()};
  };
  // A function rather than a fixed value: the handlers are registered once, and a stored day would
  // be wrong after midnight.
  const auto today = [&session] { return session.formatter().todayIso(); };
  router.declare(vision::viewShapes());
  registerDreams(router, store, goalsStore, viewContext, today);
  registerWheelAndAreas(router, store, viewContext);
  registerLettersAndAchievements(router, store, viewContext, today);
}

}  // namespace quorbit
