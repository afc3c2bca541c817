#pragma once
// The library's figures as goals read them: the reading goal that points at a
// goal, with the books finished in its year, and the books finished in any
// year (the `books` key results). Goals know only the ReadingSource
// interface, so goals never include the library.
#include <memory>

#include "core/session/store_registry.hpp"
#include "planning/goals/goal_rules.hpp"
#include "planning/media/media_store.hpp"

namespace quorbit::media {

class StoreReading final : public goals::ReadingSource {
 public:
  explicit StoreReading(session::StoreRef<MediaStore> store) : store_(std::move(store)) {}
  std::optional<goals::ReadingGoal> readingGoalOf(std::string_view goalId) const override;
  int booksFinished(int year) const override;

 private:
  session::StoreRef<MediaStore> store_;  // nothing while locked: no figures
};

// A reading goal linked to `goalId` (the latest year when several are), with its books.
std::optional<goals::ReadingGoal> readingGoalOf(const MediaStore& store, std::string_view goalId);

}  // namespace quorbit::media
