#pragma once
// The settings page's texts that count or format: the Data section's note
// and "Clear all data" confirmation (from each collection's count), the
// date and money examples.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/settings/formatter.hpp"

namespace quorbit::shell {

using CountOf = std::function<std::size_t(std::string_view key)>;

// "3 tasks, 1 lists, … stored on this device." and, when `unreadable` > 0,
// the sentence about the records that could not be read.
std::string dataNote(const CountOf& count, int unreadable);
std::string clearAllText(const CountOf& count);
// Whether "Clear all data" has anything to clear.
bool anythingToClear(const CountOf& count);
// The collections whose unreadable records the Data note reports.
extern const std::string_view kNotedCollections[18];

std::string dateNote(const Formatter& formatter);
std::string moneyNote(const Formatter& formatter);

}  // namespace quorbit::shell
