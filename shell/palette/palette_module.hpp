#pragma once
// The pieces every module's palette file uses: its store found by table,
// subtitles joined with " · ", dates in the user's format.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/errors.hpp"
#include "core/session/session.hpp"
#include "shell/palette/palette_registry.hpp"

namespace quorbit::palette {

// The store holding `table`, for an operation; the lock's sentence when the
// session has none (locked, or not built yet).
template <class Store>
Store& storeOf(session::Session& session, std::string_view table) {
  session.requireUnlocked();
  if (auto* store = dynamic_cast<Store*>(session.stores().storeFor(table))) return *store;
  throw UserError("Quorbit is locked. Unlock it to make changes.");
}

// The same for a read that may find nothing (an entry's availability).
template <class Store>
const Store* readyStore(const session::StoreRegistry& stores, std::string_view table) {
  const auto* store = dynamic_cast<const Store*>(stores.storeFor(table));
  return store && store->status() == stores::StoreStatus::Ready ? store : nullptr;
}

// Parts joined with " · " (or `separator`), the empty ones left out.
std::string joinedParts(std::initializer_list<std::string_view> parts, std::string_view separator = " · ");

// "{prefix}{date in the user's format}", or `otherwise` without a date.
std::string datedOr(const Formatter& formatter, std::string_view prefix, const std::optional<std::string>& date,
                    std::string_view otherwise);

}  // namespace quorbit::palette
