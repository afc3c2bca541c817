/*
 * Reads and changes five kinds of record, each kept in its own collection store and grouped by one
 * parent. Most changes take the same path: confirm the store is unlocked, copy the stored record
 * or build a new one with an id, edit the copy, stamp it, then commit it. Because edits happen on
 * copies, an exception before the commit leaves the stored record as it was. Timestamps come from
 * the shared clock, while the current day is passed in by the callers of the letter methods.
 * Turning a dream into a goal also writes to the goals store.
 */
#include "planning/vision/vision_store.hpp"

#include <vector>

#include "core/errors.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/text/unicode.hpp"
#include "planning/vision/vision_rules.hpp"

namespace quorbit::vision {
namespace {

// Equal order values fall back to the name.
stores::SortOrder<LifeArea> areaOrder() { return {stores::asc(&LifeArea::order), stores::asc(&LifeArea::name)}; }
stores::SortOrder<WheelRating> ratingOrder() { return {stores::asc(&WheelRating::id)}; }
// A theme's id is its year, so descending ids put the latest year first.
stores::SortOrder<YearTheme> themeOrder() { return {stores::desc(&YearTheme::id)}; }
// New dreams get the lowest order and so lead the list; on equal orders the later created one
// comes first.
stores::SortOrder<Dream> dreamOrder() { return {stores::asc(&Dream::order), stores::desc(&Dream::createdAt)}; }
stores::SortOrder<FutureLetter> letterOrder() {
  return {stores::asc(&FutureLetter::openOn), stores::asc(&FutureLetter::createdAt)};
}

}  // namespace

// The clock is kept by reference and must outlive this store.
VisionStore::VisionStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier)
    : StoreGroup(database),
      clock_(clock),
      areas_(database, "lifeAreas", lifeAreaSchema(), areaOrder(), notifier),
      ratings_(database, "wheelRatings", wheelRatingSchema(), ratingOrder(), notifier),
      themes_(database, "yearThemes", yearThemeSchema(), themeOrder(), notifier),
      dreams_(database, "dreams", dreamSchema(), dreamOrder(), notifier),
      letters_(database, "futureLetters", letterSchema(), letterOrder(), notifier) {
  join(areas_);
  join(ratings_);
  join(themes_);
  join(dreams_);
  join(letters_);
}

// Returns false without creating anything when the store is locked, when the marker is already
// true, or when areas exist.
bool VisionStore::seedDefaultAreas() {
  // Leaves quietly instead of throwing, and without setting the marker, so a later call can still
  // seed.
  if (areas_.locked()) return false;
  db::Database& db = database();
  if (auto seeded = db.metaGet(kAreasSeededKey); seeded && seeded->is_boolean() && seeded->get<bool>()) return false;
  // Setting the marker here keeps the defaults from appearing later if the user's own areas are
  // all removed.
  if (!areas_.items().empty()) {
    db.metaPut(kAreasSeededKey, true);
    return false;
  }
  std::vector<LifeArea> defaults;
  for (std::size_t i = 0; i < kDefaultAreas.size(); ++i) {
    LifeArea area;
    // The id is derived from the name, so changing a default's name in the table changes its id
    // too.
    area.id = defaultAreaId(kDefaultAreas[i].name);
    area.name = std::string(kDefaultAreas[i].name);
    area.color = std::string(kDefaultAreas[i].color);
    area.icon = std::string(kDefaultAreas[i].icon);
    area.order = static_cast<double>(i + 1);
    stores::stampSeeded(area);
    defaults.push_back(std::move(area));
  }
  // The marker is written through the transaction that seed() hands over, not by a separate
  // metaPut afterwards.
  areas_.seed(std::move(defaults), [](db::Transaction& tx) { tx.metaPut(kAreasSeededKey, true); });
  return true;
}

