/*
 * Connects the vault to the bridge: it creates the store, joins its records to the shared
 * collections and exports, and adds the `vault.` routes. Views read through `readable`, while
 * saves, deletes and restores go to the store itself. A submitted form passes the form check
 * before the store sees it, and a delete answers with the value that vault.restoreItem takes for
 * Undo.
 */
#include "household/vault/vault_rpc.hpp"

#include "app/params.hpp"
#include "household/vault/vault_exports.hpp"
#include "household/vault/vault_form.hpp"
#include "household/vault/vault_view_shapes.hpp"
#include "household/vault/vault_views.hpp"

namespace quorbit {
namespace {

using vault::VaultItem;
using vault::VaultStore;

constexpr const char* kVaultNotLoaded = "Couldn't load the vault.";
constexpr const char* kNoVaultItem = "That item no longer exists.";
// The search box's text is never longer than what the fields searched hold.
constexpr std::size_t kVaultQueryMax = 400;

// The handlers capture by copy because the helpers are locals of registerVault and are gone by the
// time a request arrives. `readable` holds the session by reference, so the session has to outlive
// the router's handlers.
void registerVaultViews(Router& router, const auto& readable, const auto& formatter, const auto& idOf) {
  // params: show (all, expiring), q.
  router.add("vault.page", [=](const json& params) {
    const Params p(params);
    const std::string query = p.optionalText("q");
    // The limit counts bytes, and a longer query is passed on as empty. The view points into
    // `query`, which lives until vaultPage returns.
    return vault::vaultPage(readable(), formatter(), p.optionalText("show"),
                            query.size() > kVaultQueryMax ? std::string_view() : std::string_view(query));
  });
  router.add("vault.dashboard", [=](const json&) { return vault::dashboardCard(readable(), formatter()); });
  router.add("vault.counts", [=](const json&) { return vault::countsJson(readable(), formatter()); });
  router.add("vault.deleteConfirmation",
             [=](const json& params) { return vault::deleteConfirmation(readable().get(idOf(params))); });
}

void registerVaultOperations(Router& router, session::StoreRef<VaultStore> store,
                             session::StoreRef<files::AttachmentsStore> files, const auto& readable, const auto& idOf) {
  // params: itemId (editing), preset {kind, title, number, holder, issuer, issueDate, expiryDate, notes}.
  router.add("vault.editor", [=](const json& params) {
    const Params p(params);
    const auto id = p.maybeId("itemId");
    // A null item means a new one. Otherwise the pointer leads to the stored record itself, which
    // the editor only reads.
    return vault::vaultEditor(id ? &readable().get(*id) : nullptr, p.object("preset"));
  });
  router.add("vault.checkForm", [=](const json& params) {
    const Params p(params);
    const auto id = p.maybeId("itemId");
    return vault::checkForm(p.object("form"), id ? &readable().get(*id) : nullptr).toJson();
  });
  // The form is checked again here, so a save doesn't rely on vault.checkForm having been called.
  // With `itemId` it updates, without it creates.
  router.add("vault.saveForm", [=](const json& params) {
    const Params p(params);
    const auto id = p.maybeId("itemId");
    if (id) {
      const auto check = vault::checkForm(p.object("form"), &readable().get(*id));
      // inputChanges names all nine input fields, with null for an empty date, so a date cleared
      // in the dialog is cleared in the record too.
      const VaultItem item = store->updateItem(*id, vault::inputChanges(check.validInput()));
      return json{{"id", item.id}, {"title", item.title}, {"notice", "Saved"}};
    }
    const auto check = vault::checkForm(p.object("form"), nullptr);
    const VaultItem item = store->createItem(check.validInput());
    return json{{"id", item.id}, {"title", item.title}, {"notice", item.title + " added to the vault"}};
  });
  // The item's files wait in the core for the Undo; only the item travels.
  router.add("vault.deleteItem", [=](const json& params) {
    vault::ItemRemoval removal = store->deleteItem(idOf(params));
    const std::string title = removal.item.title;
    return json{{"notice", title + " deleted"},
                {"removed",
                 {{"item", vault::vaultItemSchema().toJson(removal.item)},
                  {"files", files->shelve(std::move(removal.files))}}}};
  });
  router.add("vault.restoreItem", [=](const json& params) {
    const Params removed(Params(params).object("removed"));
    // The item is parsed before the files are unshelved, since braced initialisers run from left
    // to right.
    vault::ItemRemoval removal{vault::vaultItemSchema().fromJson(removed.object("item")),
                               files->unshelve(removed.optionalText("files"))};
    store->restoreItem(std::move(removal));
    return json{{"notice", "Restored"}};
  });
}

}  // namespace

session::StoreRef<VaultStore> registerVault(Router& router, AppContext& context,
                                            session::StoreRef<files::AttachmentsStore> files) {
  auto& session = context.session;
  // The attachments store is dereferenced when this factory runs, not at registration, so it must
  // exist by the time the vault store is built.
  auto store = session.stores().add<VaultStore>([files](const session::StoreContext& c) {
    return std::make_unique<VaultStore>(c.database, c.clock, *files, &c.notifier);
  });
  context.collections.join("vaultItems", vault::vaultItemSchema(), store);
  const auto readable = [&session, store]() -> const VaultStore& { return session.readable(store, kVaultNotLoaded); };
  const auto formatter = [&session]() -> const Formatter& { return session.formatter(); };
  const auto idOf = [](const json& params) { return Params(params).id("id", kNoVaultItem); };
  router.declare(vault::viewShapes());
  registerVaultViews(router, readable, formatter, idOf);
  registerVaultOperations(router, store, files, readable, idOf);
  vault::addVaultExports(context.exports);
  return store;
}

}  // namespace quorbit
