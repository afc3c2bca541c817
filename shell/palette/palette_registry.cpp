/*
 * Collects what modules register and turns it into ordered lists that can be looked up. An entry's
 * slot is first resolved to its place in a fixed order, and insertInOrder then uses that place to
 * position it. Faults throw std::logic_error, so they surface during registration.
 */
#include "shell/palette/palette_registry.hpp"

#include <algorithm>

namespace quorbit::palette {

void RecordTexts::other(std::string_view text) {
  if (text.empty()) return;
  // The break keeps "oat" followed by "milk" from being found as "oatmilk".
  if (!folded_.empty()) folded_.push_back('\n');
  texts::appendFolded(text, folded_);
}

void RecordTexts::tags(const std::vector<std::string>& tags) {
  for (const auto& tag : tags) other("#" + tag);
}

std::size_t Registry::placeOf(std::span<const std::string_view> order, std::string_view name) {
  const auto found = std::find(order.begin(), order.end(), name);
  if (found == order.end()) throw std::logic_error("The palette has no place for " + std::string(name) + ".");
  return static_cast<std::size_t>(found - order.begin());
}

void Registry::quickCreate(QuickCreate entry) {
  const auto place = placeOf(quickCreateOrder(), entry.slot);
  insertInOrder(quick_, quickPlaces_, place, std::move(entry));
}

void Registry::create(CreateEntry entry) {
  const auto place = placeOf(createOrder(), entry.slot);
  insertInOrder(creates_, createPlaces_, place, std::move(entry));
}

void Registry::operation(std::string name, Operation run) {
  if (findOperation(name)) throw std::logic_error("The palette operation " + name + " was registered twice.");
  operations_.emplace_back(std::move(name), std::move(run));
}

// The pointer leads into operations_, so a later operation() call may leave it dangling.
const Operation* Registry::findOperation(std::string_view name) const {
  for (const auto& [registered, run] : operations_)
    if (registered == name) return &run;
  return nullptr;
}

}  // namespace quorbit::palette
