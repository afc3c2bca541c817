#pragma once
// What every vehicles view needs: the stores, the formats, today, and the
// module's numbers, sentences and reminder rows in the user's formats.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "household/vehicles/vehicles_store.hpp"
#include "money/bills/finance_store.hpp"

namespace quorbit::vehicles {

class VehiclesContext {
 public:
  VehiclesContext(const VehiclesStore& store, const bills::FinanceStore& finance, const Formatter& formatter);
  const VehiclesStore& store() const { return store_; }
  const bills::FinanceStore& finance() const { return finance_; }
  const Formatter& formatter() const { return formatter_; }
  const std::string& today() const { return today_; }

  // "41.200 km"
  std::string km(std::int64_t kilometres) const;
  // "42,5 kWh"
  std::string energy(double amount, std::string_view kind) const;
  // "6,5 L/100 km"
  std::string per100(double amount, std::string_view kind) const;
  std::string number(double value, int decimals) const;
  // The same without thousands groups, as a field shows it for editing ("1000,5").
  std::string editableNumber(double value, int decimals) const;
  // The store's refusal of a reading that goes backwards.
  std::string odometerSentence(const OdometerClash& clash) const;
  OdometerSentence odometerWords() const {
    return [this](const OdometerClash& clash) { return odometerSentence(clash); };
  }
  // A reminder as its rows show it; `withVehicle` adds " · {vehicle}".
  nlohmann::json reminderRow(const VehicleReminder& reminder, bool withVehicle) const;
  // "Mum's Golf (AB-123-C)" or the name.
  static std::string choiceLabel(const Vehicle& vehicle);

 private:
  const VehiclesStore& store_;
  const bills::FinanceStore& finance_;
  const Formatter& formatter_;
  std::string today_;
  std::string mark_;
};

}  // namespace quorbit::vehicles
