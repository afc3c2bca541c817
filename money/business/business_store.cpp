/*
 * Reads and changes the records of a small business and keeps the links between them consistent. A
 * write usually checks the lock, copies the stored record, changes the copy, stamps it and
 * commits, so a refusal thrown on the way leaves the tables untouched. Changes that span tables
 * are staged in one Batch and land together. Invoices and time entries are tied both ways: lines
 * list entry ids and entries carry an invoice id, and relinked() works out which entries must
 * follow when an invoice appears, changes or goes. Delete operations return what they removed,
 * which the matching restore takes back.
 */
#include "money/business/business_store.hpp"

#include <algorithm>

#include "core/dates/calendar_date.hpp"
#include "core/errors.hpp"
#include "core/stores/batch.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/text/unicode.hpp"
#include "money/business/invoice_rules.hpp"
#include "money/business/time_rules.hpp"

namespace quorbit::business {
// The profile table gets no ordering because it is read as a single record under kProfileId; the
// other tables each pass their own. The notifier may be null, which is its default.
BusinessStore::BusinessStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier)
    : StoreGroup(database),
      clock_(clock),
      profile_(database, "bizProfile", profileSchema(), {}, notifier),
      files_(database, "bizFiles", fileSchema(), fileOrder(), notifier),
      clients_(database, "bizClients", clientSchema(), clientOrder(), notifier),
      entries_(database, "bizTimeEntries", timeEntrySchema(), timeEntryOrder(), notifier),
      invoices_(database, "bizInvoices", invoiceSchema(), invoiceOrder(), notifier),
      expenses_(database, "bizExpenses", expenseSchema(), expenseOrder(), notifier) {
  join(profile_);
  join(files_);
  join(clients_);
  join(entries_);
  join(invoices_);
  join(expenses_);
}

std::vector<const Invoice*> BusinessStore::invoiceList() const { return invoices().pointers(); }
std::vector<const TimeEntry*> BusinessStore::entryList() const { return timeEntries().pointers(); }
std::vector<const Expense*> BusinessStore::expenseList() const { return expenses().pointers(); }

// ---- profile and files ----

Profile BusinessStore::profile() const {
  // Before the first save nothing is stored, so callers get fresh defaults on each call, with a
  // new created stamp each time. saveProfile merges onto this result, so the first save stores a
  // full record, not just the changed fields.
  if (const Profile* stored = profile_.find(kProfileId)) return *stored;
  Profile defaults;
  stores::stampCreated(defaults, clock_);
  return defaults;
}

// Turns a picked file into a storable record without writing it. The caller commits it, alone or
// in a batch with the record that names it, so a refusal here happens before anything is staged.
BizFile BusinessStore::preparedFile(BizFile file) const {
  // Two separate limits: the size the caller states, and the length of the data URL text that is
  // really stored. Either one alone is enough to refuse the file.
  if (file.size > kMaxFileBytes || file.dataUrl.size() > kMaxDataUrlChars)
    throw UserError("That file is larger than 5 MB.");
  if (!file.dataUrl.starts_with("data:") || file.dataUrl.find(";base64,") == std::string::npos)
    throw UserError("Could not read that file.");
  // The id and creation time given by the caller are replaced, so a picked file never overwrites a
  // stored one. A long name is cut instead of refused.
  file.id = stores::newId();
  file.name = texts::cutToChars(file.name, kMaxFileNameChars);
  file.createdAt = stores::nowIso(clock_);
  return files_.prepared({std::move(file)}).front();
}

namespace {
// The new file goes in first; the record then names it.
std::optional<std::string> stageAddedFile(stores::Batch& batch, stores::CollectionStore<BizFile>& files,
                                          const std::optional<BizFile>& added) {
  // No added file means the field is being cleared: nothing is stored, and the empty result
  // becomes the record's new file id.
  if (!added) return std::nullopt;
  batch.put(files, std::vector<BizFile>{*added});
  return added->id;
}
// The old file leaves last, once nothing names it.
void stageRemovedFile(stores::Batch& batch, stores::CollectionStore<BizFile>& files,
                      const std::optional<std::string>& old, const std::optional<std::string>& now) {
  // Removes nothing when there was no old file, when the record still names the same one, or when
  // the old id points to a file that is already gone.
  if (old && old != now && files.find(*old)) batch.remove(files, {*old});
}
}  // namespace

