#pragma once
// The display-ready answers of the home screens: the overview, Upkeep with
// its cost log, the appliances and one appliance, the meters with their
// monthly use, the contracts, the dashboard card, the badge count and the
// delete questions. Pure reads of the store.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "household/home/home_display.hpp"

namespace quorbit::home {

nlohmann::json overviewPage(const HomeContext& context);
nlohmann::json upkeepPage(const HomeContext& context);
nlohmann::json appliancesPage(const HomeContext& context);
// {notFound} for an unknown id.
nlohmann::json appliancePage(const HomeContext& context, std::string_view id);
// Every reading is listed only on the cards in `openIds` (folded ones give their count).
// `limit`: the readings listed on each unfolded card (shown/total say how many there are).
nlohmann::json metersPage(const HomeContext& context, const std::vector<std::string>& openIds, std::size_t limit);
nlohmann::json contractsPage(const HomeContext& context);
nlohmann::json dashboardCard(const HomeContext& context);
// {dueSoon}: the badge, 14 days.
nlohmann::json countsJson(const HomeContext& context);

nlohmann::json deleteJobQuestion(const Job& job);
nlohmann::json deleteApplianceQuestion(const HomeContext& context, const Appliance& appliance);
nlohmann::json deleteMeterQuestion(const HomeContext& context, const Meter& meter);
nlohmann::json deleteContractQuestion(const Contract& contract);

}  // namespace quorbit::home
