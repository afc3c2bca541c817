/*
 * Lets callers walk and index a vector of unique_ptr as plain const T&, hiding the owning pointers
 * behind a second dereference. The view borrows the vector through a pointer, so it must not
 * outlive it, and later changes to the vector show through at once. Its iterators wrap the
 * vector's own and become invalid with them, while a record's address stays good for as long as
 * its unique_ptr lives.
 */
#pragma once
// A read-only view of a store's records in its sort order. The records live
// on the heap, each once, so sorting, inserting and indexing move pointers,
// never whole records.
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace quorbit::stores {

template <class T>
class ItemsView {
  using Slots = std::vector<std::unique_ptr<T>>;

 public:
  class iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;
    iterator() = default;
    explicit iterator(typename Slots::const_iterator at) : at_(at) {}
    // The first * reaches the unique_ptr, the second the record, so a slot must not be null.
    reference operator*() const { return **at_; }
    pointer operator->() const { return at_->get(); }
    reference operator[](difference_type n) const { return *at_[n]; }
    iterator& operator++() {
      ++at_;
      return *this;
    }
    iterator operator++(int) {
      auto copy = *this;
      ++at_;
      return copy;
    }
    iterator& operator--() {
      --at_;
      return *this;
    }
    iterator& operator+=(difference_type n) {
      at_ += n;
      return *this;
    }
    iterator operator+(difference_type n) const { return iterator(at_ + n); }
    iterator operator-(difference_type n) const { return iterator(at_ - n); }
    difference_type operator-(const iterator& other) const { return at_ - other.at_; }
    bool operator==(const iterator& other) const { return at_ == other.at_; }
    auto operator<=>(const iterator& other) const { return at_ <=> other.at_; }

   private:
    typename Slots::const_iterator at_;
  };

  explicit ItemsView(const Slots& slots) : slots_(&slots) {}
  iterator begin() const { return iterator(slots_->begin()); }
  iterator end() const { return iterator(slots_->end()); }
  std::size_t size() const { return slots_->size(); }
  bool empty() const { return slots_->empty(); }
  // No bounds check: i must be below size(), and front() and back() need a non-empty view.
  const T& operator[](std::size_t i) const { return *(*slots_)[i]; }
  const T& front() const { return *slots_->front(); }
  const T& back() const { return *slots_->back(); }
  // The records' addresses in order, for rules that take a list of them.
  std::vector<const T*> pointers() const {
    std::vector<const T*> out;
    out.reserve(size());
    for (const auto& slot : *slots_) out.push_back(slot.get());
    return out;
  }
  // Copies whole records, so the result outlives later changes to the store, unlike pointers(),
  // whose addresses dangle once a record is destroyed.
  std::vector<T> copy() const {
    std::vector<T> out;
    out.reserve(size());
    for (const auto& slot : *slots_) out.push_back(*slot);
    return out;
  }

 private:
  const Slots* slots_;
};

}  // namespace quorbit::stores
