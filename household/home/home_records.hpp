#pragma once
// The home module's records: maintenance jobs with their cost log
// (`homeMaintenance`), appliances (`homeAppliances`), meters (`meters`) and
// their readings (`meterReadings`), and service contracts (`homeContracts`),
// each declared once for validation, JSON and export columns, with the kind
// tables every view shares.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/stores/schema.hpp"

namespace quorbit::home {

inline constexpr std::int64_t kRepeatMax = 120;
inline constexpr std::int64_t kNoticeMax = 365;
inline constexpr double kReadingMax = 1000000000;

struct CostEntry {
  std::string id;
  std::string date;
  std::int64_t costCents = 0;
  std::string note;
  friend bool operator==(const CostEntry&, const CostEntry&) = default;
};

struct Job {
  std::string id;
  std::string title;
  std::string area;
  std::int64_t every = 12;
  std::string unit = "month";  // week | month | year
  std::string nextDue;
  std::optional<std::string> lastDone;
  bool done = false;
  std::string supplierName, supplierPhone, supplierEmail;
  std::optional<std::string> applianceId;
  std::vector<CostEntry> log;  // by date ascending
  std::string notes;
  std::string createdAt, updatedAt;
  friend bool operator==(const Job&, const Job&) = default;
};

struct Appliance {
  std::string id;
  std::string name;
  std::string brand, model, serial, room;
  std::optional<std::string> purchaseDate;
  std::optional<std::int64_t> priceCents;
  std::optional<std::string> warrantyEnd;
  std::optional<std::string> vaultItemId;
  std::vector<std::string> attachmentIds;
  std::string notes;
  std::string createdAt, updatedAt;
  friend bool operator==(const Appliance&, const Appliance&) = default;
};

struct Meter {
  std::string id;
  std::string name;
  std::string kind = "electricity";
  std::string unit = "kWh";
  std::string notes;
  bool archived = false;
  std::string createdAt, updatedAt;
  friend bool operator==(const Meter&, const Meter&) = default;
};

struct Reading {
  std::string id;
  std::string meterId;
  std::string date;
  double value = 0;
  std::string note;
  std::string createdAt;
  friend bool operator==(const Reading&, const Reading&) = default;
};

struct Contract {
  std::string id;
  std::string provider;
  std::string kind = "energy";
  std::string description;
  std::int64_t monthlyCents = 0;
  std::optional<std::string> startDate, endDate;
  std::int64_t noticeDays = 30;
  std::int64_t remindDays = 30;
  std::string contact;
  std::string notes;
  std::string createdAt, updatedAt;
  friend bool operator==(const Contract&, const Contract&) = default;
};

const stores::Schema<Job>& jobSchema();
const stores::Schema<Appliance>& applianceSchema();
const stores::Schema<Meter>& meterSchema();
const stores::Schema<Reading>& readingSchema();
const stores::Schema<Contract>& contractSchema();

// The fields a caller may set on each record (a job's `done`, `lastDone` and
// `log` change only through marking it done).
const std::vector<std::string_view>& jobInputKeys();
const std::vector<std::string_view>& applianceInputKeys();
// What the vault link and the file list change on an appliance.
const std::vector<std::string_view>& applianceLinkKeys();
const std::vector<std::string_view>& meterInputKeys();
const std::vector<std::string_view>& readingInputKeys();
const std::vector<std::string_view>& contractInputKeys();

struct MeterKind {
  std::string_view key, label, unit, color;  // unit empty: the typed one stays
};
inline constexpr std::array<MeterKind, 5> kMeterKinds{{{"electricity", "Electricity", "kWh", "#FFD60A"},
                                                       {"gas", "Gas", "m³", "#FF9F0A"},
                                                       {"water", "Water", "m³", "#0A84FF"},
                                                       {"solar", "Solar production", "kWh", "#30D158"},
                                                       {"other", "Other", "", "#8E8E93"}}};

struct ContractKind {
  std::string_view key, label;
};
inline constexpr std::array<ContractKind, 7> kContractKinds{{{"energy", "Energy"},
                                                             {"internet", "Internet"},
                                                             {"phone", "Phone"},
                                                             {"water", "Water"},
                                                             {"insurance", "Insurance"},
                                                             {"tv", "TV & streaming"},
                                                             {"other", "Other"}}};

struct RepeatUnit {
  std::string_view key, singular, plural;
};
inline constexpr std::array<RepeatUnit, 3> kRepeatUnits{
    {{"week", "week", "weeks"}, {"month", "month", "months"}, {"year", "year", "years"}}};

const MeterKind& meterKindOf(std::string_view key);  // `other` for an unknown key
std::string_view contractKindLabel(std::string_view key);

}  // namespace quorbit::home
