#pragma once
// Small builders for the rule tables of invoices and BTW.
#include <cstdint>
#include <vector>

#include "money/business/business_records.hpp"

namespace quorbit::business::testing {

inline InvoiceLine line(double quantity, std::int64_t cents, double rate = 21, bool reverse = false) {
  InvoiceLine l;
  l.quantity = quantity;
  l.unitPriceCents = cents;
  l.btwRate = rate;
  l.reverseCharge = reverse;
  return l;
}

// The rules take records by pointer, as a store hands them out.
template <class T>
std::vector<const T*> pointers(const std::vector<T>& items) {
  std::vector<const T*> out;
  for (const auto& item : items) out.push_back(&item);
  return out;
}

}  // namespace quorbit::business::testing