Profile BusinessStore::saveProfile(const nlohmann::json& changes, const FileChange& logo) {
  profile_.requireUnlocked();
  const Profile current = profile();
  Profile next = profileSchema().merge(current, changes, profileInputKeys());
  stores::stampUpdated(next, clock_);
  // Prepared before the batch exists, so a file that is too large or unreadable throws while
  // nothing is staged.
  const std::optional<BizFile> added = logo.added ? std::optional(preparedFile(*logo.added)) : std::nullopt;
  stores::Batch batch(database());
  // Has to run before the profile is put, because it sets the id that the stored profile will
  // carry. With changed false the logo id stays as it was, even if a file was passed along.
  if (logo.changed) next.logoFileId = stageAddedFile(batch, files_, added);
  batch.put(profile_, profile_.prepared({next}));
  if (logo.changed) stageRemovedFile(batch, files_, current.logoFileId, next.logoFileId);
  batch.commit();
  return next;
}

BizFile BusinessStore::addFile(BizFile file) {
  files_.requireUnlocked();
  BizFile stored = preparedFile(std::move(file));
  files_.commit({stored}, {});
  return stored;
}

void BusinessStore::removeFile(const std::string& id) {
  // An empty or unknown id is quietly ignored, so removing the same file twice does no harm.
  if (!id.empty() && files_.find(id)) files_.remove(id);
}

// ---- clients ----

Client BusinessStore::saveClient(const std::string& id, const nlohmann::json& fields) {
  clients_.requireUnlocked();
  Client start;
  // An empty id means a new client. Otherwise the stored record is the base of the merge, so
  // fields missing from the input keep their values. Time entries and expenses follow the same
  // pattern.
  if (!id.empty()) {
    start = getClient(id);
  } else {
    start.id = stores::newId();
    stores::stampCreated(start, clock_);
  }
  Client client = clientSchema().merge(std::move(start), fields, clientInputKeys());
  stores::stampUpdated(client, clock_);
  clients_.commit({client}, {});
  return client;
}

void BusinessStore::setClientArchived(const std::string& id, bool archived) {
  clients_.requireUnlocked();
  const Client* found = findClient(id);
  // A client that is already gone is skipped without an error, unlike saveClient, which goes
  // through getClient.
  if (!found) return;
  Client client = *found;
  client.archived = archived;
  stores::stampUpdated(client, clock_);
  clients_.commit({client}, {});
}

// Counts invoices of every status, drafts and credits included, so one draft is enough to block
// deleteClient.
bool BusinessStore::hasInvoices(std::string_view clientId) const {
  return std::any_of(invoices().begin(), invoices().end(),
                     [&](const Invoice& invoice) { return invoice.clientId == clientId; });
}

RemovedClient BusinessStore::deleteClient(const std::string& id) {
  clients_.requireUnlocked();
  // Copies the client first, since the result must outlive the stored record. The entries are
  // added below in their state before the change, which restoreClient needs to know which ones to
  // link again.
  RemovedClient removed{getClient(id), {}};
  if (hasInvoices(id)) throw UserError("This client has invoices, so it can only be archived.");
  std::vector<TimeEntry> cleared;
  const std::string now = stores::nowIso(clock_);
  for (const auto& entry : timeEntries()) {
    // An entry without a client never equals an id, so it is skipped here and stays out of the
    // undo data.
    if (entry.clientId != id) continue;
    removed.entries.push_back(entry);
    TimeEntry changed = entry;
    changed.clientId.reset();
    changed.updatedAt = now;
    cleared.push_back(std::move(changed));
  }
  // Clearing the links and removing the client share one commit, so there is no stored state in
  // which an entry names a missing client.
  stores::Batch batch(database());
  batch.put(entries_, std::move(cleared));
  batch.remove(clients_, {id});
  batch.commit();
  return removed;
}

