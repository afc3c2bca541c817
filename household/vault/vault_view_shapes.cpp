/*
 * Declares the shape of each vault answer under its method name, building larger shapes from
 * smaller ones. The page and the dashboard share one row shape, so a change to it reaches both.
 * Keys and nullable fields have to stay in step with the JSON built in the vault views, where the
 * same names are written out by hand.
 */
#include "household/vault/vault_view_shapes.hpp"

#include "core/views/answers.hpp"

namespace quorbit::vault {
namespace {

using namespace views;

// `number` and `files` are null, not empty text, when an item has none. The tones that
// `expiryTone` returns have to stay within the four listed here.
Shape vaultRow() {
  return object({{"id", text()},
                 {"title", text()},
                 {"badge", object({{"label", text()}, {"tone", oneOf({"danger", "warning", "accent", "muted"})}})},
                 {"number", text().orNull()},
                 {"files", text().orNull()},
                 {"openLabel", text()},
                 {"menuLabel", text()}})
      .named("VaultRow");
}

// `empty` and `nothing` can both be null, and `vaultPage` fills at most one: `empty` when the
// vault holds no items, `nothing` when it holds some but no group has rows. `show` needs just two
// values because `vaultPage` answers "all" for whatever isn't "expiring".
Shape vaultPageShape() {
  return object({{"title", text()},
                 {"subtitle", text()},
                 {"newLabel", text()},
                 {"newName", text()},
                 {"empty", object({{"title", text()}, {"text", text()}, {"action", text()}}).orNull()},
                 {"show", oneOf({"all", "expiring"})},
                 {"shows", listOf(choiceOf(text()))},
                 {"searchLabel", text()},
                 {"groups", listOf(object({{"kind", text()}, {"label", text()}, {"rows", listOf(vaultRow())}}))},
                 {"nothing", text().orNull()}});
}

Shape vaultEditorShape() {
  // Form values are all text, dates and `remindDays` included, so an unset date can't be sent as
  // null here.
  const Shape form = object({{"kind", text()},
                             {"title", text()},
                             {"number", text()},
                             {"holder", text()},
                             {"issuer", text()},
                             {"issueDate", text()},
                             {"expiryDate", text()},
                             {"remindDays", text()},
                             {"notes", text()}})
                         .named("VaultForm");
  // A kind's `remindDays` is text like the form's field of that name, so the two have the same
  // type.
  const Shape kind = object({{"value", text()},
                             {"label", text()},
                             {"remindDays", text()},
                             {"placeholder", text()},
                             {"numberLabel", text()},
                             {"issuerLabel", text()},
                             {"issueLabel", text()},
                             {"expiryLabel", text()}})
                         .named("VaultKindChoice");
  return object({{"title", text()},
                 {"description", text()},
                 {"submitLabel", text()},
                 {"itemId", text().orNull()},
                 {"kinds", listOf(kind)},
                 {"reminders", listOf(choiceOf(text()))},
                 {"remindHint", text()},
                 {"holderPlaceholder", text()},
                 {"filesAddLabel", text()},
                 {"filesLater", text()},
                 {"form", form}});
}

}  // namespace

const views::Answers& viewShapes() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference. C++ makes this first initialisation happen once even if several threads arrive
  // together.
  static const views::Answers answers = [] {
    return views::Answers{
        {"vault.page", vaultPageShape()},
        {"vault.dashboard", object({{"subtitle", text()},
                                    {"rows", listOf(vaultRow())},
                                    {"link", object({{"label", text()}, {"to", text()}})},
                                    {"emptyText", text()}})},
        {"vault.counts", object({{"expiringSoon", integer()}})},
        {"vault.editor", vaultEditorShape()},
        {"vault.checkForm", object({{"valid", boolean()}, {"errors", mapOf(text())}})},
        {"vault.deleteConfirmation", confirmation()},
        // operations; `removed` is passed back to the restore untouched
        {"vault.saveForm", object({{"id", text()}, {"title", text()}, {"notice", text()}})},
        {"vault.deleteItem", removedNotice(anyJson())},
        {"vault.restoreItem", notice()},
    };
  }();
  return answers;
}

}  // namespace quorbit::vault
