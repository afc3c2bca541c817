/*
 * Runs one table of typed inputs through parseTimeOfDay, with the accepted spellings first and the
 * refused ones after them.
 */
#include "core/settings/time_of_day.hpp"

#include <gtest/gtest.h>

namespace quorbit {
namespace {

TEST(TimeOfDayParser, ReadsEveryDocumentedForm) {
  // An expected nullopt means the text must be refused. Some refusals come from the shape: "12345"
  // leaves three digits after a two-digit hour and four after a one-digit hour. Others come from
  // the range: "960" splits into 9 and 60, and "2400" into 24 and 00.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"9", "09:00"},          {"9:30", "09:30"},       {"9.30", "09:30"},      {"930", "09:30"},
      {"1230", "12:30"},       {"9pm", "21:00"},        {"9 PM", "21:00"},      {" 9 Pm ", "21:00"},
      {"12am", "00:00"},       {"12pm", "12:00"},       {"12:45 AM", "00:45"},  {"11.59pm", "23:59"},
      {"1am", "01:00"},        {"0", "00:00"},          {"00:00", "00:00"},     {"23:59", "23:59"},
      {"0930", "09:30"},       {"123", "01:23"},  // two hour digits would leave one minute digit
      {"9: 30", "09:30"},                         // blanks anywhere are removed first
      {"24", std::nullopt},    {"13pm", std::nullopt},  {"9:60", std::nullopt}, {"0pm", std::nullopt},
      {"0am", std::nullopt},   {"2400", std::nullopt},  {"960", std::nullopt},  {"", std::nullopt},
      {"   ", std::nullopt},   {"9:", std::nullopt},    {":30", std::nullopt},  {"9:3", std::nullopt},
      {"9::30", std::nullopt}, {"12345", std::nullopt}, {"nine", std::nullopt}, {"9 p.m.", std::nullopt},
      {"am", std::nullopt},    {"-9", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    // The quotes in the message make blank inputs visible when a case fails.
    EXPECT_EQ(parseTimeOfDay(text), expected) << "text: \"" << text << "\"";
  }
}

}  // namespace
}  // namespace quorbit