void BusinessStore::restoreClient(Client client, const std::vector<TimeEntry>& entries) {
  clients_.requireUnlocked();
  // Only the client link returns, on entries that are still there.
  std::vector<TimeEntry> relinked;
  // Works from the entry as it is now, not from the saved copy, so edits made since the deletion
  // survive. Entries deleted meanwhile, or given to another client, are left alone.
  for (const auto& before : entries)
    if (const TimeEntry* now = findEntry(before.id); now && !now->clientId) {
      TimeEntry entry = *now;
      entry.clientId = client.id;
      relinked.push_back(std::move(entry));
    }
  stores::Batch batch(database());
  batch.put(clients_, clients_.prepared({std::move(client)}));
  batch.put(entries_, std::move(relinked));
  batch.commit();
}

// ---- time ----

TimeEntry BusinessStore::saveTimeEntry(const std::string& id, const nlohmann::json& fields) {
  entries_.requireUnlocked();
  TimeEntry start;
  if (!id.empty()) {
    start = getEntry(id);
  } else {
    start.id = stores::newId();
    stores::stampCreated(start, clock_);
  }
  TimeEntry entry = timeEntrySchema().merge(std::move(start), fields, timeEntryInputKeys());
  stores::stampUpdated(entry, clock_);
  entries_.commit({entry}, {});
  return entry;
}

TimeEntry BusinessStore::deleteTimeEntry(const std::string& id) {
  entries_.requireUnlocked();
  TimeEntry entry = getEntry(id);
  // Only an invoice that still exists blocks the deletion. An entry whose invoice id leads nowhere
  // can be deleted.
  if (entry.invoiceId && findInvoice(*entry.invoiceId)) throw UserError("Remove it from its invoice first.");
  entries_.commit({}, {id});
  return entry;
}

void BusinessStore::restoreTimeEntry(TimeEntry entry) {
  entries_.requireUnlocked();
  entries_.commit(entries_.prepared({std::move(entry)}), {});
}

const TimeEntry* BusinessStore::runningTimer() const {
  // A running entry is one with startedAt set. startTimer and stopTimer both clear that field when
  // they stop an entry, and startTimer stops the one found here before it adds another.
  for (const auto& entry : timeEntries())
    if (entry.startedAt) return &entry;
  return nullptr;
}

TimeEntry BusinessStore::startTimer(TimeEntry fields) {
  entries_.requireUnlocked();
  // Read once, so the old timer ends at the same instant the new one starts and no time is lost or
  // counted twice between them.
  const std::int64_t nowMs = clock_.nowMs();
  std::vector<TimeEntry> changed;
  if (const TimeEntry* running = runningTimer()) {
    TimeEntry stopped = *running;
    stopped.minutes = stoppedMinutes(stopped, nowMs);
    stopped.startedAt.reset();
    stores::stampUpdated(stopped, clock_);
    changed.push_back(std::move(stopped));
  }
  TimeEntry entry = std::move(fields);
  // The caller's fields supply things like date and description only. Id, minutes, invoice link
  // and start are overwritten, so an earlier entry can be passed in to continue its work as a new
  // one.
  entry.id = stores::newId();
  entry.minutes = 0;
  entry.invoiceId.reset();
  entry.startedAt = stores::isoTimestamp(nowMs);
  stores::stampCreated(entry, clock_);
  changed.push_back(entry);
  // The stopped and the new entry go in with one commit, so a failure cannot leave two timers
  // running or stop the old one alone.
  entries_.commit(entries_.prepared(std::move(changed)), {});
  return entry;
}

std::optional<TimeEntry> BusinessStore::stopTimer(const std::string& id) {
  entries_.requireUnlocked();
  const TimeEntry* found = findEntry(id);
  if (!found) return std::nullopt;
  TimeEntry entry = *found;
  if (!entry.startedAt) return entry;
  // Minutes must be worked out before startedAt is cleared, since the start is what they are
  // counted from. The tests show rounding up: 61 seconds gives 2 minutes and 5 seconds gives 1.
  entry.minutes = stoppedMinutes(entry, clock_.nowMs());
  entry.startedAt.reset();
  stores::stampUpdated(entry, clock_);
  entries_.commit({entry}, {});
  return entry;
}

