#pragma once
// The career module's view queries: display-ready JSON for the board, the
// education log, the courses, the card and the confirmations. The shapes
// are declared in career_view_shapes.cpp.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "household/career/career_display.hpp"
#include "household/career/pe_log.hpp"

namespace quorbit::career {

// {applications, educationActivities, courses}
nlohmann::json countsJson(const CareerContext& context);
nlohmann::json boardPage(const CareerContext& context);
nlohmann::json educationPage(const CareerContext& context, std::string_view period);
nlohmann::json coursesPage(const CareerContext& context);
nlohmann::json dashboardCard(const CareerContext& context);

nlohmann::json deleteApplicationQuestion(const Application& application);
// An activity or a course: "Delete “{name}”?".
nlohmann::json deleteRecordQuestion(const std::string& name);

// The period's activities, by date ascending (the printable log and its CSV).
std::vector<const PeActivity*> periodActivities(const CareerContext& context, const LogPeriod& period);
PeLogDocument peLogDocument(const CareerContext& context, const LogPeriod& period);

}  // namespace quorbit::career
