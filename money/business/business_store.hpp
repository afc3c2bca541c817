#pragma once
// The business store: profile, files, clients, time entries, invoices and
// expenses (one collection store per table) and the operations over them.
// A change touching several tables (an invoice and the hours it bills, a
// record and its file) is written in one transaction; a failed write puts
// back every table. Runs on the core thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/stores/collection_store.hpp"
#include "core/stores/store_group.hpp"
#include "money/business/business_records.hpp"

namespace quorbit::business {

// A file field of a form: left alone, or replaced (by a new file or by
// nothing). The new file is stored before the record names it, and the old
// one removed only after, all in one write.
struct FileChange {
  bool changed = false;
  std::optional<BizFile> added;  // name, type, size, dataUrl as picked
};

struct RemovedClient {
  Client client;
  std::vector<TimeEntry> entries;  // as they were before
};
struct RemovedExpense {
  Expense expense;
  std::optional<BizFile> receipt;
};

class BusinessStore : public stores::StoreGroup {
 public:
  BusinessStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier = nullptr);

  stores::ItemsView<Client> clients() const { return clients_.items(); }
  stores::ItemsView<TimeEntry> timeEntries() const { return entries_.items(); }
  stores::ItemsView<Invoice> invoices() const { return invoices_.items(); }
  stores::ItemsView<Expense> expenses() const { return expenses_.items(); }
  stores::ItemsView<BizFile> files() const { return files_.items(); }
  const Client* findClient(std::string_view id) const { return clients_.find(id); }
  const Invoice* findInvoice(std::string_view id) const { return invoices_.find(id); }
  const TimeEntry* findEntry(std::string_view id) const { return entries_.find(id); }
  const BizFile* findFile(std::string_view id) const { return files_.find(id); }
  const Client& getClient(std::string_view id) const { return clients_.get(id); }
  const Invoice& getInvoice(std::string_view id) const { return invoices_.get(id); }
  const TimeEntry& getEntry(std::string_view id) const { return entries_.get(id); }
  const Expense& getExpense(std::string_view id) const { return expenses_.get(id); }
  std::vector<const Invoice*> invoiceList() const;
  std::vector<const TimeEntry*> entryList() const;
  std::vector<const Expense*> expenseList() const;

  // ---- profile and files ----
  // The stored profile, or the defaults (stamped now) without writing them.
  Profile profile() const;
  Profile saveProfile(const nlohmann::json& changes, const FileChange& logo = {});
  BizFile addFile(BizFile file);
  void removeFile(const std::string& id);

  // ---- clients ----
  Client saveClient(const std::string& id, const nlohmann::json& fields);
  void setClientArchived(const std::string& id, bool archived);
  bool hasInvoices(std::string_view clientId) const;
  // Refused while any invoice names the client.
  RemovedClient deleteClient(const std::string& id);
  void restoreClient(Client client, const std::vector<TimeEntry>& entries);

  // ---- time ----
  TimeEntry saveTimeEntry(const std::string& id, const nlohmann::json& fields);
  TimeEntry deleteTimeEntry(const std::string& id);
  void restoreTimeEntry(TimeEntry entry);
  // Stops the running timer first (storing its minutes), then runs a new one.
  TimeEntry startTimer(TimeEntry fields);
  // Nothing when the entry is gone; unchanged when it no longer runs.
  std::optional<TimeEntry> stopTimer(const std::string& id);
  const TimeEntry* runningTimer() const;
  // Billable, finished, above 0 minutes, not on an invoice, of this client
  // (nothing: entries without one); by date, ascending.
  std::vector<const TimeEntry*> unbilledTime(const std::optional<std::string>& clientId) const;

  // ---- invoices ----
  Invoice createDraft(const std::string& issueDate, const std::optional<std::string>& clientId,
                      std::vector<InvoiceLine> lines);
  Invoice updateDraft(const std::string& id, const nlohmann::json& changes);
  // The draft, or "Issued invoices cannot be changed. Make a credit invoice instead."
  const Invoice& draft(const std::string& id) const;
  // "Mark as sent": the next number of the issue date's year.
  Invoice issue(const std::string& id);
  Invoice setPaid(const std::string& id, const std::optional<std::string>& date);
  Invoice makeCredit(const std::string& id, const std::string& today);
  Invoice deleteDraft(const std::string& id);
  void restoreDraft(Invoice invoice);

  // ---- expenses ----
  Expense saveExpense(const std::string& id, const nlohmann::json& fields, const FileChange& receipt = {});
  RemovedExpense deleteExpense(const std::string& id);
  void restoreExpense(Expense expense, std::optional<BizFile> receipt);

 private:
  BizFile preparedFile(BizFile file) const;
  std::vector<TimeEntry> relinked(const Invoice* newVersion, const Invoice* previous) const;

  const Clock& clock_;
  stores::CollectionStore<Profile> profile_;
  stores::CollectionStore<BizFile> files_;
  stores::CollectionStore<Client> clients_;
  stores::CollectionStore<TimeEntry> entries_;
  stores::CollectionStore<Invoice> invoices_;
  stores::CollectionStore<Expense> expenses_;
};

}  // namespace quorbit::business
