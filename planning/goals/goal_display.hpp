#pragma once
// What every goals view needs: the stores, formats, today and each goal's
// progress worked out once per answer; and the small texts several views
// share (deadline state, counted words, numbers).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "planning/goals/goal_links.hpp"
#include "planning/goals/goals_store.hpp"

namespace quorbit::goals {

// A life area as goals show and offer it (the areas live in the vision module).
struct AreaInfo {
  std::string id, name, icon;
  bool archived = false;
};

struct DreamInfo {
  std::string id, title;
  bool letGo = false;
};

class GoalsContext {
 public:
  GoalsContext(const GoalsStore& goals, const tasks::TasksStore& tasks, const habits::HabitsStore& habits,
               const ReadingSource& reading, const Formatter& formatter);
  const GoalsStore& goals() const { return goals_; }
  const tasks::TasksStore& tasks() const { return tasks_; }
  const habits::HabitsStore& habits() const { return habits_; }
  const Formatter& formatter() const { return formatter_; }
  const LinkedItems& links() const { return links_; }
  const std::string& today() const { return today_; }
  const std::vector<AreaInfo>& areas() const { return areas_; }
  void setAreas(std::vector<AreaInfo> areas) { areas_ = std::move(areas); }
  const AreaInfo* findArea(const std::optional<std::string>& id) const;
  const std::vector<DreamInfo>& dreams() const { return dreams_; }
  void setDreams(std::vector<DreamInfo> dreams) { dreams_ = std::move(dreams); }
  const DreamInfo* findDream(const std::optional<std::string>& id) const {
    for (const DreamInfo& dream : dreams_)
      if (id == dream.id) return &dream;
    return nullptr;
  }
  // What the vision module adds to the dashboard card: this year's theme and
  // the letters ready to open.
  struct VisionSummary {
    std::optional<std::string> theme;
    int readyLetters = 0;
  };
  const VisionSummary& vision() const { return vision_; }
  void setVision(VisionSummary vision) { vision_ = std::move(vision); }
  const Progress& progressOf(const Goal& goal) const;
  bool checkinDueFor(const Goal& goal) const;

 private:
  const GoalsStore& goals_;
  const tasks::TasksStore& tasks_;
  const habits::HabitsStore& habits_;
  const Formatter& formatter_;
  std::string today_;
  StoreLinks links_;
  std::vector<AreaInfo> areas_;
  std::vector<DreamInfo> dreams_;
  VisionSummary vision_;
  mutable std::map<std::string, Progress, std::less<>> progress_;
};

// Whole numbers as they are, others with one decimal.
std::string numberText(double value);
// {text, overdue, tooltip} or null (no deadline, or achieved).
nlohmann::json deadlineState(const GoalsContext& context, const Goal& goal);
// "{title}, achieved" / "{title}, 40% done".
std::string goalLabel(const Goal& goal, int percent);

}  // namespace quorbit::goals
