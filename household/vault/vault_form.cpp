/*
 * Turns a vault item or another module's preset into the dialog's JSON, and the form typed there
 * back into input for the store. The form check runs the item schema itself, so the dialog and the
 * store apply the same rules. Nothing is stored here: the caller takes the accepted input out of
 * the returned check.
 */
#include "household/vault/vault_form.hpp"

#include "core/text/unicode.hpp"
#include "core/views/form_values.hpp"
#include "household/vault/expiry_status.hpp"

namespace quorbit::vault {
namespace {

using nlohmann::json;
using views::textOrNumberOf;

// Each choice carries its own wording and default reminder, so the dialog can follow a change of
// kind: insurance asks for a "Policy number", while a certificate, having no case of its own, gets
// "Number (optional)".
json kindChoice(const Kind& kind) {
  const bool warranty = kind.key == "warranty";
  return {{"value", kind.key},
          {"label", kind.label},
          {"remindDays", std::to_string(kind.remindDays)},
          {"placeholder", kind.placeholder},
          {"numberLabel", kind.key == "id"          ? "Document number"
                          : kind.key == "insurance" ? "Policy number"
                                                    : "Number (optional)"},
          {"issuerLabel", warranty ? "Shop or brand (optional)" : "Issued by (optional)"},
          {"issueLabel", warranty ? "Bought on" : "Issued on"},
          {"expiryLabel", warranty ? "Warranty ends" : "Expires on"}};
}

// A preset from another module (an appliance's name and serial) fills the
// field as far as the field takes it.
std::string presetText(const json& preset, const char* key, std::size_t limit) {
  return texts::cutToChars(texts::trim(textOrNumberOf(preset, key)), limit);
}

// An empty date field means no date. As nullopt it becomes null in inputChanges, which is how a
// stored date gets cleared.
std::optional<std::string> dateOf(const json& form, const char* key) {
  std::string text = textOrNumberOf(form, key);
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace

json vaultEditor(const VaultItem* item, const json& preset) {
  json kinds = json::array();
  for (const Kind& kind : kKinds) kinds.push_back(kindChoice(kind));
  // A new item starts as a document unless the opener presets its kind.
  const std::string presetKind = textOrNumberOf(preset, "kind");
  // A missing preset kind gives `document`, but an unknown one such as "boat" goes through kindOf
  // and gives `other`.
  const std::string kind = item ? item->kind : std::string(kindOf(presetKind.empty() ? "document" : presetKind).key);
  const std::int64_t remindDays = item ? item->remindDays : kindOf(kind).remindDays;
  // The choices are built from the current value, so a stored reminder such as 45 days can still
  // be selected.
  json reminders = json::array();
  for (std::int64_t days : reminderChoices(remindDays))
    reminders.push_back({{"value", std::to_string(days)}, {"label", reminderLabel(days)}});
  // When editing, the preset is ignored and stored text is shown uncut; preset text is trimmed and
  // shortened to the field's limit.
  const auto field = [&](const char* key, const std::string& value, std::size_t limit) {
    return item ? value : presetText(preset, key, limit);
  };
  const json form = {
      {"kind", kind},
      {"title", field("title", item ? item->title : "", kTitleMax)},
      {"number", field("number", item ? item->number : "", kNumberMax)},
      {"holder", field("holder", item ? item->holder : "", kHolderMax)},
      {"issuer", field("issuer", item ? item->issuer : "", kIssuerMax)},
      {"issueDate", field("issueDate", item ? item->issueDate.value_or("") : "", 10)},
      {"expiryDate", field("expiryDate", item ? item->expiryDate.value_or("") : "", 10)},
      {"remindDays", std::to_string(remindDays)},
      {"notes", field("notes", item ? item->notes : "", kNotesMax)},
  };
  return {{"title", item ? "Edit vault item" : "New vault item"},
          {"description",
           "Documents, warranties, IDs and policies with their expiry dates. Everything here is encrypted, files too."},
          {"submitLabel", item ? "Save" : "Add to vault"},
          {"itemId", item ? json(item->id) : json(nullptr)},
          {"kinds", std::move(kinds)},
          {"reminders", std::move(reminders)},
          {"remindHint", "Shows on Today and in the Vault from then on."},
          {"holderPlaceholder", "e.g. Sam"},
          {"filesAddLabel", "Attach scan or PDF"},
          {"filesLater", "You can attach scans and PDFs after adding it."},
          {"form", form}};
}

FormCheck checkForm(const json& form, const VaultItem* item) {
  FormCheck check;
  VaultInput input;
  input.kind = std::string(kindOf(textOrNumberOf(form, "kind")).key);
  input.title = textOrNumberOf(form, "title");
  input.number = textOrNumberOf(form, "number");
  input.holder = textOrNumberOf(form, "holder");
  input.issuer = textOrNumberOf(form, "issuer");
  input.issueDate = dateOf(form, "issueDate");
  input.expiryDate = dateOf(form, "expiryDate");
  input.notes = textOrNumberOf(form, "notes");
  const views::WholeNumberRule days{0, kRemindDaysMax, "Choose when to be reminded.", "Choose when to be reminded."};
  // The form holds the days as text, so they are read as a number here before the schema sees
  // them.
  if (const auto n = views::wholeNumberIn(check, form, "remindDays", days)) input.remindDays = *n;
  // The record's own rules; the dates' order shows under the name.
  const json changes = inputChanges(input);
  // An edit is checked as the stored item with the changes laid over it, a new item from the typed
  // fields alone.
  const auto draft =
      item
          ? views::checkDraft(check, vaultItemSchema(), *item, changes, vaultItemInputKeys(), {{"expiryDate", "title"}})
          : views::checkNewDraft(check, vaultItemSchema(), changes, vaultItemInputKeys(), {{"expiryDate", "title"}});
  if (draft) {
    // Only the title is taken back from the checked draft; the other text fields go on as typed
    // and pass through the schema again in the store's merge.
    input.title = draft->title;
    check.accept(std::move(input));
  }
  return check;
}

}  // namespace quorbit::vault
