#pragma once
// The business dialogs' forms as typed (numbers and amounts as text): each
// check reads what the form owns (amounts, rates, durations) and runs the
// record's schema on the draft, answering a message per field and, when
// valid, the record changes to store. The screens only show what these say.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/views/form_check.hpp"
#include "money/business/business_records.hpp"

namespace quorbit::business {

// The input is the record changes the store's save merges.
using FormCheck = views::FormCheck<nlohmann::json>;

// Rates typed as "21; 9 ,0 21%": split at commas, semicolons and spaces.
std::optional<std::vector<double>> parseRates(std::string_view typed);

// {companyName, address, email, phone, website, kvkNumber, btwNumber, iban,
// bic, paymentTermDays, invoiceNumberFormat, btwRates, defaultHourlyRate,
// invoiceLanguage, kor, invoiceFooter, yearlyHoursTarget}
FormCheck checkProfileForm(const nlohmann::json& form);
nlohmann::json profileForm(const Profile& profile, std::string_view decimalSeparator);

// {name, contactPerson, email, phone, btwNumber, address, hourlyRate, notes}
FormCheck checkClientForm(const nlohmann::json& form);
// {date, time, clientId, project, description, billable}
FormCheck checkTimeForm(const nlohmann::json& form);
// {date, supplier, description, amount, btwRate ("21" or "other"), btw,
// category, paymentId, notes}
FormCheck checkExpenseForm(const nlohmann::json& form);

}  // namespace quorbit::business
