/*
 * Defines what a valid vault item is, how items are ordered and which fields a caller may change.
 * The schema built here serves the form check, the store and the exports alike, so a rule changed
 * here changes for all of them.
 */
#include "household/vault/vault_item.hpp"

#include "core/stores/fields.hpp"

namespace quorbit::vault {
namespace {

std::vector<std::string> kindKeys() {
  std::vector<std::string> keys;
  for (const Kind& kind : kKinds) keys.emplace_back(kind.key);
  return keys;
}

// Dates are compared as text, which is date order for the year-month-day form. Equal dates pass,
// and so does an item with either date missing.
bool expiryNotBeforeIssue(VaultItem& item, stores::Problem& problem) {
  if (item.issueDate && item.expiryDate && *item.expiryDate < *item.issueDate) {
    problem.message = "The expiry date is before the issue date.";
    problem.field = "expiryDate";
    return false;
  }
  return true;
}

}  // namespace

const Kind& kindOf(std::string_view key) {
  for (const Kind& kind : kKinds)
    if (kind.key == key) return kind;
  // `other` has to stay the last entry in kKinds, because an unknown key gets whatever stands
  // there.
  return kKinds.back();
}

const stores::Schema<VaultItem>& vaultItemSchema() {
  using namespace stores::fields;
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for stores and handlers that hold on to it.
  static const auto schema = stores::Schema<VaultItem>{
      "item",
      &VaultItem::id,
      {
          oneOf("kind", &VaultItem::kind, kindKeys()).fallback("other"),
          text("title", &VaultItem::title).labelled("name").trim().required("Give it a name.").maxLength(kTitleMax),
          text("number", &VaultItem::number).trim().maxLength(kNumberMax),
          text("holder", &VaultItem::holder).trim().maxLength(kHolderMax),
          text("issuer", &VaultItem::issuer).trim().maxLength(kIssuerMax),
          optionalText("issueDate", &VaultItem::issueDate).date(),
          optionalText("expiryDate", &VaultItem::expiryDate).date(),
          integer("remindDays", &VaultItem::remindDays).min(0).max(kRemindDaysMax).defaultValue(30),
          textList("attachmentIds", &VaultItem::attachmentIds).trimEach().unique(),
          text("notes", &VaultItem::notes).trim().maxLength(kNotesMax),
          timestamp("createdAt", &VaultItem::createdAt),
          timestamp("updatedAt", &VaultItem::updatedAt),
      }}.rule(expiryNotBeforeIssue);
  return schema;
}

stores::SortOrder<VaultItem> vaultItemOrder() {
  return {stores::asc(&VaultItem::expiryDate, stores::Missing::Last), stores::collated(&VaultItem::title)};
}

const std::vector<std::string_view>& vaultItemInputKeys() {
  static const std::vector<std::string_view> keys = {"kind",      "title",      "number",     "holder", "issuer",
                                                     "issueDate", "expiryDate", "remindDays", "notes"};
  return keys;
}

}  // namespace quorbit::vault
