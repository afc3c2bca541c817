// Appliances (the washing machine linked to its warranty in the vault),
// maintenance jobs, three meters with fifteen months of readings, and
// contracts.
#include "core/stores/record_conventions.hpp"
#include "shell/sample/sample_series.hpp"
#include "shell/sample/sample_steps.hpp"

namespace quorbit::sample {
namespace {

// The vault step must have run first: the washing machine looks up its warranty there by title,
// and idOf throws when it is missing.
void addHomeSample(SampleDraft& draft) {
  // Bought 23 months ago with a warranty ending in one month, so two years in total. With today
  // 2026-03-05 that is 2024-04-05 to 2026-04-05.
  draft.add("homeAppliances", {{"name", "Washing machine"},
                               {"brand", "Example Appliances"},
                               {"model", "WM 800"},
                               {"room", "Bathroom"},
                               {"purchaseDate", draft.month(-23)},
                               {"priceCents", 64900},
                               {"warrantyEnd", draft.month(1)},
                               {"vaultItemId", draft.idOf("vaultItems", "title", "Washing machine warranty")}});
  // The id is kept because the boiler service below links to it.
  const std::string boiler = draft.add("homeAppliances", {{"name", "Boiler"},
                                                          {"brand", "Example Heating"},
                                                          {"room", "Attic"},
                                                          {"purchaseDate", draft.month(-60)},
                                                          {"warrantyEnd", draft.month(12)}});
  // This warranty ended two months ago, which gives the examples an expired one beside the two
  // still running.
  draft.add("homeAppliances", {{"name", "Fridge"},
                               {"brand", "Example Cooling"},
                               {"room", "Kitchen"},
                               {"purchaseDate", draft.month(-50)},
                               {"warrantyEnd", draft.month(-2)}});

  // The log entries lie twelve months apart, in line with the yearly interval, and lastDone
  // repeats the date of the newer one; keep those two equal. The entries get their ids here
  // because add() gives one only to the record itself. nextDue is set separately and not worked
  // out from lastDone.
  draft.add("homeMaintenance",
            {{"title", "Boiler service"},
             {"area", "Attic"},
             {"every", 1},
             {"unit", "year"},
             {"nextDue", draft.day(50)},
             {"lastDone", draft.month(-10)},
             {"supplierName", "Example Heating Service"},
             {"applianceId", boiler},
             {"log",
              {{{"id", stores::newId()}, {"date", draft.month(-22)}, {"costCents", 9500}, {"note", "Yearly service"}},
               {{"id", stores::newId()},
                {"date", draft.month(-10)},
                {"costCents", 11200},
                {"note", "Service and a new seal"}}}}});
  // Three days past due at loading, while the two jobs after it are still ahead, at 24 and 9 days.
  // None of these three has a lastDone or a log.
  draft.add("homeMaintenance", {{"title", "Replace ventilation filters"},
                                {"area", "Hallway"},
                                {"every", 3},
                                {"unit", "month"},
                                {"nextDue", draft.day(-3)}});
  draft.add("homeMaintenance", {{"title", "Clean the gutters"},
                                {"area", "Outside"},
                                {"every", 6},
                                {"unit", "month"},
                                {"nextDue", draft.day(24)}});
  draft.add("homeMaintenance", {{"title", "Descale the kettle"},
                                {"area", "Kitchen"},
                                {"every", 2},
                                {"unit", "month"},
                                {"nextDue", draft.day(9)}});

  // kind is the text stored in the record and series selects the generated readings. Nothing ties
  // the two together, so a new row must keep them matched by hand.
  struct SampleMeter {
    const char* name;
    const char* kind;
    const char* unit;
    Meter series;
  };
  const SampleMeter meters[] = {{"Electricity", "electricity", "kWh", Meter::electricity},
                                {"Gas", "gas", "m³", Meter::gas},
                                {"Solar panels", "solar", "kWh", Meter::solar}};
  // The meter is added before its readings because each reading stores the id that add() returns.
  for (const SampleMeter& meter : meters) {
    const std::string id = draft.add("meters", {{"name", meter.name}, {"kind", meter.kind}, {"unit", meter.unit}});
    for (const Reading& reading : meterReadings(draft.today(), meter.series))
      draft.add("meterReadings", {{"meterId", id}, {"date", reading.date}, {"value", reading.value}});
  }

  // Ends in 40 days with 30 days' notice, which leaves 10 days to cancel: from 2026-03-05 the
  // contract ends on 2026-04-14 and notice is due by 2026-03-15.
  draft.add("homeContracts", {{"provider", "Example Energy"},
                              {"kind", "energy"},
                              {"description", "Electricity and gas, fixed rate"},
                              {"monthlyCents", 14500},
                              {"startDate", draft.month(-11)},
                              {"endDate", draft.day(40)},
                              {"noticeDays", 30}});
  // This contract and the next have neither an end date nor a notice period, so the examples also
  // cover contracts without a fixed end.
  draft.add("homeContracts", {{"provider", "Example Fibre"},
                              {"kind", "internet"},
                              {"description", "Fibre 500 Mbit"},
                              {"monthlyCents", 4999},
                              {"startDate", draft.month(-30)}});
  draft.add(
      "homeContracts",
      {{"provider", "Example Water"}, {"kind", "water"}, {"monthlyCents", 2800}, {"startDate", draft.month(-48)}});
}

}  // namespace

SampleStep homeSample() { return {"home", addHomeSample}; }

}  // namespace quorbit::sample
