/*
 * Gathers what the travel views read and builds the trip lines they share. The constructor picks
 * the dated ID documents and fixes today once; warnings, spending and date texts then work from
 * these and from stores held by reference, which must outlive the context.
 */
#include "household/travel/travel_display.hpp"

namespace quorbit::travel {

TravelContext::TravelContext(const TravelStore& store, const vault::VaultStore& vault,
                             const bills::FinanceStore& finance, const Formatter& formatter)
    : store_(store), finance_(finance), formatter_(formatter), today_(formatter.todayIso()) {
  // Holds pointers into the vault's items, so a context must not be kept across changes to them.
  for (const vault::VaultItem& item : vault.items())
    if (item.kind == "id" && item.expiryDate) documents_.push_back(&item);
}

std::vector<IdWarning> TravelContext::warningsOf(const Trip& trip) const {
  return idWarnings(trip, documents_, today_);
}

// Without a category no payments are passed on, and payments are not narrowed by date here.
Spending TravelContext::spendingOf(const Trip& trip) const {
  std::vector<const bills::Payment*> payments;
  if (trip.categoryId)
    for (const bills::Payment& payment : finance_.payments())
      if (payment.categoryId == trip.categoryId) payments.push_back(&payment);
  return travel::spendingOf(trip, store_.bookingsOf(trip.id), payments);
}

std::string TravelContext::dates(const Trip& trip) const {
  return formatter_.formatDate(trip.startDate) + " – " + formatter_.formatDate(trip.endDate);
}

std::string TravelContext::placeAndDates(const Trip& trip) const {
  return trip.destination.empty() ? dates(trip) : trip.destination + " · " + dates(trip);
}

// Reads the expiry date unchecked, relying on the constructor to admit just items that have one.
std::string TravelContext::warningStart(const IdWarning& warning) const {
  const vault::VaultItem& item = *warning.item;
  std::string text = item.title;
  if (!item.holder.empty()) text += " (" + item.holder + ")";
  return text + " expires " + formatter_.formatDate(*item.expiryDate);
}

}  // namespace quorbit::travel
