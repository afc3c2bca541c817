#pragma once
// Bills as the screens show them: display-ready rows, counted words and the
// sentences of notices. Views and bridge methods use these.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "core/text/counted.hpp"
#include "money/bills/finance_store.hpp"

namespace quorbit::bills {

using texts::counted;

// What a bill row needs besides the bill: the formats, today, the category
// names and each bill's last payment.
class BillRows {
 public:
  BillRows(const FinanceStore& store, const Formatter& formatter);
  const Formatter& formatter() const { return formatter_; }
  const std::string& today() const { return today_; }
  nlohmann::json row(const Bill& bill) const;
  // The category a bill or payment counts under; nullptr for "No category".
  const Category* categoryOf(const std::optional<std::string>& id) const;

 private:
  const FinanceStore& store_;
  const Formatter& formatter_;
  std::string today_;
  const std::unordered_map<std::string_view, const Payment*>& lastPayments_;
};

// "{name} marked as paid" for a one-off bill, else "{name} paid. Next due {day}".
std::string paidNotice(const Bill& bill, const Formatter& formatter);

}  // namespace quorbit::bills
