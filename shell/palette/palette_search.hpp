#pragma once
// The palette's search over records already folded: each word counts +3 when
// the title holds it, else +1 when the other texts do, else the record is out;
// +2 when the title starts with the first word; then the kind's bonus. Hits
// are ranked by score, then title, five per kind; groups follow the score of
// their first hit.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit::palette {

// What search reads of one record, made once per revision of its store.
struct Searchable {
  std::string foldedTitle;
  std::string foldedOther;  // the other texts, folded, joined by line breaks
  std::string sortKey;      // the shown title's collation key
  double bonus = 0;
};

inline constexpr std::size_t kPerKind = 5;

// 0 when a word is missing (words folded, at least one).
int scoreOf(const std::vector<std::string>& words, std::string_view foldedTitle, std::string_view foldedOther);

struct Hit {
  std::size_t record;  // its place in the kind's records
  double score;
  const std::string* sortKey;
};

// The hits of every record of one kind that matches.
std::vector<Hit> searchKind(const std::vector<std::string>& words, const std::vector<Searchable>& records);

struct RankedGroup {
  std::size_t kind;  // the index the caller gave
  std::vector<Hit> hits;
};

// Each kind's hits cut to its best `perKind`, best first; the groups ordered
// by their first hit (ties: the kind given first).
std::vector<RankedGroup> rankGroups(std::vector<std::vector<Hit>> hitsPerKind, std::size_t perKind = kPerKind);

}  // namespace quorbit::palette
