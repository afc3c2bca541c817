#pragma once
// A long list answered a page at a time. Every record of the list is still
// counted (and summed by its view), but only the first `limit` are drawn, so
// the answer and the screen stay small however many years the list holds.
// The screen shows "Show more" while shown < total and asks again with a
// larger limit.
//   views::Paging page(limit);
//   for (const auto& r : records) if (page.take()) rows.push_back(rowOf(r));
//   page.addTo(answer);
#include <algorithm>
#include <cstddef>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/views/shape.hpp"

namespace quorbit::views {

// Rows a paged view sends when its screen names no limit: one screenful.
inline constexpr std::size_t kPageRows = 50;

class Paging {
 public:
  explicit Paging(std::size_t limit) : limit_(limit) {}

  // Counts one more record of the list; true while it is still on the page.
  bool take() { return total_++ < limit_; }
  // Counts records that follow past the page without looking at them.
  void skip(std::size_t records) { total_ += records; }
  std::size_t shown() const { return std::min(total_, limit_); }
  std::size_t total() const { return total_; }

  // {shown, total} into the page's answer.
  void addTo(nlohmann::json& page) const {
    page["shown"] = shown();
    page["total"] = total_;
  }

 private:
  std::size_t limit_;
  std::size_t total_ = 0;
};

// The fields Paging::addTo writes, for the page's declared shape:
//   object({{"rows", listOf(row)}}).with(pagingFields())
inline std::vector<Field> pagingFields() { return {{"shown", integer()}, {"total", integer()}}; }

}  // namespace quorbit::views
