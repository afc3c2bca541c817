#include "planning/vision/vision_store.hpp"

#include <vector>

#include "core/stores/record_conventions.hpp"

namespace quorbit::vision {
namespace {

stores::SortOrder<LifeArea> areaOrder() { return {stores::asc(&LifeArea::order), stores::asc(&LifeArea::name)}; }

}  // namespace

VisionStore::VisionStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier)
    : StoreGroup(database), clock_(clock), areas_(database, "lifeAreas", lifeAreaSchema(), areaOrder(), notifier) {
  join(areas_);
}

bool VisionStore::seedDefaultAreas() {
  if (areas_.locked()) return false;
  db::Database& db = database();
  if (auto seeded = db.metaGet(kAreasSeededKey); seeded && seeded->is_boolean() && seeded->get<bool>()) return false;
  if (!areas_.items().empty()) {
    db.metaPut(kAreasSeededKey, true);
    return false;
  }
  const std::string now = stores::nowIso(clock_);
  std::vector<LifeArea> defaults;
  std::vector<std::string> changeKeys;
  for (std::size_t i = 0; i < kDefaultAreas.size(); ++i) {
    LifeArea area;
    area.id = defaultAreaId(kDefaultAreas[i].name);
    area.name = std::string(kDefaultAreas[i].name);
    area.color = std::string(kDefaultAreas[i].color);
    area.icon = std::string(kDefaultAreas[i].icon);
    area.order = static_cast<double>(i + 1);
    area.createdAt = area.updatedAt = now;
    changeKeys.push_back("lifeAreas:" + area.id);
    defaults.push_back(std::move(area));
  }
  areas_.commit(areas_.prepared(std::move(defaults)), {});
  db.transaction([&](db::Transaction& tx) {
    tx.removeChanges(changeKeys);
    tx.metaPut(kAreasSeededKey, true);
  });
  return true;
}

}  // namespace quorbit::vision