LifeArea VisionStore::saveArea(const std::optional<std::string>& id, const nlohmann::json& changes) {
  areas_.requireUnlocked();
  // The fields a caller may change; id, order and the timestamps are not among them.
  static const std::vector<std::string_view> keys = {"name", "color", "icon", "archived", "vision", "why"};
  LifeArea area;
  if (id) {
    const LifeArea* existing = areas_.find(*id);
    if (!existing) throw UserError("That area no longer exists.");
    area = *existing;
  } else {
    area.id = stores::newId();
    area.order = areas_.nextOrder(&LifeArea::order);
    stores::stampCreated(area, clock_);
  }
  area = lifeAreaSchema().merge(area, changes, keys);
  stores::stampUpdated(area, clock_);
  areas_.commit({area}, {});
  return area;
}

// The month is the record's id, so one record holds the scores of all areas for that month. Rating
// a second area keeps the first one's score, because the stored record is copied before the edit.
WheelRating VisionStore::rate(const std::string& month, const std::string& areaId, std::int64_t score,
                              const std::string& note) {
  ratings_.requireUnlocked();
  if (score < 1 || score > 10) throw UserError("Score each area from 1 to 10.", "score");
  WheelRating rating;
  if (const WheelRating* existing = ratings_.find(month)) {
    rating = *existing;
  } else {
    rating.id = month;
    stores::stampCreated(rating, clock_);
  }
  // Replaces score and note together: rating an area again with an empty note drops the earlier
  // note.
  rating.scores[areaId] = {{"score", score}, {"note", texts::trim(note)}};
  stores::stampUpdated(rating, clock_);
  wheelRatingSchema().validate(rating);
  ratings_.commit({rating}, {});
  return rating;
}

bool VisionStore::setTheme(const std::string& year, const std::string& text) {
  themes_.requireUnlocked();
  // Trimmed before the test, so a text of spaces counts as blank and removes the theme.
  const std::string theme = texts::trim(text);
  if (theme.empty()) {
    themes_.remove(year);
    return false;
  }
  YearTheme record;
  if (const YearTheme* existing = themes_.find(year)) {
    record = *existing;
  } else {
    record.id = year;
    stores::stampCreated(record, clock_);
  }
  record.theme = theme;
  stores::stampUpdated(record, clock_);
  yearThemeSchema().validate(record);
  themes_.commit({record}, {});
  return true;
}

Dream VisionStore::saveDream(const std::optional<std::string>& id, const nlohmann::json& changes) {
  dreams_.requireUnlocked();
  Dream dream;
  if (id) {
    dream = dreams_.get(*id);
  } else {
    std::vector<double> orders;
    // With stored orders 1 and 2 the new dream gets min(0, 1) - 1 = -1; with -2 and 3 it gets -3.
    for (const Dream& other : dreams_.items()) orders.push_back(other.order);
    dream.id = stores::newId();
    dream.order = newDreamOrder(orders);
    stores::stampCreated(dream, clock_);
  }
  dream = dreamSchema().merge(dream, changes, dreamInputKeys());
  stores::stampUpdated(dream, clock_);
  dreams_.commit({dream}, {});
  return dream;
}

// Shared path for status changes: `change` edits a copy, which is stamped and validated before the
// commit. As a template defined here, it can be called from this source file alone.
Dream VisionStore::changedDream(const std::string& id, auto&& change) {
  dreams_.requireUnlocked();
  Dream dream = dreams_.get(id);
  change(dream);
  stores::stampUpdated(dream, clock_);
  dreamSchema().validate(dream);
  dreams_.commit({dream}, {});
  return dream;
}

Dream VisionStore::achieveDream(const std::string& id, const std::string& date, const std::string& reflection,
                                std::vector<std::string> photos) {
  if (date.empty()) throw UserError("Choose the date you achieved it.", "achievedOn");
  return changedDream(id, [&](Dream& dream) {
    dream.status = "achieved";
    dream.achievedOn = date;
    dream.reflection = texts::trim(reflection);
    dream.photos = std::move(photos);
    // A dream that was let go earlier loses that reason and date, so the record doesn't show both
    // outcomes.
    dream.letGoReason.clear();
    dream.letGoOn.reset();
  });
}

