/*
 * Defines what a valid journal entry is and the fixed lists that go with it. The entry schema
 * embeds the review schema as an optional object and adds a rule on the id. The review prompts and
 * the mood scale are constant tables that must keep in step with the schemas' field names and
 * ranges.
 */
#include "planning/journal/journal_entry.hpp"

#include <algorithm>

#include "core/stores/fields.hpp"
#include "planning/habits/habit.hpp"

namespace quorbit::journal {

const stores::Schema<Review>& reviewSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Review>{"review",
                                                    {
                                                        text("wins", &Review::wins),
                                                        text("challenges", &Review::challenges),
                                                        text("lessons", &Review::lessons),
                                                        text("focus", &Review::focus),
                                                    }};
  return schema;
}

// The length message spells out its number, so it has to change together with kTextMax. The mood
// range of 1 to 5 matches the scale in moods().
const stores::Schema<JournalEntry>& journalSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<JournalEntry>{
      "journal entry",
      &JournalEntry::id,
      {
          optionalInteger("mood", &JournalEntry::mood).min(1).max(5),
          textList("gratitude", &JournalEntry::gratitude),
          text("text", &JournalEntry::text).maxLength(kTextMax, "This entry is too long (50,000 characters max)."),
          optionalObject("review", &JournalEntry::review, reviewSchema()),
          timestamp("createdAt", &JournalEntry::createdAt),
          timestamp("updatedAt", &JournalEntry::updatedAt),
      }}.rule([](JournalEntry& entry, stores::Problem& p) {
    // The id is the day: one entry per date.
    if (habits::looksLikeDate(entry.id)) return true;
    // The problem names the id field, so the message can be tied to the day rather than to the
    // entry as a whole.
    p.message = "Pick a valid day.";
    p.field = "id";
    return false;
  });
  return schema;
}

// The first text of each prompt equals a field name in reviewSchema, and the member pointer leads
// to the same field in a Review.
const std::array<ReviewPrompt, 4>& reviewPrompts() {
  static const std::array<ReviewPrompt, 4> prompts = {{
      {"wins", "Wins", "What went well this week?", &Review::wins},
      {"challenges", "Challenges", "What was hard, and why?", &Review::challenges},
      {"lessons", "Lessons", "What did you learn?", &Review::lessons},
      {"focus", "Next week's focus", "What matters most next week?", &Review::focus},
  }};
  return prompts;
}

// Keep the values running from 1 without gaps, because moodOf uses the value minus one as the
// index.
const std::array<Mood, 5>& moods() {
  static const std::array<Mood, 5> scale = {{
      {1, "😞", "Awful", "#FF453A"},
      {2, "🙁", "Bad", "#FF9F0A"},
      {3, "😐", "Okay", "#FFD60A"},
      {4, "🙂", "Good", "#30D158"},
      {5, "😄", "Great", "#0A84FF"},
  }};
  return scale;
}

// Clamping comes before the cast, so a negative value cannot turn into a huge index. A 0 gives the
// first mood and a 9 the last.
const Mood& moodOf(std::int64_t value) {
  return moods()[static_cast<std::size_t>(std::clamp<std::int64_t>(value, 1, 5) - 1)];
}

}  // namespace quorbit::journal
