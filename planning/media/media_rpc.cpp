/*
 * Connects the bridge methods of the library to its store, forms and rules. A handler reads its
 * params, takes a fresh context if it needs today's date, the goals or the formatter, calls into
 * the media code and answers JSON, often with a notice to show. addMediaStore comes first, because
 * registerMedia needs the store reference it returns. Status changes and deletions answer what
 * they replaced or removed, in the form that the matching restore method takes back.
 */
#include "planning/media/media_rpc.hpp"

#include "app/params.hpp"
#include "core/errors.hpp"
#include "core/text/counted.hpp"
#include "planning/media/media_exports.hpp"
#include "planning/media/media_form.hpp"
#include "planning/media/media_view_shapes.hpp"
#include "planning/media/media_views.hpp"

namespace quorbit {
namespace {

using media::MediaItem;
using media::MediaStore;

constexpr const char* kNoMediaItem = "That item no longer exists.";
constexpr const char* kMediaNotLoaded = "Couldn't load your library.";

// Missing dates are written as null, which mediaDateOf reads back as missing, so the answer of
// media.setStatus can be sent to media.restoreStatus unchanged.
json mediaDatesJson(const media::StatusDates& dates) {
  return {{"startedOn", dates.startedOn ? json(*dates.startedOn) : json(nullptr)},
          {"finishedOn", dates.finishedOn ? json(*dates.finishedOn) : json(nullptr)}};
}

// A missing key, a null and a value that isn't text all read as no date.
std::optional<std::string> mediaDateOf(const json& value, const char* key) {
  const auto found = value.find(key);
  return found != value.end() && found->is_string() ? std::optional(found->get<std::string>()) : std::nullopt;
}

media::LibraryFilter mediaFilterOf(const Params& p) {
  media::LibraryFilter filter;
  // filterLibrary's word for "no filter" is "all"; an empty kind or status would match no item. So
  // an empty param leaves the filter's default in place.
  const auto pick = [&](const char* key, std::string& into) {
    if (std::string value = p.optionalText(key); !value.empty()) into = std::move(value);
  };
  pick("kind", filter.kind);
  pick("status", filter.status);
  pick("sort", filter.sort);
  // For tag and query an empty text already means no filter, so they are copied as they come.
  filter.tag = p.optionalText("tag");
  filter.query = p.optionalText("query");
  return filter;
}

// The two callables arrive by reference, but the [=] handlers copy them, so they stay valid after
// this function returns.
void registerMediaViews(Router& router, const auto& readable, const auto& contextOf) {
  // params: kind, status, tag, query, sort (the filter state the screen keeps), limit.
  router.add("media.library", [=](const json& params) {
    const Params p(params);
    const auto limit = p.pageLimit(100);
    return media::libraryPage(contextOf(), mediaFilterOf(p), limit);
  });
  router.add("media.item",
             [=](const json& params) { return media::itemPage(contextOf(), Params(params).optionalText("id")); });
  router.add("media.dashboard", [=](const json&) { return media::dashboardCard(contextOf()); });
  router.add("media.deleteConfirmation", [=](const json& params) {
    return media::deleteConfirmation(readable().getItem(Params(params).id("id", kNoMediaItem)));
  });
}

void registerMediaForms(Router& router, session::StoreRef<MediaStore> store, const auto& contextOf) {
  // params: itemId (editing), kind and title (presets for a new item).
  router.add("media.editor", [=](const json& params) {
    const Params p(params);
    const auto context = contextOf();
    // An empty itemId means a new item; media.checkForm and media.saveForm tell the two cases
    // apart the same way.
    const std::string id = p.optionalText("itemId");
    // The pointer refers to the item the store holds and is used only during this call.
    return media::itemEditor(context, id.empty() ? nullptr : &context.store.getItem(id), p.optionalText("kind"),
                             p.optionalText("title"));
  });
  // params: form, itemId (editing: the notes are not the dialog's).
  router.add("media.checkForm", [=](const json& params) {
    const Params p(params);
    return media::checkItemForm(p.object("form"), !p.optionalText("itemId").empty()).toJson();
  });
  // params: form, status: the form with that status and the dates it gives today.
  router.add("media.formStatus", [=](const json& params) {
    // Takes today from the same context as media.setStatus, so the dialog and the status switch
    // date a change alike.
    const Params p(params);
    return json{{"form", media::formWithStatus(p.object("form"), p.optionalText("status"), contextOf().today)}};
  });
  router.add("media.saveForm", [=](const json& params) {
    const Params p(params);
    const std::string id = p.optionalText("itemId");
    // The form is checked again on saving, whatever media.checkForm answered before, and
    // validInput is read before either store call.
    const auto check = media::checkItemForm(p.object("form"), !id.empty());
    const media::ItemInput& input = check.validInput();
    // An edit goes through editChanges, which carries no notes; a new item is created from the
    // whole input, notes included.
    if (!id.empty()) {
      store->updateItem(id, media::editChanges(input));
      return json{{"id", id}, {"to", "/media/" + id}, {"created", false}, {"notice", "Saved"}};
    }
    // The id exists only once the item is created, so the path and the notice are built from the
    // stored item and not from the form.
    const MediaItem item = store->createItem(input);
    return json{
        {"id", item.id}, {"to", "/media/" + item.id}, {"created", true}, {"notice", "“" + item.title + "” added"}};
  });

  router.add("media.readingGoalEditor", [=](const json&) { return media::readingGoalEditor(contextOf()); });
  router.add("media.checkReadingGoal", [=](const json& params) {
    return media::checkReadingGoalForm(contextOf(), Params(params).object("form")).toJson();
  });
  router.add("media.saveReadingGoal", [=](const json& params) {
    const auto context = contextOf();
    const auto check = media::checkReadingGoalForm(context, Params(params).object("form"));
    const media::ReadingGoalInput& input = check.validInput();
    // The form has only a target and a goalId; the year comes from the context, so this sets the
    // current year's goal.
    const media::ReadingGoal goal = store->setReadingGoal(context.year(), input.target, input.goalId);
    return json{{"notice", "Reading goal for " + goal.id + ": " + texts::counted(goal.target, "book")}};
  });
  router.add("media.removeReadingGoal", [=](const json&) {
    // The whole removed record is answered, so that media.restoreReadingGoal can take it back as
    // "goal".
    const media::ReadingGoal removed = store->removeReadingGoal(contextOf().year());
    return json{{"removed", media::readingGoalSchema().toJson(removed)},
                {"notice", "Reading goal for " + removed.id + " removed"}};
  });
  router.add("media.restoreReadingGoal", [=](const json& params) {
    store->restoreReadingGoal(media::readingGoalSchema().fromJson(Params(params).object("goal")));
    return json{{"notice", "Reading goal restored"}};
  });
}

void registerMediaItemOps(Router& router, session::StoreRef<MediaStore> store, const auto& contextOf) {
  // params: id, status. Answers the status and dates it replaced, for Undo.
  router.add("media.setStatus", [=](const json& params) {
    const Params p(params);
    const std::string id = p.id("id", kNoMediaItem);
    const media::StatusBefore before =
        store->setStatus(id, p.text("status", "Choose a valid status."), contextOf().today);
    // The item is read again after the change, so the notice speaks of its new status.
    return json{{"before", {{"status", before.status}, {"dates", mediaDatesJson(before.dates)}}},
                {"notice", media::statusNotice(*store, store->getItem(id))}};
  });
  router.add("media.restoreStatus", [=](const json& params) {
    const Params p(params);
    const json& before = p.object("before");
    // An undo without dates restores the status with both dates empty.
    const json dates = before.value("dates", json::object());
    // The old dates are passed in and not worked out from the status, since they can't be
    // recovered that way: moving from done to want clears both, and moving back to done would give
    // today as the finish.
    store->restoreStatus(
        p.id("id", kNoMediaItem),
        {before.value("status", "want"), {mediaDateOf(dates, "startedOn"), mediaDateOf(dates, "finishedOn")}});
    return json{{"notice", "Restored"}};
  });
  // params: id, rating (1 to 5, or null to clear).
  router.add("media.setRating", [=](const json& params) {
    const Params p(params);
    store->setRating(p.id("id", kNoMediaItem), p.integer("rating", 1, 5));
    return json{{"ok", true}};
  });
  router.add("media.saveNotes", [=](const json& params) {
    const Params p(params);
    // Empty notes are a valid value and clear the stored ones. Only this one field is sent, so the
    // rest of the item keeps its values.
    store->updateItem(p.id("id", kNoMediaItem), {{"notes", p.optionalText("notes")}});
    return json{{"saved", true}};
  });
  // params: id, highlightId (editing), text, location.
  router.add("media.saveHighlight", [=](const json& params) {
    const Params p(params);
    // An empty highlightId adds a highlight and any other edits that one; the store's answer picks
    // the notice.
    const bool added = store->saveHighlight(p.id("id", kNoMediaItem), p.optionalText("highlightId"),
                                            p.optionalText("text"), p.optionalText("location"));
    return json{{"notice", added ? "Highlight added" : "Highlight saved"}};
  });
  router.add("media.deleteHighlight", [=](const json& params) {
    const Params p(params);
    // The highlight may already be gone. Then "removed" is null, which media.restoreHighlight
    // accepts and does nothing with.
    const auto removed = store->removeHighlight(p.id("id", kNoMediaItem), p.optionalText("highlightId"));
    return json{{"removed", removed ? media::highlightSchema().toJson(*removed) : json(nullptr)},
                {"notice", "Highlight deleted"}};
  });
  router.add("media.restoreHighlight", [=](const json& params) {
    const Params p(params);
    const json& highlight = p.object("highlight");
    if (!highlight.is_null())
      store->restoreHighlight(p.id("id", kNoMediaItem), media::highlightSchema().fromJson(highlight));
    return json{{"notice", "Highlight restored"}};
  });
  router.add("media.delete", [=](const json& params) {
    // The deleted item is answered whole, with its notes and highlights, because media.restore
    // rebuilds it from this JSON alone.
    const MediaItem removed = store->deleteItem(Params(params).id("id", kNoMediaItem));
    return json{{"removed", media::mediaSchema().toJson(removed)}, {"notice", "“" + removed.title + "” deleted"}};
  });
  router.add("media.restore", [=](const json& params) {
    store->restoreItem(media::mediaSchema().fromJson(Params(params).object("item")));
    return json{{"notice", "Restored"}};
  });
}

}  // namespace

session::StoreRef<MediaStore> addMediaStore(AppContext& context) {
  // The session gets a way to make the store and not a finished one, since the database, clock and
  // notifier come from its own StoreContext.
  auto store = context.session.stores().add<MediaStore>(
      [](const session::StoreContext& c) { return std::make_unique<MediaStore>(c.database, c.clock, &c.notifier); });
  // One store serves both tables, so it joins twice, each time with the schema of that table.
  context.collections.join("media", media::mediaSchema(), store);
  context.collections.join("readingGoals", media::readingGoalSchema(), store);
  return store;
}

void registerMedia(Router& router, AppContext& context, session::StoreRef<MediaStore> store,
                   session::StoreRef<goals::GoalsStore> goals) {
  auto& session = context.session;
  // The store is asked for on each call and not kept, since it can be absent while the session is
  // locked. The session is captured by reference and has to outlive the registered handlers.
  const auto readable = [&session, store]() -> const MediaStore& { return session.readable(store, kMediaNotLoaded); };
  // Built anew for each call, so that today's date and both stores are current. The goals must be
  // readable too, even for pages that show none.
  const auto contextOf = [&session, readable, goals] {
    return media::MediaContext{readable(), session.readable(goals, kMediaNotLoaded), session.formatter(),
                               session.formatter().todayIso()};
  };
  router.declare(media::viewShapes());
  registerMediaViews(router, readable, contextOf);
  registerMediaForms(router, store, contextOf);
  registerMediaItemOps(router, store, contextOf);
  media::addMediaCsvExport(context.exports.csv);
}

}  // namespace quorbit
