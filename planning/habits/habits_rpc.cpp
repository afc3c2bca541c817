/*
 * Connects the router to the habit store: each handler reads its params, calls the store or a view
 * function and returns JSON. Registration puts the store in the session's registry, declares the
 * answer shapes and then adds the views, the operations and the editor methods. Views read through
 * a shared closure that carries the load error message, while changes go through the store
 * reference itself. The closures are evaluated inside each request, so an answer follows the store
 * and settings of that moment.
 */
#include "planning/habits/habits_rpc.hpp"

#include "app/params.hpp"
#include "planning/habits/habit_form.hpp"
#include "planning/habits/habits_view_shapes.hpp"
#include "planning/habits/habits_views.hpp"

namespace quorbit {
namespace {

using habits::Habit;
using habits::HabitsStore;

constexpr const char* kNoHabit = "That habit no longer exists.";
constexpr const char* kHabitsNotLoaded = "Couldn't load your habits.";

void registerHabitsViews(Router& router, const auto& viewContext) {
  // ---- views ----
  // params: width (the card's, once measured).
  router.add("habits.page", [=](const json& params) {
    // The test below is on presence, not on value: a left-out width goes on as nullopt, which
    // gives the 26-week calendar, while a given 0 is still passed as a width. The upper bound of
    // 100000 keeps the cast to int lossless.
    const auto width = Params(params).integer("width", 0, 100000);
    return habits::habitsPage(viewContext(), width ? std::optional<int>(static_cast<int>(*width)) : std::nullopt);
  });
  router.add("habits.dashboard", [=](const json&) { return habits::dashboardCard(viewContext()); });
  router.add("habits.counts", [=](const json&) { return habits::countsJson(viewContext()); });
}

void registerHabitsOperations(Router& router, session::StoreRef<HabitsStore> store, const auto& readable,
                              const auto& viewContext) {
  // params: id, date (today when left out).
  router.add("habits.toggleDay", [=](const json& params) {
    const Params p(params);
    const std::string id = p.id("id", kNoHabit);
    const auto context = viewContext();
    // The default date comes from the view context, so the day that gets toggled is the same one
    // the views treat as today.
    const std::string date = p.has("date") ? p.text("date", "Pick a valid day.") : context.today();
    const bool done = store->toggleDay(id, date);
    // The streak in the notice is the one after the change.
    const auto after = viewContext();
    return json{{"done", done}, {"notice", habits::toggleNotice(after, store->get(id), date, done)}};
  });
  // params: id, changes {name, icon, color, schedule, archived}.
  router.add("habits.update", [=](const json& params) {
    const Params p(params);
    const json& changes = p.object("changes");
    const Habit habit = store->updateHabit(p.id("id", kNoHabit), changes);
    std::string notice = "Habit saved";
    // Presence of the key decides the wording, whatever else changed: a new name sent together
    // with archived true answers "Gym archived", using the name after the merge, not "Habit
    // saved".
    if (changes.contains("archived")) notice = habit.name + (habit.archived ? " archived" : " restored");
    return json{{"id", habit.id}, {"archived", habit.archived}, {"notice", notice}};
  });
  router.add("habits.deleteConfirmation", [=](const json& params) {
    return habits::deleteConfirmation(readable().get(Params(params).id("id", kNoHabit)));
  });
  router.add("habits.deleteHabit", [=](const json& params) {
    // The whole habit goes back to the caller, because by now the store no longer has it and
    // habits.restoreHabit needs every field, including id and completions.
    const Habit removed = store->deleteHabit(Params(params).id("id", kNoHabit));
    return json{{"removed", habits::habitSchema().toJson(removed)}, {"notice", removed.name + " deleted"}};
  });
  router.add("habits.restoreHabit", [=](const json& params) {
    store->restoreHabit(habits::habitSchema().fromJson(Params(params).object("habit")));
    return json{{"notice", "Habit restored"}};
  });
  router.add("habits.reorder", [=](const json& params) {
    store->reorderHabits(Params(params).ids());
    return json{{"ok", true}};
  });
}

void registerHabitsEditor(Router& router, session::StoreRef<HabitsStore> store, const auto& readable,
                          const auto& weekStartsOn) {
  // params: habitId (editing).
  router.add("habits.editor", [=](const json& params) {
    const HabitsStore& current = readable();
    const std::string habitId = Params(params).optionalText("habitId");
    // A null habit means the form is for a new one. Otherwise the pointer refers into the store,
    // so it is used only within this request.
    const Habit* habit = habitId.empty() ? nullptr : &current.get(habitId);
    return habits::habitEditor(current, habit, weekStartsOn());
  });
  router.add("habits.checkForm", [=](const json& params) {
    // An invalid form is a normal answer here, with its errors listed; only saveForm goes on to
    // ask for validInput().
    return habits::toJson(habits::checkForm(Params(params).object("form"), weekStartsOn()));
  });
  // params: form, habitId (editing).
  router.add("habits.saveForm", [=](const json& params) {
    const Params p(params);
    const std::string habitId = p.optionalText("habitId");
    // The check is kept in a named local for as long as input is used, since input may refer into
    // it.
    const auto check = habits::checkForm(p.object("form"), weekStartsOn());
    const habits::HabitInput& input = check.validInput();
    if (!habitId.empty()) {
      store->updateHabit(habitId, habits::inputChanges(input));
      return json{{"id", habitId}, {"notice", "Habit saved"}};
    }
    const Habit habit = store->createHabit(input);
    return json{{"id", habit.id}, {"notice", "Habit “" + habit.name + "” added"}};
  });
}

}  // namespace

session::StoreRef<habits::HabitsStore> registerHabits(Router& router, AppContext& context) {
  auto& session = context.session;
  // The registry receives a factory, not a finished store, so the store is built from the
  // database, clock and notifier of the StoreContext it is given.
  auto store = session.stores().add<HabitsStore>(
      [](const session::StoreContext& c) { return std::make_unique<HabitsStore>(c.database, c.clock, &c.notifier); });
  context.collections.join("habits", habits::habitSchema(), store);
  // Handlers copy these closures, but the session inside them is held by reference and must
  // outlive every call through the router.
  const auto readable = [&session, store]() -> const HabitsStore& { return session.readable(store, kHabitsNotLoaded); };
  // A new context per request matters because HabitsContext keeps today and the week start as
  // values; a stored one would go stale at midnight.
  const auto viewContext = [&session, readable] { return habits::HabitsContext(readable(), session.formatter()); };
  const auto weekStartsOn = [&session] { return habits::weekStartsOnOf(session.formatter()); };
  router.declare(habits::viewShapes());
  registerHabitsViews(router, viewContext);
  registerHabitsOperations(router, store, readable, viewContext);
  registerHabitsEditor(router, store, readable, weekStartsOn);
  return store;
}

}  // namespace quorbit
