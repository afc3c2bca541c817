/*
 * Checks the text form of packing items: the exact text written, the loose input accepted, and the
 * first item a round trip would alter. itemsOf leaves the ids empty, as the reader does, so whole
 * lists can be compared.
 */
#include "household/travel/template_text.hpp"

#include <gtest/gtest.h>

using namespace quorbit::travel;

namespace {

std::vector<TemplateItem> itemsOf(std::vector<std::pair<std::string, std::string>> sectionAndText) {
  std::vector<TemplateItem> items;
  for (auto& [section, text] : sectionAndText) items.push_back({"", text, section});
  return items;
}

}  // namespace

TEST(TemplateText, WritesSectionsAndReadsThemBack) {
  const auto items =
      itemsOf({{"", "Passport"}, {"Essentials", "Chargers"}, {"Essentials", "Cash"}, {"Clothes", "Socks"}});
  const std::string text = templateText(items);
  EXPECT_EQ(text, "Passport\n\nEssentials:\nChargers\nCash\n\nClothes:\nSocks");
  EXPECT_EQ(readTemplateText(text), items);
  EXPECT_EQ(firstItemThatChanges(items), std::nullopt);
  EXPECT_EQ(templateText({}), "");
}

TEST(TemplateText, ReadsWhatPeopleType) {
  // "Essentials :" is trimmed again once its colon is gone. The lone "-" is empty without its
  // bullet and gives no item.
  EXPECT_EQ(
      readTemplateText("  Essentials :  \n- sunscreen\n\n\xE2\x80\xA2 hat\n*  towel \n -\nClothes:\nsocks"),
      itemsOf({{"Essentials", "sunscreen"}, {"Essentials", "hat"}, {"Essentials", "towel"}, {"Clothes", "socks"}}));
}

TEST(TemplateText, NamesTheItemsThatWouldChangeOnAnotherRead) {
  struct Case {
    std::vector<TemplateItem> items;
    std::optional<std::string> changes;
  };
  // "Chargers:" becomes a section, so "Cash" moves up to its index and the comparison fails there.
  // The dash in "a - b" is not leading and stays.
  for (const Case& c : std::vector<Case>{
           {itemsOf({{"", "Passport"}, {"", "Chargers:"}, {"", "Cash"}}), "Chargers:"},
           {itemsOf({{"Beach", "- sunscreen"}}), "- sunscreen"},
           {itemsOf({{"Beach", "* towel"}}), "* towel"},
           // An item without section after a section would join that section.
           {itemsOf({{"Beach", "Towel"}, {"", "Passport"}}), "Passport"},
           {itemsOf({{"Beach", "Towel"}, {"Beach", "a - b"}}), std::nullopt},
       }) {
    const auto changed = firstItemThatChanges(c.items);
    EXPECT_EQ(changed ? std::optional(changed->text) : std::nullopt, c.changes) << templateText(c.items);
  }
}
