/*
 * Turns a form's typed values into whole numbers or messages keyed by field, and a set of messages
 * into the one error that is thrown.
 */
#include "core/views/form_check.hpp"

#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::views {

void refuseFirst(const nlohmann::json& errors) {
  if (errors.empty()) throw UserError("Check the form.");
  // A nlohmann::json object is sorted by key, so the first message is that of the alphabetically
  // first field, not the first one added.
  const auto first = errors.begin();
  throw UserError(first.value().get<std::string>(), first.key());
}

std::optional<std::int64_t> wholeNumberIn(nlohmann::json& errors, const nlohmann::json& form, const char* key,
                                          const WholeNumberRule& rule) {
  const auto fail = [&](const std::string& message) -> std::optional<std::int64_t> {
    if (!errors.contains(key)) errors[key] = message;
    return std::nullopt;
  };
  std::string typed;
  if (const auto found = form.find(key); found != form.end())
    typed = found->is_string() ? found->get<std::string>() : found->is_number() ? found->dump() : "";
  std::int64_t n = 0;
  switch (texts::readWholeNumber(texts::trim(typed), n)) {
    case texts::TypedNumber::Empty:
    case texts::TypedNumber::NotANumber: return fail(rule.notANumber);
    case texts::TypedNumber::NotWhole: return fail(rule.notWhole);
    case texts::TypedNumber::TooLarge: return fail(rule.aboveMax);
    case texts::TypedNumber::Whole: break;
  }
  if (n < rule.min) return fail(rule.belowMin);
  if (n > rule.max) return fail(rule.aboveMax);
  return n;
}

}  // namespace quorbit::views