std::vector<const TimeEntry*> BusinessStore::unbilledTime(const std::optional<std::string>& clientId) const {
  std::vector<const TimeEntry*> out;
  for (const auto& entry : timeEntries())
    if (entry.billable && !entry.invoiceId && !entry.startedAt && entry.minutes > 0 && entry.clientId == clientId)
      out.push_back(&entry);
  // ISO dates sort as text in calendar order: "2026-03-02" comes before "2026-03-03". The stable
  // sort keeps the store's order for entries of the same day.
  std::stable_sort(out.begin(), out.end(), [](const TimeEntry* a, const TimeEntry* b) { return a->date < b->date; });
  return out;
}

// ---- invoices ----

std::vector<TimeEntry> BusinessStore::relinked(const Invoice* newVersion, const Invoice* previous) const {
  auto changed = linkedEntries(entryList(), newVersion, previous);
  const std::string now = stores::nowIso(clock_);
  for (auto& entry : changed) entry.updatedAt = now;
  return changed;
}

const Invoice& BusinessStore::draft(const std::string& id) const {
  const Invoice& invoice = getInvoice(id);
  if (!invoice.isDraft()) throw UserError("Issued invoices cannot be changed. Make a credit invoice instead.");
  return invoice;
}

namespace {
void checkLineAmounts(const Invoice& invoice) {
  for (std::size_t i = 0; i < invoice.lines.size(); ++i)
    if (!lineAmount(invoice.lines[i]))
      throw UserError("Line " + std::to_string(i + 1) + ": the amount is too large.", "lines");
}
}  // namespace

Invoice BusinessStore::createDraft(const std::string& issueDate, const std::optional<std::string>& clientId,
                                   std::vector<InvoiceLine> lines) {
  invoices_.requireUnlocked();
  const Profile settings = profile();
  Invoice invoice;
  invoice.id = stores::newId();
  // Name, address and BTW number are copied as text, so later edits to the client do not change
  // this invoice. Without a client they stay empty, and issue() refuses until a name is filled in.
  if (clientId) {
    const Client& client = getClient(*clientId);
    invoice.clientId = client.id;
    invoice.clientName = client.name;
    invoice.clientAddress = client.address;
    invoice.clientBtwNumber = client.btwNumber;
  }
  invoice.issueDate = issueDate;
  // With a term of 14 days, an issue date of 2026-03-10 gives a due date of 2026-03-24.
  invoice.dueDate = addDays(issueDate, settings.paymentTermDays);
  invoice.lines = std::move(lines);
  stores::stampCreated(invoice, clock_);
  // From here on the prepared form is used, so the amounts checked, the entries linked and the
  // invoice returned all match what is stored.
  invoice = invoices_.prepared({std::move(invoice)}).front();
  checkLineAmounts(invoice);
  stores::Batch batch(database());
  batch.put(invoices_, std::vector<Invoice>{invoice});
  batch.put(entries_, relinked(&invoice, nullptr));
  batch.commit();
  return invoice;
}

Invoice BusinessStore::updateDraft(const std::string& id, const nlohmann::json& changes) {
  invoices_.requireUnlocked();
  // A copy, not a reference: the old dates and old lines are still needed after the new version
  // has been staged.
  const Invoice previous = draft(id);
  Invoice next = invoiceSchema().merge(previous, changes, draftInputKeys());
  // A new invoice date moves the due date with it, unless the same change set one.
  if (next.issueDate != previous.issueDate && next.dueDate == previous.dueDate)
    next.dueDate = dueDateFor(next, next.issueDate, profile().paymentTermDays);
  checkLineAmounts(next);
  stores::stampUpdated(next, clock_);
  stores::Batch batch(database());
  batch.put(invoices_, invoices_.prepared({next}));
  batch.put(entries_, relinked(&next, &previous));
  batch.commit();
  return next;
}

