// Vault items in the palette (each opens on the vault page) and "New vault item".
#include "household/vault/vault_store.hpp"
#include "shell/palette/palette_module.hpp"
#include "shell/palette/palette_modules.hpp"

namespace quorbit::palette {

// The kind and the quick-create entry use the same editor on the same route; only an entry for an
// existing item passes an id.
void addVaultToPalette(Registry& registry, session::Session&) {
  using vault::VaultItem;
  using vault::VaultStore;
  registry.kind<VaultStore, VaultItem>({
      .name = "vaultItem",
      .heading = "Vault",
      .table = "vaultItems",
      .records = [](const VaultStore& store) { return store.items().pointers(); },
      .texts =
          [](const VaultItem& item, const VaultStore&, const Formatter&, RecordTexts& texts) {
            texts.title = item.title;
            // The number, holder, issuer and notes can all be matched, while the entry itself
            // shows just the title and the expiry.
            texts.other(item.number);
            texts.other(item.holder);
            texts.other(item.issuer);
            texts.other(item.notes);
          },
      .entry =
          [](const VaultItem& item, const VaultStore&, const EntryContext& context) {
            // The subtitle is built from the expiry date, with "Vault" given as the text for an
            // item without one.
            return ResultEntry{item.title, datedOr(context.formatter, "Expires ", item.expiryDate, "Vault"),
                               openEditor("/vault", "vault", item.id)};
          },
  });
  registry.quickCreate({.slot = "newVaultItem", .label = "New vault item", .action = openEditor("/vault", "vault")});
}

}  // namespace quorbit::palette
