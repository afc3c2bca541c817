/*
 * Applies one copy of the settings to dates, times and money by delegation: the zone turns the
 * clock into local dates and times, the display functions apply the chosen formats, and the money
 * object supplies symbols and separators. Settings are fixed at construction, but the clock is
 * read on each call that needs it, so a kept formatter follows midnight without being rebuilt.
 */
#include "core/settings/formatter.hpp"

namespace quorbit {

Formatter::Formatter(const Settings& settings, const Clock& clock)
    : settings_(settings), clock_(&clock), zone_(settings.timeZone), money_(settings.numberLocale, settings.currency) {}

std::string Formatter::todayIso() const { return zone_.todayIso(*clock_); }

std::string Formatter::timeNow() const { return zone_.timeNow(*clock_); }

std::string Formatter::dateOfInstant(std::string_view isoDateTime) const { return zone_.dateOfInstant(isoDateTime); }

std::string Formatter::formatDate(std::string_view isoDate) const {
  return formatIsoDate(isoDate, settings_.dateFormat);
}

std::string Formatter::formatTime(std::string_view hhmm) const { return formatTimeOfDay(hhmm, settings_.timeFormat); }

std::string Formatter::relativeDay(std::string_view isoDate) const {
  const auto date = parseIsoDate(isoDate);
  if (!date) return std::string(isoDate);
  return relativeDayOf(*date, zone_.today(*clock_), settings_.dateFormat);
}

nlohmann::json Formatter::inputContext() const {
  return {
      {"currency", settings_.currency},
      {"currencySymbol", money_.currencySymbol()},
      {"decimalSeparator", money_.decimalSeparator()},
      {"numberLocale", settings_.numberLocale},
      {"weekStartsOn", settings_.weekStartsOn},
      {"timeFormat", timeFormatName(settings_.timeFormat)},
      {"today", todayIso()},
  };
}

std::string relativeDay(std::string_view isoDate, std::string_view todayIso, DateFormat format) {
  const auto date = parseIsoDate(isoDate);
  const auto today = parseIsoDate(todayIso);
  // An unreadable today still leaves a readable date formatted: "2026-12-16" against "soon" gives
  // the 16th in the format.
  if (!date || !today) return formatIsoDate(isoDate, format);
  return relativeDayOf(*date, *today, format);
}

}  // namespace quorbit
