/*
 * Turns a JSON array into a vector member of a record and back, for plain values and for nested
 * records. Builder calls only store settings and return the field, so they chain in the
 * declaration; the const methods then work on the record passed in. For plain values, read tests
 * just the item type, and the declared check, trimming, sorting and rule wait for normalize, so a
 * list is not final after read alone. For nested records, both steps hand each item to its schema.
 * A bad plain value is dropped or refused by p.strict, a bad nested record by dropInvalid_.
 */
#pragma once
// List field kinds: lists of texts or whole numbers with a check per item
// and optional sorting and de-duplication, and lists of nested records.
//   textList("completions", &Habit::completions).each(texts::isIsoDate).sorted().unique()
//   integerList("weekdays", &Rule::weekdays).range(1, 7).sorted().unique()
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/stores/field.hpp"
#include "core/stores/field_reading.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::stores {

// Declaring the name is enough here: the field keeps a pointer, and its calls depend on S, so the
// full Schema is needed only once they are instantiated.
template <class S>
class Schema;

// Items that are not of the item type or fail the item check are dropped
// (refused in outside input that is merged); then the list is normalised.
template <class T, class V>
class ValueListField : public FieldImpl<T> {
 public:
  ValueListField(std::string name, std::vector<V> T::*member) : FieldImpl<T>(std::move(name)), member_(member) {}
  // There is one check per field, so a later each() or range() replaces the earlier one instead of
  // adding to it.
  ValueListField& each(std::function<bool(const V&)> check) {
    check_ = std::move(check);
    return *this;
  }
  // Whole numbers from min to max (integer lists).
  ValueListField& range(std::int64_t min, std::int64_t max) {
    return each(
        [min, max](const V& v) { return static_cast<std::int64_t>(v) >= min && static_cast<std::int64_t>(v) <= max; });
  }
  // Texts trimmed, and empty ones dropped.
  ValueListField& trimEach() {
    trim_ = true;
    return *this;
  }
  ValueListField& sorted() {
    sorted_ = true;
    return *this;
  }
  ValueListField& unique() {
    unique_ = true;
    return *this;
  }
  // Any further rule over the whole list (tags: texts::normalizeTags).
  ValueListField& normalizeWith(std::vector<V> (*rule)(const std::vector<V>&)) {
    rule_ = rule;
    return *this;
  }

  bool read(simdjson::ondemand::value& v, T& r, Problem& p) const override {
    auto& list = r.*member_;
    list.clear();
    simdjson::ondemand::array array;
    // Null gives an empty list even when strict; another value that is not an array does so only
    // when not strict.
    if (v.get_array().get(array)) return detail::isNull(v) || !p.strict || this->fail(p, invalidMessage());
    for (auto element : array) {
      simdjson::ondemand::value item;
      V value{};
      if (!std::move(element).get(item) && readItem(item, value))
        list.push_back(std::move(value));
      else if (p.strict)
        return this->fail(p, invalidMessage());
    }
    return true;
  }
  bool missing(T& r, Problem&) const override {
    (r.*member_).clear();
    return true;
  }
  bool normalize(T& r, Problem& p) const override {
    auto& list = r.*member_;
    std::vector<V> out;
    out.reserve(list.size());
    for (auto& item : list) {
      if constexpr (std::is_same_v<V, std::string>) {
        // Trimming comes before the check, so " a " is checked as "a", and a blank item is skipped
        // even when strict instead of being refused.
        if (trim_) {
          texts::trimInPlace(item);
          if (item.empty()) continue;
        }
      }
      if (check_ && !check_(item)) {
        if (p.strict) return this->fail(p, invalidMessage());
        continue;
      }
      out.push_back(std::move(item));
    }
    if (sorted_) std::sort(out.begin(), out.end());
    if (unique_) {
      // std::unique removes only neighbouring repeats, which is enough after sorting. Unsorted
      // lists need the search in firstOfEach.
      if (sorted_)
        out.erase(std::unique(out.begin(), out.end()), out.end());
      else
        out = firstOfEach(std::move(out));
    }
    // Runs last, so the order and repeats the rule returns are what the record keeps; nothing
    // sorts them again.
    if (rule_) out = rule_(out);
    list = std::move(out);
    return true;
  }
  void writeValue(const T& r, JsonWriter& out) const override {
    out.beginArray();
    for (const auto& item : r.*member_) writeItem(item, out);
    out.endArray();
  }

