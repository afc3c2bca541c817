#pragma once
// The career dialogs (editor -> check -> save): application, activity, PE
// targets and course. Each check reads the typed text the form owns and
// leaves the record's own rules to its schema.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/views/form_check.hpp"
#include "household/career/career_display.hpp"

namespace quorbit::career {

// The checked input: the record's changes as the store merges them.
using CareerFormCheck = views::FormCheck<nlohmann::json>;

// `stage`: the column a new application is added from.
nlohmann::json applicationEditor(const CareerContext& context, const Application* application,
                                 const std::string& stage);
CareerFormCheck checkApplicationForm(const CareerContext& context, const nlohmann::json& form,
                                     const Application* application);

nlohmann::json activityEditor(const CareerContext& context, const PeActivity* activity);
CareerFormCheck checkActivityForm(const nlohmann::json& form, const PeActivity* activity);

nlohmann::json targetsEditor(const CareerContext& context);
CareerFormCheck checkTargetsForm(const CareerContext& context, const nlohmann::json& form);

nlohmann::json courseEditor(const CareerContext& context, const Course* course);
CareerFormCheck checkCourseForm(const nlohmann::json& form, const Course* course);

}  // namespace quorbit::career