Invoice BusinessStore::issue(const std::string& id) {
  invoices_.requireUnlocked();
  Invoice invoice = getInvoice(id);
  // Issuing twice is harmless: an invoice that already has its number is returned as it stands and
  // uses up no second one.
  if (!invoice.isDraft()) return invoice;
  if (texts::trim(invoice.clientName).empty()) throw UserError("Choose a client (or type a name) before sending.");
  if (invoice.lines.empty()) throw UserError("Add at least one line before sending.");
  // Stays null when the credited invoice no longer exists. The credit can then still be issued;
  // only the steps on the original are skipped.
  const Invoice* credited = invoice.creditsInvoiceId ? findInvoice(*invoice.creditsInvoiceId) : nullptr;
  if (invoice.isCredit() && credited && credited->status == "credited")
    throw UserError("That invoice was already credited.");
  const auto date = parseIsoDate(invoice.issueDate);
  if (!date) throw UserError("Pick the invoice date.", "issueDate");
  // Reading the highest number and storing the new one happen in this one
  // step of the core thread, so two issues never share a number.
  const std::int64_t sequence = nextSequence(invoiceList(), date->year);
  invoice.year = date->year;
  invoice.sequence = sequence;
  // The year comes from the invoice date, not from the clock. Format "{YYYY}-{NNN}" with year 2026
  // and sequence 1 gives "2026-001".
  invoice.number = formatInvoiceNumber(profile().invoiceNumberFormat, date->year, sequence);
  invoice.status = "sent";
  invoice.sentAt = stores::nowIso(clock_);
  stores::stampUpdated(invoice, clock_);
  stores::Batch batch(database());
  batch.put(invoices_, invoices_.prepared({invoice}));
  if (invoice.isCredit() && credited) {
    // The original only becomes "credited" here, when its credit is issued, not when the credit is
    // drafted. Its entries are released in the same commit, so those hours show up as unbilled
    // again.
    Invoice before = *credited;
    Invoice after = before;
    after.status = "credited";
    stores::stampUpdated(after, clock_);
    batch.put(invoices_, invoices_.prepared({after}));
    batch.put(entries_, relinked(nullptr, &before));
  }
  batch.commit();
  return invoice;
}

Invoice BusinessStore::setPaid(const std::string& id, const std::optional<std::string>& date) {
  invoices_.requireUnlocked();
  Invoice invoice = getInvoice(id);
  if (invoice.status != "sent" && invoice.status != "paid")
    throw UserError("Only sent invoices can be marked as paid.");
  if (date && !parseIsoDate(*date)) throw UserError("Pick the day the money arrived.", "paidDate");
  // No date means undoing the payment: the status returns to "sent" and the paid date is cleared.
  // Drafts and credited invoices were refused above.
  invoice.status = date ? "paid" : "sent";
  invoice.paidDate = date;
  stores::stampUpdated(invoice, clock_);
  invoices_.commit({invoice}, {});
  return invoice;
}

Invoice BusinessStore::makeCredit(const std::string& id, const std::string& today) {
  invoices_.requireUnlocked();
  const Invoice& original = getInvoice(id);
  if (original.isDraft()) throw UserError("Drafts can simply be deleted; only issued invoices are credited.");
  if (original.isCredit()) throw UserError("A credit invoice cannot be credited.");
  // Looks for drafts too. The original keeps its status until the credit is issued, so the status
  // alone would let a second draft credit through.
  const bool named = std::any_of(invoices().begin(), invoices().end(),
                                 [&](const Invoice& other) { return other.creditsInvoiceId == original.id; });
  // A second credit would double the reversal in the BTW report.
  if (original.status == "credited" || named) throw UserError("This invoice already has a credit invoice.");
  // Starts from a full copy so client details and prices match the original, then resets what
  // belongs to one invoice only: identity, number, status and dates.
  Invoice credit = original;
  credit.id = stores::newId();
  credit.kind = "credit";
  credit.number.reset();
  credit.year.reset();
  credit.sequence.reset();
  credit.status = "draft";
  credit.sentAt.reset();
  credit.paidDate.reset();
  credit.creditsInvoiceId = original.id;
  credit.issueDate = today;
  credit.dueDate = today;
  credit.reference = original.number.value_or("");
  credit.notes.clear();
  for (auto& line : credit.lines) {
    line.id = stores::newId();
    // Turning the quantity around reverses the line while the price stays: 2 hours becomes -2. The
    // entry ids are dropped because the hours belong to the original until issue() releases them.
    line.quantity = -line.quantity;
    line.timeEntryIds.clear();
  }
  stores::stampCreated(credit, clock_);
  invoices_.commit(invoices_.prepared({credit}), {});
  return credit;
}

