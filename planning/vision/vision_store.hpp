#pragma once
// The vision module's store: life areas, Wheel of Life ratings, year themes,
// dreams and letters to the future self, one collection store each, and the
// operations over them. Runs on the core thread.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/stores/collection_store.hpp"
#include "core/stores/store_group.hpp"
#include "planning/goals/goals_store.hpp"
#include "planning/vision/life_area.hpp"
#include "planning/vision/vision_records.hpp"

namespace quorbit::vision {

inline constexpr std::string_view kAreasSeededKey = "lifeAreasSeeded";

struct LetterInput {
  std::string title, body, openOn;
  std::optional<std::string> goalId;
};

class VisionStore : public stores::StoreGroup {
 public:
  VisionStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier = nullptr);

  stores::ItemsView<LifeArea> areas() const { return areas_.items(); }
  const LifeArea* findArea(std::string_view id) const { return areas_.find(id); }
  stores::ItemsView<WheelRating> ratings() const { return ratings_.items(); }
  const WheelRating* findRating(std::string_view month) const { return ratings_.find(month); }
  const YearTheme* findTheme(std::string_view year) const { return themes_.find(year); }
  stores::ItemsView<Dream> dreams() const { return dreams_.items(); }
  const Dream& getDream(std::string_view id) const { return dreams_.get(id); }
  const Dream* findDream(std::string_view id) const { return dreams_.find(id); }
  stores::ItemsView<FutureLetter> letters() const { return letters_.items(); }
  const FutureLetter& getLetter(std::string_view id) const { return letters_.get(id); }

  // Once per database, after the load at unlock: the eight default areas,
  // with their change-log entries removed so sync never pushes them (every
  // device makes the same ids). Marked done only when it worked or areas
  // already exist. True when it created them.
  bool seedDefaultAreas();

  // New (no id: placed last) or changed area; the changes are merged.
  LifeArea saveArea(const std::optional<std::string>& id, const nlohmann::json& changes);
  // Stores one area's score (1..10) and note in the month's rating.
  WheelRating rate(const std::string& month, const std::string& areaId, std::int64_t score, const std::string& note);
  // Blank text removes the year's theme. True when a theme is stored.
  bool setTheme(const std::string& year, const std::string& text);

  // New (no id: placed first) or changed dream; the changes are merged.
  Dream saveDream(const std::optional<std::string>& id, const nlohmann::json& changes);
  Dream achieveDream(const std::string& id, const std::string& date, const std::string& reflection,
                     std::vector<std::string> photos);
  Dream letGo(const std::string& id, const std::string& reason, const std::string& date);
  Dream deleteDream(const std::string& id);
  void restoreDream(Dream dream);
  // A goal made from the dream; a dream still "dreaming" moves to "planning".
  goals::Goal turnIntoGoal(const std::string& dreamId, goals::GoalsStore& goals);

  // Refuses a blank body and an open day on or before today.
  FutureLetter createLetter(LetterInput input, std::string_view today);
  // Marks the letter opened the first time; refused while it is sealed.
  FutureLetter openLetter(const std::string& id, std::string_view today);
  FutureLetter deleteLetter(const std::string& id);

 private:
  Dream changedDream(const std::string& id, auto&& change);

  const Clock& clock_;
  stores::CollectionStore<LifeArea> areas_;
  stores::CollectionStore<WheelRating> ratings_;
  stores::CollectionStore<YearTheme> themes_;
  stores::CollectionStore<Dream> dreams_;
  stores::CollectionStore<FutureLetter> letters_;
};

}  // namespace quorbit::vision
