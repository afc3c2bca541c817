/*
 * Holds the rules a life area record must meet and the way the ids of the starting areas are
 * formed. The schema lists each stored field with its cleaning, limits and defaults, and ends with
 * a rule that repairs the icon.
 */
#include "planning/vision/life_area.hpp"

#include "core/stores/fields.hpp"
#include "core/text/formats.hpp"

namespace quorbit::vision {

const stores::Schema<LifeArea>& lifeAreaSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<LifeArea>{
      "life area",
      &LifeArea::id,
      {
          text("name", &LifeArea::name).trim().required("Give the area a name.").maxLength(60),
          text("color", &LifeArea::color).format(texts::isHexColor).fallback("#0A84FF").defaultValue("#0A84FF"),
          text("icon", &LifeArea::icon).trim().defaultValue("⭐").maxLength(8),
          boolean("archived", &LifeArea::archived),
          number("order", &LifeArea::order),
          text("vision", &LifeArea::vision).trim().maxLength(3000),
          text("why", &LifeArea::why).trim().maxLength(1000),
          timestamp("createdAt", &LifeArea::createdAt),
          timestamp("updatedAt", &LifeArea::updatedAt),
      }}.rule([](LifeArea& area, stores::Problem&) {
    // An icon that is still empty here is replaced and the record accepted, so labels such as "⭐
    // Music" keep their symbol.
    if (area.icon.empty()) area.icon = "⭐";
    return true;
  });
  return schema;
}

// "Health" becomes "area-health". Dreams and wheel scores refer to areas by id, so a change in
// this form would cut existing links.
std::string defaultAreaId(std::string_view name) {
  std::string id = "area-";
  return id += texts::slugOf(name);
}

}  // namespace quorbit::vision
