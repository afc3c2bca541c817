#pragma once
// The vision module's store: the life areas (dreams, wheel ratings, year
// themes and letters join it as their tables land). Runs on the core thread.
#include <string_view>

#include "core/clock.hpp"
#include "core/stores/collection_store.hpp"
#include "core/stores/store_group.hpp"
#include "planning/vision/life_area.hpp"

namespace quorbit::vision {

inline constexpr std::string_view kAreasSeededKey = "lifeAreasSeeded";

class VisionStore : public stores::StoreGroup {
 public:
  VisionStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier = nullptr);

  stores::ItemsView<LifeArea> areas() const { return areas_.items(); }
  const LifeArea* findArea(std::string_view id) const { return areas_.find(id); }

  // Once per database, after the load at unlock: the eight default areas,
  // with their change-log entries removed so sync never pushes them (every
  // device makes the same ids). Marked done only when it worked or areas
  // already exist. True when it created them.
  bool seedDefaultAreas();

 private:
  const Clock& clock_;
  stores::CollectionStore<LifeArea> areas_;
};

}  // namespace quorbit::vision
