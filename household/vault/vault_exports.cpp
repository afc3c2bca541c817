/*
 * Registers the vault with the two export formats: a CSV row for an item, and a calendar reminder
 * for an item that has an expiry date.
 */
#include "household/vault/vault_exports.hpp"

#include "household/vault/vault_rules.hpp"

namespace quorbit::vault {

void addVaultExports(exports::ExportRegistry& registry) {
  using namespace exports;
  registry.csv.add<VaultItem>(
      "vaultItems", "Vault", "vaultItems", vaultItemSchema(),
      {textColumn("Name"), textColumn("Type"), textColumn("Number"), textColumn("Whose"), textColumn("Issued by"),
       textColumn("Issued on"), textColumn("Expires on"), textColumn("Files"), textColumn("Notes")},
      [](const VaultItem& item, const RecordSource&) {
        // Cells match the headings above by position, so both lists must change together. An
        // unknown kind is labelled "Other", and files appear as a count.
        return CsvRow{item.title,
                      std::string(kindOf(item.kind).label),
                      item.number,
                      item.holder,
                      item.issuer,
                      optionalCell(item.issueDate),
                      optionalCell(item.expiryDate),
                      static_cast<std::int64_t>(item.attachmentIds.size()),
                      item.notes};
      });
  registry.calendar.addReminders("vaultItems", [](const CalendarInput& input) {
    return expiryReminders(pointersTo(input.records.typed("vaultItems", vaultItemSchema())));
  });
}

}  // namespace quorbit::vault