Dream VisionStore::letGo(const std::string& id, const std::string& reason, const std::string& date) {
  return changedDream(id, [&](Dream& dream) {
    dream.status = "letGo";
    dream.letGoReason = texts::trim(reason);
    dream.letGoOn = date;
  });
}

// The dream is copied before removal, since getDream-style access yields a reference into the
// store. The returned copy is a full record that restoreDream can put back under the same id.
Dream VisionStore::deleteDream(const std::string& id) {
  dreams_.requireUnlocked();
  Dream dream = dreams_.get(id);
  dreams_.remove(id);
  return dream;
}

void VisionStore::restoreDream(Dream dream) { dreams_.put(std::move(dream)); }

goals::Goal VisionStore::turnIntoGoal(const std::string& dreamId, goals::GoalsStore& goals) {
  dreams_.requireUnlocked();
  const Dream dream = dreams_.get(dreamId);
  goals::GoalInput input;
  input.title = texts::cutToChars(dream.title, goals::kTitleMax);
  // The reason for the dream is preferred and its description is the fallback; either is cut to
  // the goal's length limit.
  input.description = texts::cutToChars(dream.why.empty() ? dream.description : dream.why, goals::kDescriptionMax);
  // A target year of 2030 becomes the deadline "2030-12-31" with timeframe "custom"; without a
  // year there is no deadline and the timeframe is "none".
  if (dream.targetYear) input.deadline = std::to_string(*dream.targetYear) + "-12-31";
  // The current goal count picks the colour, and the remainder wraps it round to the first colour
  // after the last.
  input.color = std::string(goals::kColors[goals.goals().size() % goals::kColors.size()]);
  input.areaId = dream.areaId;
  input.dreamId = dream.id;
  input.timeframe = dream.targetYear ? "custom" : "none";
  input.health = "notStarted";
  goals::Goal goal = goals.createGoal(std::move(input));
  // Runs after the goal exists, so a failed creation leaves the dream's status alone. Dreams in
  // other statuses keep theirs.
  if (dream.status == "dreaming") changedDream(dream.id, [](Dream& d) { d.status = "planning"; });
  return goal;
}

FutureLetter VisionStore::createLetter(LetterInput input, std::string_view today) {
  letters_.requireUnlocked();
  if (texts::trim(input.title).empty()) throw UserError("Give the letter a title.", "title");
  if (texts::trim(input.body).empty()) throw UserError("Write something first.", "body");
  if (input.openOn.empty()) throw UserError("Pick the day it may be opened.", "openOn");
  // Compares text, which matches date order only for year-month-day strings of equal width: with
  // today "2030-03-10", the same day is refused and "2030-03-11" passes.
  if (input.openOn <= today) throw UserError("Pick a day after today.", "openOn");
  FutureLetter letter;
  letter.id = stores::newId();
  letter.title = std::move(input.title);
  letter.body = std::move(input.body);
  letter.openOn = std::move(input.openOn);
  letter.goalId = std::move(input.goalId);
  stores::stampCreated(letter, clock_);
  letterSchema().validate(letter);
  letters_.commit({letter}, {});
  return letter;
}

// A second opening writes nothing and returns the letter with its first opening time.
FutureLetter VisionStore::openLetter(const std::string& id, std::string_view today) {
  letters_.requireUnlocked();
  FutureLetter letter = letters_.get(id);
  if (letterState(letter, today) == LetterState::Sealed) throw UserError("This letter is still sealed.");
  if (!letter.openedAt) {
    letter.openedAt = stores::nowIso(clock_);
    // Reuses the opening time rather than reading the clock again, so both fields hold the same
    // instant.
    letter.updatedAt = *letter.openedAt;
    letters_.commit({letter}, {});
  }
  return letter;
}

// Has no check of the letter's state, so a sealed letter can be deleted as well.
FutureLetter VisionStore::deleteLetter(const std::string& id) {
  letters_.requireUnlocked();
  FutureLetter letter = letters_.get(id);
  letters_.remove(id);
  return letter;
}

}  // namespace quorbit::vision
