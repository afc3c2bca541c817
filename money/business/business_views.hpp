#pragma once
// The display-ready answers of the business screens. Each takes a
// BusinessView: the store, the formatter and the moment it is asked.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "core/views/paging.hpp"
#include "money/business/business_store.hpp"

namespace quorbit::business {

class BusinessView {
 public:
  BusinessView(const BusinessStore& store, const Formatter& formatter);
  const BusinessStore& store;
  const Formatter& formatter;
  const std::string today;
  const std::int64_t nowMs;
  const Profile profile;

  std::string money(std::int64_t cents) const { return formatter.formatMoney(cents); }
  std::string date(std::string_view iso) const { return formatter.formatDate(iso); }
  // "No client", "Deleted client" or the client's name.
  std::string clientName(const std::optional<std::string>& clientId) const;
  // The name on the invoice as typed, or "No client".
  static std::string invoiceClient(const Invoice& invoice);
  // "No client", then the active clients, and `keep` even when archived.
  nlohmann::json clientChoices(const std::optional<std::string>& keep = std::nullopt) const;
  std::string shown(const Invoice& invoice) const;
};

nlohmann::json counts(const BusinessView& view);
nlohmann::json timerBar(const BusinessView& view);
nlohmann::json overview(const BusinessView& view);
// weekOf: a day of the timesheet's week (today when empty). The list draws
// its first `limit` entries; a week cut short still shows its whole total.
nlohmann::json timePage(const BusinessView& view, const std::string& weekOf, std::size_t limit = views::kPageRows);
nlohmann::json timeEditor(const BusinessView& view, const TimeEntry* entry);
nlohmann::json clientsPage(const BusinessView& view, bool archived);
nlohmann::json clientEditor(const BusinessView& view, const Client* client);
nlohmann::json deleteClientConfirmation(const BusinessView& view, const Client& client);
nlohmann::json dashboardCard(const BusinessView& view);
nlohmann::json profileEditor(const BusinessView& view);
// "Next looks like 2026-001. Restarts at 1 every year." or nothing.
nlohmann::json numberHint(const BusinessView& view, const std::string& format);
// The hours of a year as the hours section shows them.
nlohmann::json hoursSection(const BusinessView& view, int year);

}  // namespace quorbit::business