 private:
  std::string invalidMessage() const { return "Enter a valid " + this->label() + "."; }
  static bool readItem(simdjson::ondemand::value& item, V& out) {
    if constexpr (std::is_same_v<V, std::string>) {
      return detail::readString(item, out);
    } else if constexpr (std::is_floating_point_v<V>) {
      return detail::readDouble(item, out);
    } else {
      std::int64_t n = 0;
      // The range is tested before the cast, which would otherwise wrap: for an 8-bit signed V,
      // 300 is turned away here and not stored as 44.
      if (!detail::readInteger(item, n) || n < detail::lowestOf<V>() || n > detail::highestOf<V>()) return false;
      out = static_cast<V>(n);
      return true;
    }
  }
  // Keeps the first of equal items in their original order: 3, 1, 3 becomes 3, 1. Each item is
  // searched for among those kept, so the time grows with the square of the length.
  static std::vector<V> firstOfEach(std::vector<V> items) {
    std::vector<V> out;
    for (auto& item : items)
      if (std::find(out.begin(), out.end(), item) == out.end()) out.push_back(std::move(item));
    return out;
  }
  static void writeItem(const V& item, JsonWriter& out) {
    if constexpr (std::is_same_v<V, std::string>)
      out.string(item);
    else if constexpr (std::is_floating_point_v<V>)
      out.number(item);
    else
      out.integer(static_cast<std::int64_t>(item));
  }

  std::vector<V> T::*member_;
  std::function<bool(const V&)> check_;
  std::vector<V> (*rule_)(const std::vector<V>&) = nullptr;
  bool trim_ = false, sorted_ = false, unique_ = false;
};

// A list of nested records with their own schema (checklist items, invoice
// lines). An invalid item makes the record invalid, or is dropped with dropInvalid().
template <class T, class S>
class ObjectListField : public FieldImpl<T> {
 public:
  ObjectListField(std::string name, std::vector<S> T::*member, const Schema<S>& schema)
      : FieldImpl<T>(std::move(name)), member_(member), schema_(&schema) {}
  ObjectListField& dropInvalid() {
    dropInvalid_ = true;
    return *this;
  }

  bool read(simdjson::ondemand::value& v, T& r, Problem& p) const override {
    auto& list = r.*member_;
    list.clear();
    simdjson::ondemand::array array;
    if (v.get_array().get(array)) return true;
    for (auto element : array) {
      simdjson::ondemand::value item;
      S sub{};
      if (!std::move(element).get(item) && schema_->readObject(item, sub, p))
        list.push_back(std::move(sub));
      else if (!dropInvalid_)
        return false;
    }
    return true;
  }
  bool missing(T& r, Problem&) const override {
    (r.*member_).clear();
    return true;
  }
  bool normalize(T& r, Problem& p) const override {
    auto& list = r.*member_;
    // The index moves on only past a kept item. After erasing item 1 of three, the former item 2
    // sits at 1 and is tested next.
    for (std::size_t i = 0; i < list.size();) {
      if (schema_->normalize(list[i], p))
        ++i;
      else if (dropInvalid_)
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      else
        return false;
    }
    return true;
  }
  void writeValue(const T& r, JsonWriter& out) const override {
    out.beginArray();
    for (const auto& item : r.*member_) writeItem(item, out);
    out.endArray();
  }

 private:
  void writeItem(const S& item, JsonWriter& out) const { schema_->write(item, out); }
  std::vector<S> T::*member_;
  // Not owned: the schema given to the constructor must outlive this field and its copies.
  const Schema<S>* schema_;
  bool dropInvalid_ = false;
};

}  // namespace quorbit::stores
