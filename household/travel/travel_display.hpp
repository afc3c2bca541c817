#pragma once
// What every travel view needs: the travel store, the vault's ID documents,
// the finance payments, the formats and today, and the trip lines several
// views share in the user's formats.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "household/travel/travel_store.hpp"
#include "household/vault/vault_store.hpp"
#include "money/bills/finance_store.hpp"

namespace quorbit::travel {

class TravelContext {
 public:
  TravelContext(const TravelStore& store, const vault::VaultStore& vault, const bills::FinanceStore& finance,
                const Formatter& formatter);
  const TravelStore& store() const { return store_; }
  const bills::FinanceStore& finance() const { return finance_; }
  const Formatter& formatter() const { return formatter_; }
  const std::string& today() const { return today_; }

  std::vector<IdWarning> warningsOf(const Trip& trip) const;
  Spending spendingOf(const Trip& trip) const;
  // "{start} – {end}"
  std::string dates(const Trip& trip) const;
  // "{destination} · {start} – {end}", the destination left out when empty.
  std::string placeAndDates(const Trip& trip) const;
  // "Passport (Sam) expires 1 Feb 2027"
  std::string warningStart(const IdWarning& warning) const;

 private:
  const TravelStore& store_;
  const bills::FinanceStore& finance_;
  const Formatter& formatter_;
  std::vector<const vault::VaultItem*> documents_;
  std::string today_;
};

}  // namespace quorbit::travel
