/*
 * Scores records against the query's words and ranks the hits. searchKind runs once per kind, and
 * rankGroups takes those lists together, with each list's position serving as its kind. Hits point
 * at the sort keys inside the searched records, so the records must outlive them and stay unmoved.
 */
#include "shell/palette/palette_search.hpp"

#include <algorithm>

namespace quorbit::palette {
namespace {

// Higher score first, then the title's collation order.
bool scoresBefore(const Hit& a, const Hit& b) {
  if (a.score != b.score) return a.score > b.score;
  return *a.sortKey < *b.sortKey;
}

// Within a kind, twins keep the store's order.
bool ranksBefore(const Hit& a, const Hit& b) {
  if (scoresBefore(a, b) || scoresBefore(b, a)) return scoresBefore(a, b);
  return a.record < b.record;
}

}  // namespace

int scoreOf(const std::vector<std::string>& words, std::string_view foldedTitle, std::string_view foldedOther) {
  int score = 0;
  for (const std::string& word : words) {
    if (foldedTitle.find(word) != std::string_view::npos)
      score += 3;
    else if (foldedOther.find(word) != std::string_view::npos)
      score += 1;
    else
      return 0;
  }
  // The check on words guards front(); an empty query scores 0 and so matches nothing.
  if (!words.empty() && foldedTitle.starts_with(words.front())) score += 2;
  return score;
}

std::vector<Hit> searchKind(const std::vector<std::string>& words, const std::vector<Searchable>& records) {
  std::vector<Hit> hits;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const Searchable& record = records[i];
    const int score = scoreOf(words, record.foldedTitle, record.foldedOther);
    // The match is tested before the bonus: 1 with a bonus of -0.5 stays as 0.5, while a bonus
    // alone can't bring a record in.
    if (score > 0) hits.push_back({i, score + record.bonus, &record.sortKey});
  }
  return hits;
}

std::vector<RankedGroup> rankGroups(std::vector<std::vector<Hit>> hitsPerKind, std::size_t perKind) {
  std::vector<RankedGroup> groups;
  for (std::size_t kind = 0; kind < hitsPerKind.size(); ++kind) {
    auto& hits = hitsPerKind[kind];
    if (hits.empty()) continue;
    // Only the best few are ordered: a single letter matches nearly every record.
    const std::size_t kept = std::min(perKind, hits.size());
    std::partial_sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(kept), hits.end(), ranksBefore);
    hits.resize(kept);
    groups.push_back({kind, std::move(hits)});
  }
  // Needs perKind of at least 1, as front() reads a hit of each group. Stability keeps tied groups
  // in kind order.
  std::stable_sort(groups.begin(), groups.end(), [](const RankedGroup& a, const RankedGroup& b) {
    return scoresBefore(a.hits.front(), b.hits.front());
  });
  return groups;
}

}  // namespace quorbit::palette
