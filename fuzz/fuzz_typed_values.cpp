// What a user types into number, amount, date, time and duration fields.
#include "core/dates/calendar_date.hpp"
#include "core/settings/amount.hpp"
#include "core/settings/time_of_day.hpp"
#include "core/text/formats.hpp"
#include "fuzz/fuzz_target.hpp"
#include "money/business/time_rules.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorbit;
  const auto text = fuzz::asText(data, size);
  // No try here: these readers must turn down bad text through what they return, so an exception
  // is a finding. The values read are dropped.
  parseAmount(text);
  parseTimeOfDay(text);
  business::parseDuration(text);
  parseIsoDate(text);
  // Both decimal marks get the same text, so each input tests both rules.
  texts::readDecimal(text, texts::DecimalMark::Point);
  texts::readDecimal(text, texts::DecimalMark::PointOrComma);
  std::int64_t whole = 0;
  texts::readWholeNumber(text, whole);
  texts::isIsoDate(text);
  texts::isTimeOfDay(text);
  texts::isIsoTimestamp(text);
  texts::isMonth(text);
  return 0;
}
