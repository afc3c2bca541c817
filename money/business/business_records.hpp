#pragma once
// The business records: the profile printed on invoices (`bizProfile`, one
// record), small stored files (`bizFiles`: logo, receipts), clients, time
// entries, invoices with their lines, and expenses. Money is integer cents.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/stores/schema.hpp"
#include "core/stores/sort_order.hpp"

namespace quorbit::business {

inline constexpr std::string_view kProfileId = "profile";
inline constexpr std::int64_t kMaxEntryMinutes = 10080;  // a week
inline constexpr std::int64_t kMaxFileBytes = 5 * 1024 * 1024;
// A data URL of a 5 MB file in Base64, with room for its header.
inline constexpr std::size_t kMaxDataUrlChars = 8 * 1024 * 1024;
// A longer file name is cut to this, never refused: it is the device's, not the user's typing.
inline constexpr std::size_t kMaxFileNameChars = 200;

struct Profile {
  std::string id{kProfileId};
  std::string companyName, address, email, phone, website, kvkNumber, btwNumber, iban, bic;
  // Id of a stored file. The PDF is made without a logo when that file cannot be found.
  std::optional<std::string> logoFileId;
  std::int64_t paymentTermDays = 14;
  std::string invoiceNumberFormat = "{YYYY}-{NNN}";
  // The order is kept when stored.
  std::vector<double> btwRates{21, 9, 0};
  bool kor = false;
  std::string invoiceLanguage = "nl";
  std::string invoiceFooter;
  std::int64_t defaultHourlyRateCents = 0;
  std::int64_t yearlyHoursTarget = 1225;
  std::string createdAt, updatedAt;
};

// The type decides use as well as display: a logo is put on the PDF when its type starts with
// "image/".
struct BizFile {
  std::string id, name, type;
  std::int64_t size = 0;
  std::string dataUrl;
  std::string createdAt;
};

struct Client {
  std::string id, name, contactPerson, email, phone, address, btwNumber;
  std::optional<std::int64_t> hourlyRateCents;  // nothing: the profile's default
  std::string notes;
  bool archived = false;
  std::string createdAt, updatedAt;
};

struct TimeEntry {
  std::string id;
  std::optional<std::string> clientId;
  std::string project, description, date;
  std::int64_t minutes = 0;
  bool billable = true;
  std::optional<std::string> startedAt;  // set while this entry is the running timer
  std::optional<std::string> invoiceId;
  std::string createdAt, updatedAt;
};

// An invoice line's description at most, in characters.
inline constexpr std::size_t kLineDescriptionMax = 500;

struct InvoiceLine {
  std::string id, description;
  // A double, so part hours such as 1.5 fit, while the price stays in whole cents.
  double quantity = 1;
  std::int64_t unitPriceCents = 0;
  double btwRate = 21;
  bool reverseCharge = false;
  std::vector<std::string> timeEntryIds;
};

struct Invoice {
  std::string id;
  std::string kind = "invoice";  // invoice | credit
  std::optional<std::string> number;
  // Kept as numbers beside the number text so that invoices sort by value: as text, 10 would come
  // before 9.
  std::optional<std::int64_t> year, sequence;
  std::optional<std::string> creditsInvoiceId, clientId;
  // Copies of the client's details, filled when a client is chosen for the draft.
  std::string clientName, clientAddress, clientBtwNumber, reference;
  std::string issueDate, dueDate;
  std::vector<InvoiceLine> lines;
  std::string status = "draft";  // draft | sent | paid | credited
  std::optional<std::string> sentAt, paidDate;
  std::string notes;
  std::string createdAt, updatedAt;
  // Tests the exact text, so the spelling has to match the values listed in the schema.
  bool isDraft() const { return status == "draft"; }
  bool isCredit() const { return kind == "credit"; }
};

struct Expense {
  std::string id, date, supplier, description;
  std::string category = "Other";
  // The amount includes the BTW, so btwCents is a part of it and may not exceed it.
  std::int64_t amountCents = 0, btwCents = 0;
  std::optional<double> btwRate = 21;  // nothing: other or mixed rates
  std::optional<std::string> paymentId, receiptFileId;
  std::string notes;
  std::string createdAt, updatedAt;
};

const stores::Schema<Profile>& profileSchema();
const stores::Schema<BizFile>& fileSchema();
const stores::Schema<Client>& clientSchema();
const stores::Schema<TimeEntry>& timeEntrySchema();
const stores::Schema<InvoiceLine>& invoiceLineSchema();
const stores::Schema<Invoice>& invoiceSchema();
const stores::Schema<Expense>& expenseSchema();

stores::SortOrder<BizFile> fileOrder();
stores::SortOrder<Client> clientOrder();
stores::SortOrder<TimeEntry> timeEntryOrder();
stores::SortOrder<Invoice> invoiceOrder();
stores::SortOrder<Expense> expenseOrder();

// The fields a caller may set (the rest is the store's).
const std::vector<std::string_view>& fileInputKeys();
const std::vector<std::string_view>& profileInputKeys();
const std::vector<std::string_view>& clientInputKeys();
const std::vector<std::string_view>& timeEntryInputKeys();
const std::vector<std::string_view>& draftInputKeys();
const std::vector<std::string_view>& expenseInputKeys();

// The given size has to follow the list: one entry too many does not compile, and one too few
// leaves an empty name at the end. The expense schema limits a category's length but does not
// check it against this list.
inline constexpr std::array<std::string_view, 11> kExpenseCategories = {"Office & supplies",
                                                                        "Software & subscriptions",
                                                                        "Hardware",
                                                                        "Travel",
                                                                        "Car",
                                                                        "Phone & internet",
                                                                        "Training",
                                                                        "Marketing",
                                                                        "Insurance",
                                                                        "Accountant",
                                                                        "Other"};

}  // namespace quorbit::business
