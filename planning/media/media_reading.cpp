/*
 * Answers what goals ask of the library, counting afresh from the store on each call; without a
 * store there is no reading goal and the book count is 0.
 */
#include "planning/media/media_reading.hpp"

namespace quorbit::media {

std::optional<goals::ReadingGoal> readingGoalOf(const MediaStore& store, std::string_view goalId) {
  // The first match wins, so the latest year comes out only while readingGoals() lists newer years
  // first.
  for (const ReadingGoal& goal : store.readingGoals())
    if (goal.goalId && *goal.goalId == goalId) {
      // std::stoi throws on text that isn't a number; the schema's year rule keeps ids to four
      // digits.
      const int year = std::stoi(goal.id);
      return goals::ReadingGoal{year, static_cast<int>(goal.target), media::booksFinished(store.itemList(), year)};
    }
  return std::nullopt;
}

std::optional<goals::ReadingGoal> StoreReading::readingGoalOf(std::string_view goalId) const {
  const MediaStore* store = store_.get();
  if (!store) return std::nullopt;
  return media::readingGoalOf(*store, goalId);
}

int StoreReading::booksFinished(int year) const {
  const MediaStore* store = store_.get();
  return store ? media::booksFinished(store->itemList(), year) : 0;
}

}  // namespace quorbit::media
