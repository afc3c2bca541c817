/*
 * Connects the router's goals methods to the goals store and to the functions that build the
 * views. registerGoals adds the store to the session and passes its handle to the register
 * functions, along with two shared lambdas: one gathers everything a view needs, the other finds
 * the goal a request names. Changes with a form go through a checker before the store is written.
 * Changes that can be undone answer the replaced data as "before" or "removed", and a restore
 * method takes it back. Key results and milestones live in lists inside the goal, so changing one
 * through its form writes the whole list.
 */
#include "planning/goals/goals_rpc.hpp"

#include "app/params.hpp"
#include "core/text/unicode.hpp"
#include "planning/goals/goal_form.hpp"
#include "planning/goals/goals_view_shapes.hpp"
#include "planning/goals/goals_views.hpp"
#include "planning/vision/vision_rules.hpp"

namespace quorbit {
namespace {

using goals::Goal;
using goals::GoalsStore;

// The bridge test expects this exact sentence for an id that matches no goal.
constexpr const char* kNoGoal = "That goal no longer exists.";

// A missing date is written as null, not left out; goals.restoreStatus reads null back as no date.
json goalStatusJson(const goals::StatusBefore& before) {
  return {{"status", before.status}, {"achievedAt", before.achievedAt ? json(*before.achievedAt) : json(nullptr)}};
}

// The parts of a goal an Undo puts back as they were.
json partsOf(const Goal& goal, std::initializer_list<const char*> keys) {
  // The parts come from the goal's own schema, so goals.restoreParts can hand them to updateGoal
  // unchanged. Each key must be one the schema writes, because [] on a const json does not check
  // for a missing one.
  const json whole = goals::goalSchema().toJson(goal);
  json out = json::object();
  for (const char* key : keys) out[key] = whole[key];
  return out;
}

// Works on its own copy, so the goal's list stays as it was. An unchanged size means the id was
// not there, and the throw then comes before the caller writes anything.
template <class T>
std::vector<T> without(std::vector<T> items, const std::string& id) {
  const auto before = items.size();
  std::erase_if(items, [&](const T& item) { return item.id == id; });
  if (items.size() == before) throw UserError("That item no longer exists.");
  return items;
}

// The pointer leads into the caller's list and is good only as long as that list is unchanged. An
// id left out of the request arrives as empty text and gives nullptr, which callers take as "new".
template <class T>
const T* findIn(const std::vector<T>& items, const std::string& id) {
  for (const T& item : items)
    if (item.id == id) return &item;
  return nullptr;
}

// Starts as an array, so an empty list becomes [] and not null. That matters when the last key
// result or milestone is deleted.
json listJson(const auto& items, const auto& schema) {
  json out = json::array();
  for (const auto& item : items) out.push_back(schema.toJson(item));
  return out;
}

// Archived areas are passed on with their flag, not dropped here.
std::vector<goals::AreaInfo> areasOf(const vision::VisionStore& vision) {
  std::vector<goals::AreaInfo> out;
  for (const vision::LifeArea& area : vision.areas()) out.push_back({area.id, area.name, area.icon, area.archived});
  return out;
}

// The status is reduced to one flag that is true for "letGo" alone.
std::vector<goals::DreamInfo> dreamsOf(const vision::VisionStore& vision) {
  std::vector<goals::DreamInfo> out;
  for (const vision::Dream& dream : vision.dreams()) out.push_back({dream.id, dream.title, dream.status == "letGo"});
  return out;
}

goals::GoalsContext::VisionSummary visionSummary(const vision::VisionStore& vision, const std::string& today) {
  goals::GoalsContext::VisionSummary out;
  // Themes are looked up by the year as text: "2026-03-10" gives "2026". Without a theme for that
  // year the summary's field keeps its default.
  if (const vision::YearTheme* theme = vision.findTheme(today.substr(0, 4))) out.theme = theme->theme;
  // Each comparison adds 1 when the letter is ready today and 0 otherwise.
  for (const vision::FutureLetter& letter : vision.letters())
    out.readyLetters += vision::letterState(letter, today) == vision::LetterState::Ready;
  return out;
}

constexpr const char* kGoalsNotLoaded = "Couldn't load your goals.";

// The handlers run long after this function has returned, so they hold copies of the store handle
// and both lambdas. The session alone is held by reference and must outlive the router's handlers.
void registerViewsAndEditor(Router& router, session::Session& session, session::StoreRef<GoalsStore> store,
                            const auto& viewContext, const auto& goalOf) {
  // ---- views ----
  // params: show (active | achieved | archived), area (a life area id).
  router.add("goals.list", [=](const json& params) {
    const Params p(params);
    return goals::goalsList(viewContext(), p.optionalText("show"), p.optionalText("area"));
  });
  router.add("goals.page",
             [=](const json& params) { return goals::goalPage(viewContext(), Params(params).optionalText("id")); });
  router.add("goals.dashboard", [=](const json&) { return goals::dashboardCard(viewContext()); });
  // params: goalId (the goal whose links count as chosen).
  router.add("goals.linkOptions", [=](const json& params) {
    // One context serves both uses, so the chosen goal and the options come from the same state.
    const auto context = viewContext();
    return goals::linkOptions(context, context.goals().findGoal(Params(params).optionalText("goalId")));
  });
  router.add("goals.deleteConfirmation",
             [=](const json& params) { return goals::deleteConfirmation(goalOf(Params(params))); });

  // ---- the goal dialog ----
  // params: goalId (editing), title (typed in the search palette).
  router.add("goals.editor", [=](const json& params) {
    const Params p(params);
    const auto context = viewContext();
    const std::string goalId = p.optionalText("goalId");
    // Without a goalId the dialog opens for a new goal. With one, getGoal is used and not
    // findGoal, so an outdated id is refused instead of opening an empty dialog.
    return goals::goalEditor(context, goalId.empty() ? nullptr : &context.goals().getGoal(goalId),
                             p.optionalText("title"));
  });
  // Only checks: it answers the result for the form and stores nothing, whereas goals.saveForm
  // goes on to validInput().
  router.add("goals.checkForm",
             [=](const json& params) { return goals::checkGoalForm(Params(params).object("form")).toJson(); });
  // params: form, changed (timeframe | startDate | deadline).
  router.add("goals.timeframe", [=, &session](const json& params) {
    const Params p(params);
    // Today is asked on each call, so a dialog left open past midnight gets the new day.
    return goals::applyTimeframe(p.object("form"), p.optionalText("changed"), session.formatter().todayIso());
  });
  // params: form, goalId (editing).
  router.add("goals.saveForm", [=](const json& params) {
    const Params p(params);
    const std::string goalId = p.optionalText("goalId");
    const auto check = goals::checkGoalForm(p.object("form"));
    // Taken before the choice between editing and adding, so a form that is refused reaches
    // neither store call.
    const goals::GoalInput& input = check.validInput();
    // The goalId alone decides between changing a goal and adding one; "created" tells the caller
    // which it was.
    if (!goalId.empty()) {
      store->updateGoal(goalId, goals::goalChanges(input));
      return json{{"id", goalId}, {"created", false}, {"notice", "Goal saved"}};
    }
    const Goal goal = store->createGoal(input);
    return json{{"id", goal.id}, {"created", true}, {"notice", "Goal “" + goal.title + "” added"}};
  });
}

void registerStatus(Router& router, session::StoreRef<GoalsStore> store) {
  // ---- status, health, delete ----
  // params: id, status. Answers the status it replaced, for Undo.
  router.add("goals.setStatus", [=](const json& params) {
    const Params p(params);
    const std::string status = p.text("status", "Choose a valid status.");
    // The old status comes from the same call that replaces it. The goal is looked up only
    // afterwards, for its title.
    const auto before = store->setStatus(p.id("id", kNoGoal), status);
    const Goal& goal = store->getGoal(p.id("id", kNoGoal));
    // Any status other than the two named gets the last sentence, so a new status needs its own
    // case here.
    const std::string notice = status == "achieved"   ? "🎉 “" + goal.title + "” achieved!"
                               : status == "archived" ? "Goal dropped"
                                                      : "Goal is active again";
    return json{{"before", goalStatusJson(before)}, {"notice", notice}};
  });
  router.add("goals.restoreStatus", [=](const json& params) {
    const Params p(params);
    const json& before = p.object("before");
    // A missing status counts as active. The date is taken only when it is text, so the null
    // written by goalStatusJson becomes no date.
    goals::StatusBefore status{before.value("status", "active"), std::nullopt};
    if (before.contains("achievedAt") && before["achievedAt"].is_string())
      status.achievedAt = before["achievedAt"].get<std::string>();
    store->restoreStatus(p.id("id", kNoGoal), status);
    return json{{"notice", "Restored"}};
  });
  router.add("goals.setHealth", [=](const json& params) {
    const Params p(params);
    const std::string health = p.text("health", "Choose a valid status.");
    // Health is changed like any other field, and no "before" is answered, so there is nothing for
    // an Undo to send back.
    store->updateGoal(p.id("id", kNoGoal), {{"health", health}});
    return json{{"notice", "Marked as " + texts::lowerCase(goals::labelOf(goals::kHealth, health).label)}};
  });
  router.add("goals.delete", [=](const json& params) {
    // The removed goal goes out complete, because goals.restore rebuilds it from this answer
    // alone.
    const Goal removed = store->deleteGoal(Params(params).id("id", kNoGoal));
    return json{{"removed", goals::goalSchema().toJson(removed)}, {"notice", "Goal “" + removed.title + "” deleted"}};
  });
  router.add("goals.restore", [=](const json& params) {
    store->restoreGoal(goals::goalSchema().fromJson(Params(params).object("goal")));
    return json{{"notice", "Goal restored"}};
  });
  // What an Undo of a removed key result, milestone or link puts back.
  // params: id, parts {keyResults | milestones | taskIds | habitIds}.
  router.add("goals.restoreParts", [=](const json& params) {
    const Params p(params);
    // Only the four list keys are copied over; anything else in "parts" is ignored, so this method
    // cannot change a title or a status.
    json parts = json::object();
    for (const auto& [key, value] : p.object("parts").items())
      if (key == "keyResults" || key == "milestones" || key == "taskIds" || key == "habitIds") parts[key] = value;
    store->updateGoal(p.id("id", kNoGoal), parts);
    return json{{"notice", parts.contains("taskIds") || parts.contains("habitIds") ? "Link restored" : "Restored"}};
  });
}

void registerLinks(Router& router, session::StoreRef<GoalsStore> store, session::StoreRef<tasks::TasksStore> tasks,
                   session::StoreRef<habits::HabitsStore> habits, const auto& goalOf) {
  // ---- links ----
  // params: id, title.
  router.add("goals.addStep", [=](const json& params) {
    const Params p(params);
    // The tasks store is passed along because a step is a real task that the goal links to.
    store->addStep(p.id("id", kNoGoal), p.text("title", "Give the step a title."), *tasks);
    return json{{"notice", "Step added"}};
  });
  // params: id, kind (task | habit), itemId.
  router.add("goals.unlink", [=](const json& params) {
    const Params p(params);
    const Goal& goal = goalOf(p);
    const std::string itemId = p.id("itemId", "That item no longer exists.");
    // Any kind other than "task", also a missing one, is treated as a habit.
    const bool task = p.optionalText("kind") == "task";
    auto ids = task ? goal.taskIds : goal.habitIds;
    // Unlike without(), this does not complain when the id is not in the list; the list then stays
    // the same.
    std::erase(ids, itemId);
    // A link can outlast its item. The title then stays empty, and the id is still removed.
    std::string title;
    if (task) {
      if (const auto* t = tasks->findTask(itemId)) title = t->title;
    } else if (const auto* h = habits->find(itemId)) {
      title = h->name;
    }
    // Must be taken before the update, as goal refers to the stored goal. Both lists are kept, so
    // the Undo need not know which kind was unlinked.
    const json before = partsOf(goal, {"taskIds", "habitIds"});
    store->updateGoal(goal.id, {{task ? "taskIds" : "habitIds", ids}});
    return json{{"before", before}, {"notice", "“" + title + "” unlinked from this goal"}};
  });
}

void registerKeyResults(Router& router, session::StoreRef<GoalsStore> store, const auto& viewContext,
                        const auto& goalOf) {
  // ---- key results ----
  // params: goalId, keyResultId (editing).
  router.add("goals.keyResultEditor", [=](const json& params) {
    const Params p(params);
    const auto context = viewContext();
    const Goal& goal = context.goals().getGoal(p.id("goalId", kNoGoal));
    // An unknown keyResultId opens the editor as for a new key result; the refusal comes on
    // saving.
    return goals::keyResultEditor(context, goal, findIn(goal.keyResults, p.optionalText("keyResultId")));
  });
  router.add("goals.saveKeyResult", [=](const json& params) {
    const Params p(params);
    const Goal& goal = goalOf(p, "goalId");
    const std::string krId = p.optionalText("keyResultId");
    const goals::KeyResult* editing = findIn(goal.keyResults, krId);
    // Separates "no id" (add) from "id not found" (refuse). Without this, saving a key result
    // deleted in the meantime would add it as a new one.
    if (!krId.empty() && !editing) throw UserError("That key result no longer exists.");
    // The change is made in a copy, while editing keeps pointing into the goal's own list for the
    // check below.
    auto krs = goal.keyResults;
    const auto check = goals::checkKeyResultForm(p.object("form"), editing);
    const goals::KeyResult& kr = check.validInput();
    // The search cannot miss, since editing was found in the list that krs copies. Replacing in
    // place keeps the key result's position; a new one goes to the end.
    if (editing)
      *std::find_if(krs.begin(), krs.end(), [&](const auto& k) { return k.id == krId; }) = kr;
    else
      krs.push_back(kr);
    store->updateGoal(goal.id, {{"keyResults", listJson(krs, goals::keyResultSchema())}});
    // After the update editing may only be tested for null, not followed, because the list it
    // pointed into may have been replaced.
    return json{{"notice", editing ? "Key result saved" : "Key result added"}};
  });
  router.add("goals.deleteKeyResult", [=](const json& params) {
    const Params p(params);
    const Goal& goal = goalOf(p, "goalId");
    const std::string krId = p.id("keyResultId", "That key result no longer exists.");
    const goals::KeyResult* kr = findIn(goal.keyResults, krId);
    // The title is read while the key result still exists. For an unknown id it is empty, but
    // without() throws below and this notice is never answered.
    const std::string notice = "Key result “" + (kr ? kr->title : "") + "” deleted";
    const json before = partsOf(goal, {"keyResults"});
    // without() runs while the argument is being built, so an unknown id stops the request before
    // the store changes.
    store->updateGoal(goal.id, {{"keyResults", listJson(without(goal.keyResults, krId), goals::keyResultSchema())}});
    return json{{"before", before}, {"notice", notice}};
  });
}

void registerMilestonesAndPlan(Router& router, session::StoreRef<GoalsStore> store, const auto& goalOf) {
  // ---- milestones ----
  router.add("goals.milestoneEditor", [=](const json& params) {
    const Params p(params);
    return goals::milestoneEditor(findIn(goalOf(p, "goalId").milestones, p.optionalText("milestoneId")));
  });
  router.add("goals.saveMilestone", [=](const json& params) {
    const Params p(params);
    const Goal& goal = goalOf(p, "goalId");
    const std::string id = p.optionalText("milestoneId");
    const goals::Milestone* editing = findIn(goal.milestones, id);
    // The same rule as for key results: an id that is given must still exist, and only a request
    // without one adds a milestone.
    if (!id.empty() && !editing) throw UserError("That milestone no longer exists.");
    auto list = goal.milestones;
    const auto check = goals::checkMilestoneForm(p.object("form"), editing);
    const goals::Milestone& m = check.validInput();
    // Overwrites the entry at its old position in the copy, so the order of the milestones
    // survives an edit.
    if (editing)
      *std::find_if(list.begin(), list.end(), [&](const auto& x) { return x.id == id; }) = m;
    else
      list.push_back(m);
    store->updateGoal(goal.id, {{"milestones", listJson(list, goals::milestoneSchema())}});
    return json{{"notice", editing ? "Milestone saved" : "Milestone added"}};
  });
  router.add("goals.deleteMilestone", [=](const json& params) {
    const Params p(params);
    const Goal& goal = goalOf(p, "goalId");
    const std::string id = p.id("milestoneId", "That milestone no longer exists.");
    const goals::Milestone* m = findIn(goal.milestones, id);
    const std::string notice = "Milestone “" + (m ? m->title : "") + "” deleted";
    // Holds the full list from before the removal, so an Undo also brings back the milestone's
    // position.
    const json before = partsOf(goal, {"milestones"});
    store->updateGoal(goal.id, {{"milestones", listJson(without(goal.milestones, id), goals::milestoneSchema())}});
    return json{{"before", before}, {"notice", notice}};
  });
  router.add("goals.toggleMilestone", [=](const json& params) {
    const Params p(params);
    // The store answers the milestone after the switch, so done is the new state and picks the
    // notice.
    const goals::Milestone m =
        store->toggleMilestone(p.id("goalId", kNoGoal), p.id("milestoneId", "That milestone no longer exists."));
    return json{{"notice", m.done ? "🎉 Milestone “" + m.title + "” reached" : std::string("Milestone reopened")}};
  });

  // ---- plan ----
  router.add("goals.planEditor",
             [=](const json& params) { return goals::planEditor(goalOf(Params(params), "goalId")); });
  router.add("goals.savePlan", [=](const json& params) {
    const Params p(params);
    const Goal& goal = goalOf(p, "goalId");
    // The checked plan is itself the set of changes, so it goes to updateGoal directly.
    store->updateGoal(goal.id, goals::checkPlanForm(goal, p.object("form")).validInput());
    return json{{"notice", "Plan saved"}};
  });
}

void registerCheckins(Router& router, session::StoreRef<GoalsStore> store, session::StoreRef<tasks::TasksStore> tasks,
                      const auto& viewContext, const auto& goalOf) {
  // ---- check-ins ----
  router.add("goals.checkinEditor",
             [=](const json& params) { return goals::checkinEditor(goalOf(Params(params), "goalId")); });
  // params: goalId, form.
  router.add("goals.saveCheckin", [=](const json& params) {
    const Params p(params);
    // The goal, the links and today all come from this one context, so the form check and the
    // saved check-in use the same day.
    const auto context = viewContext();
    const Goal& goal = context.goals().getGoal(p.id("goalId", kNoGoal));
    const auto check = goals::checkCheckinForm(goal, p.object("form"), context.today());
    // Takes the tasks store because a next step is added as a task, and the links because the
    // check-in records the goal's percent. nextTask is set only when such a task was made.
    const auto saved = store->saveCheckin(goal.id, check.validInput(), *tasks, context.links(), context.today());
    return json{{"notice", saved.nextTask ? "Check-in saved and next step added as a task" : "Check-in saved"}};
  });
  router.add("goals.deleteCheckin", [=](const json& params) {
    // Check-ins are found by their own id, without the goal's, as they form a collection apart
    // from the goals.
    const auto removed = store->deleteCheckin(Params(params).id("id", "That check-in no longer exists."));
    return json{{"removed", goals::checkinSchema().toJson(removed)}, {"notice", "Check-in deleted"}};
  });
  router.add("goals.restoreCheckin", [=](const json& params) {
    store->restoreCheckin(goals::checkinSchema().fromJson(Params(params).object("checkin")));
    return json{{"notice", "Check-in restored"}};
  });
}

}  // namespace

// The store is added first, because the collections and the lambdas below need its handle. The
// same handle is returned so that the caller can pass it on.
session::StoreRef<GoalsStore> registerGoals(Router& router, AppContext& context,
                                            session::StoreRef<tasks::TasksStore> tasks,
                                            session::StoreRef<habits::HabitsStore> habits,
                                            session::StoreRef<vision::VisionStore> vision,
                                            std::shared_ptr<const goals::ReadingSource> reading) {
  auto& session = context.session;
  auto store = session.stores().add<GoalsStore>(
      [](const session::StoreContext& c) { return std::make_unique<GoalsStore>(c.database, c.clock, &c.notifier); });
  context.collections.join("goals", goals::goalSchema(), store);
  context.collections.join("goalCheckins", goals::checkinSchema(), store);
  // The return type is spelled out so that the lambda gives a reference; a deduced one would copy
  // the store.
  const auto readable = [&session, store]() -> const GoalsStore& { return session.readable(store, kGoalsNotLoaded); };
  // Has to come before viewContext, which copies the pointer and dereferences it for each view.
  // NoReading stands in with no reading goal and 0 books.
  if (!reading) reading = std::make_shared<goals::NoReading>();
  // Builds a new context on every call, so no answer reuses figures from an earlier one. Holding
  // the shared pointer keeps the reading source alive for as long as the handlers exist.
  const auto viewContext = [&session, readable, tasks, habits, vision, reading] {
    goals::GoalsContext context(readable(), *tasks, *habits, *reading, session.formatter());
    context.setAreas(areasOf(*vision));
    context.setDreams(dreamsOf(*vision));
    context.setVision(visionSummary(*vision, context.today()));
    return context;
  };
  // Methods on the goal itself name it "id"; those on its parts pass "goalId", since there the
  // part has an id of its own. The result refers to the stored goal, so read what you need before
  // updating it.
  const auto goalOf = [readable](const Params& p, const char* name = "id") -> const Goal& {
    return readable().getGoal(p.id(name, kNoGoal));
  };
  router.declare(goals::viewShapes());
  registerViewsAndEditor(router, session, store, viewContext, goalOf);
  registerStatus(router, store);
  registerLinks(router, store, tasks, habits, goalOf);
  registerKeyResults(router, store, viewContext, goalOf);
  registerMilestonesAndPlan(router, store, goalOf);
  registerCheckins(router, store, tasks, viewContext, goalOf);
  return store;
}

}  // namespace quorbit
