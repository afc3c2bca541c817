#pragma once
// A table's sort order, declared as a list of parts:
//   SortOrder<Deadline>{falseFirst(&Deadline::done), asc(&Deadline::date), collated(&Deadline::title)}
// Dates, ids and ISO timestamps compare as plain text; names and titles with
// collated() use the locale's collation. Equal records keep no particular order.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/parallel_for.hpp"
#include "core/stores/collation.hpp"

namespace quorbit::stores {

enum class Missing { First, Last };

template <class T>
struct SortPart {
  std::function<int(const T&, const T&)> compare;          // plain parts
  std::function<std::string_view(const T&)> collatedText;  // collated parts
  bool descending = false;
};

namespace detail {
template <class V>
int threeWay(const V& a, const V& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}
template <class V>
int threeWay(const std::optional<V>& a, const std::optional<V>& b, Missing missing) {
  if (a && b) return threeWay(*a, *b);
  if (!a && !b) return 0;
  return (!a) == (missing == Missing::First) ? -1 : 1;
}
}  // namespace detail

template <class T, class V>
SortPart<T> asc(V T::*member) {
  return {[member](const T& a, const T& b) { return detail::threeWay(a.*member, b.*member); }, {}, false};
}
template <class T, class V>
SortPart<T> desc(V T::*member) {
  auto part = asc(member);
  part.descending = true;
  return part;
}
// Optional values: where the missing ones go, whatever the direction.
template <class T, class V>
SortPart<T> asc(std::optional<V> T::*member, Missing missing) {
  return {
      [member, missing](const T& a, const T& b) { return detail::threeWay(a.*member, b.*member, missing); }, {}, false};
}
template <class T, class V>
SortPart<T> desc(std::optional<V> T::*member, Missing missing) {
  const Missing flipped = missing == Missing::First ? Missing::Last : Missing::First;
  auto part = asc(member, flipped);
  part.descending = true;
  return part;
}
// "not done before done"
template <class T>
SortPart<T> falseFirst(bool T::*member) {
  return asc(member);
}
// "favourites first", "pinned first"
template <class T>
SortPart<T> trueFirst(bool T::*member) {
  return desc(member);
}
template <class T>
SortPart<T> collated(std::string T::*member, bool descending = false) {
  return {{}, [member](const T& r) { return std::string_view(r.*member); }, descending};
}
// Anything else: a three-way comparison of two records.
template <class T>
SortPart<T> by(std::function<int(const T&, const T&)> compare) {
  return {std::move(compare), {}, false};
}

template <class T>
class SortOrder {
 public:
  SortOrder() = default;  // no order (a single-record table)
  SortOrder(std::initializer_list<SortPart<T>> parts) : parts_(parts) {}
  bool empty() const { return parts_.empty(); }

  int compare(const T& a, const T& b) const {
    for (const auto& part : parts_) {
      int c = part.compare ? part.compare(a, b) : collate(part.collatedText(a), part.collatedText(b));
      if (c != 0) return part.descending ? -c : c;
    }
    return 0;
  }
  bool less(const T& a, const T& b) const { return compare(a, b) < 0; }

  // Sorts a whole list. A collated part makes its collation key only for
  // records that reach it (a tie in every earlier part), once per record.
  void sort(std::vector<T>& items) const {
    const auto order = positions(items.size(), [&](std::size_t i) -> const T& { return items[i]; });
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (std::size_t i : order) sorted.push_back(std::move(items[i]));
    items = std::move(sorted);
  }
  void sort(std::vector<std::unique_ptr<T>>& items) const {
    const auto order = positions(items.size(), [&](std::size_t i) -> const T& { return *items[i]; });
    std::vector<std::unique_ptr<T>> sorted;
    sorted.reserve(items.size());
    for (std::size_t i : order) sorted.push_back(std::move(items[i]));
    items = std::move(sorted);
  }

  // Inserts into an already sorted list at its place (after equal records).
  void insert(std::vector<T>& items, T item) const {
    auto at = parts_.empty() ? items.end()
                             : std::upper_bound(items.begin(), items.end(), item,
                                                [this](const T& a, const T& b) { return less(a, b); });
    items.insert(at, std::move(item));
  }
  void insert(std::vector<std::unique_ptr<T>>& items, std::unique_ptr<T> item) const {
    auto at = parts_.empty() ? items.end()
                             : std::upper_bound(items.begin(), items.end(), item,
                                                [this](const auto& a, const auto& b) { return less(*a, *b); });
    items.insert(at, std::move(item));
  }

 private:
  template <class At>
  std::vector<std::size_t> positions(std::size_t n, At at) const {
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    if (parts_.empty() || n < 2) return order;
    std::vector<std::vector<std::string>> keys(parts_.size());
    std::vector<std::vector<char>> made(parts_.size());
    for (std::size_t p = 0; p < parts_.size(); ++p)
      if (parts_[p].collatedText) {
        keys[p].resize(n);
        made[p].resize(n, 0);
      }
    // A collated first part needs every record's key: make them all at
    // once on every core (the collator's const calls are thread-safe).
    if (parts_.front().collatedText) {
      db::parallelFor(n, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) keys[0][i] = collationKey(parts_.front().collatedText(at(i)));
      });
      std::fill(made[0].begin(), made[0].end(), 1);
    }
    const auto key = [&](std::size_t p, std::size_t i) -> const std::string& {
      if (!made[p][i]) {
        keys[p][i] = collationKey(parts_[p].collatedText(at(i)));
        made[p][i] = 1;
      }
      return keys[p][i];
    };
    // Sort positions, then move each record once.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      for (std::size_t p = 0; p < parts_.size(); ++p) {
        const auto& part = parts_[p];
        int c = 0;
        if (part.compare) {
          c = part.compare(at(a), at(b));
        } else {
          const std::string_view x = part.collatedText(at(a)), y = part.collatedText(at(b));
          if (x != y) c = key(p, a).compare(key(p, b));
        }
        if (c != 0) return (part.descending ? -c : c) < 0;
      }
      return false;
    });
    return order;
  }

  std::vector<SortPart<T>> parts_;
};

}  // namespace quorbit::stores