Invoice BusinessStore::deleteDraft(const std::string& id) {
  invoices_.requireUnlocked();
  const Invoice& invoice = getInvoice(id);
  if (!invoice.isDraft())
    throw UserError(
        "Issued invoices cannot be deleted (the numbers must stay unbroken). Make a credit invoice instead.");
  // Copied before the batch, because the record is returned, and its lines read for the release,
  // while it leaves the store.
  Invoice removed = invoice;
  stores::Batch batch(database());
  batch.put(entries_, relinked(nullptr, &removed));
  batch.remove(invoices_, {id});
  batch.commit();
  return removed;
}

void BusinessStore::restoreDraft(Invoice invoice) {
  invoices_.requireUnlocked();
  // The invoice keeps its old id, so the entries are linked to the same invoice they had before
  // the deletion.
  invoice = invoices_.prepared({std::move(invoice)}).front();
  stores::Batch batch(database());
  batch.put(invoices_, std::vector<Invoice>{invoice});
  batch.put(entries_, relinked(&invoice, nullptr));
  batch.commit();
}

// ---- expenses ----

Expense BusinessStore::saveExpense(const std::string& id, const nlohmann::json& fields, const FileChange& receipt) {
  expenses_.requireUnlocked();
  Expense start;
  if (!id.empty()) {
    start = getExpense(id);
  } else {
    start.id = stores::newId();
    stores::stampCreated(start, clock_);
  }
  // Has to be read before the merge, which moves start away. It is needed later to remove the
  // receipt that was replaced.
  const std::optional<std::string> oldReceipt = start.receiptFileId;
  Expense expense = expenseSchema().merge(std::move(start), fields, expenseInputKeys());
  stores::stampUpdated(expense, clock_);
  const std::optional<BizFile> added = receipt.added ? std::optional(preparedFile(*receipt.added)) : std::nullopt;
  stores::Batch batch(database());
  if (receipt.changed) expense.receiptFileId = stageAddedFile(batch, files_, added);
  batch.put(expenses_, expenses_.prepared({expense}));
  if (receipt.changed) stageRemovedFile(batch, files_, oldReceipt, expense.receiptFileId);
  batch.commit();
  return expense;
}

RemovedExpense BusinessStore::deleteExpense(const std::string& id) {
  expenses_.requireUnlocked();
  RemovedExpense removed{getExpense(id), std::nullopt};
  stores::Batch batch(database());
  batch.remove(expenses_, {id});
  if (removed.expense.receiptFileId)
    if (const BizFile* file = findFile(*removed.expense.receiptFileId)) {
      // Copied before the removal is staged, since the pointer leads into the files table. If the
      // file is already gone, the result simply carries no receipt.
      removed.receipt = *file;
      batch.remove(files_, {file->id});
    }
  batch.commit();
  return removed;
}

void BusinessStore::restoreExpense(Expense expense, std::optional<BizFile> receipt) {
  expenses_.requireUnlocked();
  stores::Batch batch(database());
  // The receipt goes in ahead of the expense that names it, in the same order as when saving.
  if (receipt) batch.put(files_, files_.prepared({std::move(*receipt)}));
  batch.put(expenses_, expenses_.prepared({std::move(expense)}));
  batch.commit();
}

}  // namespace quorbit::business
