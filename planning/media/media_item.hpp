#pragma once
// The library's records: a media item (table `media`) with its highlights,
// and the yearly reading goal (table `readingGoals`, id = the year). The
// kinds and status labels are data here, so every screen says them one way.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/stores/schema.hpp"

namespace quorbit::media {

inline constexpr std::size_t kTitleMax = 200;
inline constexpr std::size_t kCreatorMax = 120;
inline constexpr std::size_t kNotesMax = 20000;
inline constexpr std::size_t kHighlightMax = 5000;
inline constexpr std::size_t kLocationMax = 60;
inline constexpr std::size_t kTagMax = 30;
inline constexpr int kTargetMax = 1000;

struct Highlight {
  std::string id;
  std::string text;
  std::string location;
  std::string createdAt;
};

struct MediaItem {
  std::string id;
  std::string kind = "book";  // book | film | series | podcast
  std::string title;
  std::string creator;
  std::string status = "want";  // want | inProgress | done | abandoned
  std::optional<std::int64_t> rating;
  std::optional<std::string> startedOn, finishedOn;
  std::string notes;
  std::vector<Highlight> highlights;
  std::vector<std::string> tags;
  std::string createdAt, updatedAt;
};

struct ReadingGoal {
  std::string id;  // the year, yyyy
  std::int64_t target = 12;
  std::optional<std::string> goalId;
  std::string createdAt, updatedAt;
};

struct Kind {
  std::string_view key, label, plural, creator, color, location;
};
inline constexpr std::array<Kind, 4> kKinds{{
    {"book", "Book", "Books", "Author", "#FF9F0A", "Page"},
    {"film", "Film", "Films", "Director", "#FF375F", "Time"},
    {"series", "Series", "Series", "Creator", "#5E5CE6", "Episode"},
    {"podcast", "Podcast", "Podcasts", "Host", "#BF5AF2", "Episode"},
}};
inline constexpr std::array<std::string_view, 4> kStatuses{"want", "inProgress", "done", "abandoned"};

// The kind's row; an unknown key reads as a book.
const Kind& kindOf(std::string_view key);
// The status as said for this kind; an empty kind gives the words for "All".
std::string statusLabel(std::string_view status, std::string_view kind);
// The status switch's words: "Want" for want, else the label above.
std::string shortStatusLabel(std::string_view status, std::string_view kind);

// Trimmed, one "#" off, cut to 30 characters, blanks and repeats ignoring case dropped.
std::vector<std::string> mediaTags(const std::vector<std::string>& tags);

const stores::Schema<Highlight>& highlightSchema();
const stores::Schema<MediaItem>& mediaSchema();
const stores::Schema<ReadingGoal>& readingGoalSchema();

// The fields an update may change.
const std::vector<std::string_view>& mediaInputKeys();

}  // namespace quorbit::media
