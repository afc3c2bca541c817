#include "app/format_rpc.hpp"

#include "app/params.hpp"
#include "core/settings/amount.hpp"
#include "core/settings/date_picker.hpp"
#include "core/settings/time_of_day.hpp"
#include "core/text/search_fold.hpp"

namespace quorbit {

void registerFormat(Router& router, AppContext& context) {
  auto& session = context.session;

  // {currency, currencySymbol, decimalSeparator, numberLocale, weekStartsOn, timeFormat, today}
  router.add("format.context", [&](const json&) { return session.formatter().inputContext(); });

  // {text} -> {cents, forEditing} or {cents: null, forEditing: null} when it is no amount.
  router.add("format.parseAmount", [&](const json& params) {
    const auto cents = parseAmount(Params(params).optionalText("text"));
    if (!cents) return json{{"cents", nullptr}, {"forEditing", nullptr}};
    return json{{"cents", *cents}, {"forEditing", session.formatter().amountForEditing(*cents)}};
  });

  // {cents} -> {text, forEditing}
  router.add("format.money", [&](const json& params) {
    const auto value = Params(params).requiredInteger("cents", -texts::kMaxSafeInteger, texts::kMaxSafeInteger,
                                                      "Give the amount in cents.");
    return json{{"text", session.formatter().formatMoney(value)},
                {"forEditing", session.formatter().amountForEditing(value)}};
  });

  // {text} -> {time: "HH:mm", text: shown in the user's time format} or nulls.
  router.add("format.parseTime", [&](const json& params) {
    const auto time = parseTimeOfDay(Params(params).optionalText("text"));
    if (!time) return json{{"time", nullptr}, {"text", nullptr}};
    return json{{"time", *time}, {"text", session.formatter().formatTime(*time)}};
  });

  // {text} -> {words}: the text folded as the core folds what it searches
  // (the link picker matches options' folded texts with them).
  router.add("format.searchWords", [](const json& params) {
    return json{{"words", texts::searchWords(Params(params).optionalText("text"))}};
  });

  // {date} -> {text: "Tomorrow · 16-12-2026" or "" when empty}
  router.add("format.dateField", [&](const json& params) {
    return json{{"text", dateFieldText(session.formatter(), Params(params).optionalText("date"))}};
  });

  // {month: "yyyy-MM"?} -> the month grid plus {quick: {today, tomorrow, nextWeek}}.
  router.add("format.calendar", [&](const json& params) {
    json month = calendarMonth(session.formatter(), Params(params).optionalText("month"));
    month["quick"] = quickDates(session.formatter());
    return month;
  });
}

}  // namespace quorbit
