/*
 * Defines how a wish is checked, ordered and edited. The schema ties each stored field name to its
 * member of Wish with its limits and fallbacks, and the two key lists name the fields that a
 * dialog or an update may set. Those lists repeat the schema's names as plain text, so a renamed
 * field must change in each place.
 */
#include "money/wishlist/wish.hpp"

#include "core/stores/fields.hpp"

namespace quorbit::wishlist {
using stores::keysOf;
using stores::labelIn;

std::string_view priorityLabel(std::string_view key) { return labelIn(kPriorities, key); }
std::string_view statusLabel(std::string_view key) { return labelIn(kStatuses, key); }

// The rank is the position in kPriorities, so reordering that array reorders the wanted list. An
// unknown key ranks 1, level with medium, which is also the schema's fallback.
int priorityRank(std::string_view key) {
  for (std::size_t i = 0; i < kPriorities.size(); ++i)
    if (kPriorities[i].key == key) return static_cast<int>(i);
  return 1;
}

const stores::Schema<Wish>& wishSchema() {
  using namespace stores::fields;
  // Built once, on first use. The allowed priorities and statuses come from the label arrays, so a
  // key added there is accepted here as well.
  static const auto schema =
      stores::Schema<Wish>{"item",
                           &Wish::id,
                           {
                               text("name", &Wish::name).trim().required("Give it a name.").maxLength(kNameMax),
                               optionalInteger("priceCents", &Wish::priceCents).min(0),
                               text("link", &Wish::link).trim().maxLength(kLinkMax),
                               oneOf("priority", &Wish::priority, keysOf(kPriorities)).fallback("medium"),
                               text("category", &Wish::category).trim().maxLength(kCategoryMax),
                               text("notes", &Wish::notes).trim().maxLength(kNotesMax),
                               boolean("saving", &Wish::saving),
                               integer("savedCents", &Wish::savedCents).min(0),
                               text("addedOn", &Wish::addedOn).labelled("date added").required().date(),
                               oneOf("status", &Wish::status, keysOf(kStatuses)).fallback("wanted"),
                               optionalText("boughtOn", &Wish::boughtOn).date(),
                               optionalInteger("paidCents", &Wish::paidCents).min(0),
                               text("store", &Wish::store).trim().maxLength(kStoreMax),
                               optionalText("vaultItemId", &Wish::vaultItemId),
                               timestamp("createdAt", &Wish::createdAt),
                               timestamp("updatedAt", &Wish::updatedAt),
                           }};
  return schema;
}

stores::SortOrder<Wish> wishOrder() { return {stores::asc(&Wish::addedOn), stores::collated(&Wish::name)}; }

// Status and purchase fields are absent: they belong to wishUpdateKeys.
const std::vector<std::string_view>& wishInputKeys() {
  static const std::vector<std::string_view> keys = {"name",     "priceCents", "link",   "priority",
                                                     "category", "notes",      "saving", "savedCents"};
  return keys;
}

// Holds the input keys plus status, purchase details and the vault link. `addedOn` is not among
// them, which matters because the cooling-off period counts from it.
const std::vector<std::string_view>& wishUpdateKeys() {
  static const std::vector<std::string_view> keys = {"name",      "priceCents", "link",       "priority", "category",
                                                     "notes",     "saving",     "savedCents", "status",   "boughtOn",
                                                     "paidCents", "store",      "vaultItemId"};
  return keys;
}

}  // namespace quorbit::wishlist
