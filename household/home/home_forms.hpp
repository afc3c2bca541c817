#pragma once
// The home dialogs: editor (the form as it starts, with its choices), check
// (what the form owns, then the record's own rules through its schema) and
// the valid input the save stores.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/views/form_check.hpp"
#include "household/home/home_display.hpp"

namespace quorbit::home {

struct JobCheck : views::FormCheck<Job> {
  std::string repeatHint;
  nlohmann::json toJson() const;
};
struct DoneInput {
  std::string date;
  std::int64_t costCents = 0;
  std::string note;
};

nlohmann::json jobEditor(const HomeContext& context, const Job* job, std::string_view applianceId);
JobCheck checkJobForm(const nlohmann::json& form);
nlohmann::json doneEditor(const HomeContext& context, const Job& job);
views::FormCheck<DoneInput> checkDoneForm(const nlohmann::json& form);

nlohmann::json applianceEditor(const HomeContext& context, const Appliance* appliance);
views::FormCheck<Appliance> checkApplianceForm(const nlohmann::json& form);

nlohmann::json meterEditor(const Meter* meter);
views::FormCheck<Meter> checkMeterForm(const nlohmann::json& form);

// `meterId`: the meter the dialog was opened for.
nlohmann::json readingEditor(const HomeContext& context, const Reading* reading, std::string_view meterId);
views::FormCheck<Reading> checkReadingForm(const HomeContext& context, const nlohmann::json& form);

nlohmann::json contractEditor(const HomeContext& context, const Contract* contract);
views::FormCheck<Contract> checkContractForm(const nlohmann::json& form);

}  // namespace quorbit::home
