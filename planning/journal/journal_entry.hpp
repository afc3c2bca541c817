#pragma once
// The journal entry (table `journal`): one per calendar day, its id the date.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/stores/schema.hpp"

namespace quorbit::journal {

inline constexpr std::size_t kGratitudeLines = 3;
inline constexpr std::size_t kGratitudeMax = 300;
inline constexpr std::size_t kTextMax = 50000;
inline constexpr std::size_t kReviewMax = 5000;

struct Review {
  std::string wins, challenges, lessons, focus;
  friend bool operator==(const Review&, const Review&) = default;
};

struct JournalEntry {
  std::string id;  // yyyy-MM-dd
  std::optional<std::int64_t> mood;
  std::vector<std::string> gratitude;
  std::string text;
  std::optional<Review> review;
  std::string createdAt;
  std::string updatedAt;
};

const stores::Schema<Review>& reviewSchema();
const stores::Schema<JournalEntry>& journalSchema();

// The review's prompts in their order, with the member each one fills.
struct ReviewPrompt {
  std::string_view key, label, hint;
  std::string Review::*member;
};
const std::array<ReviewPrompt, 4>& reviewPrompts();

// The mood scale, 1 .. 5.
struct Mood {
  int value;
  std::string_view emoji, label, color;
};
const std::array<Mood, 5>& moods();
// The scale step for a value (clamped into 1 .. 5).
const Mood& moodOf(std::int64_t value);

}  // namespace quorbit::journal
