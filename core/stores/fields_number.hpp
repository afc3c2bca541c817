#pragma once
// Number and flag field kinds.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "core/stores/field.hpp"
#include "core/stores/field_reading.hpp"

namespace quorbit::stores {
namespace detail {

inline bool readNumber(simdjson::ondemand::value& v, std::int64_t& out) { return readInteger(v, out); }
inline bool readNumber(simdjson::ondemand::value& v, double& out) { return readDouble(v, out); }

template <class V>
struct NumberOf {
  using type = V;
};
template <class N>
struct NumberOf<std::optional<N>> {
  using type = N;
};

}  // namespace detail

// The .min/.max of every numeric field kind, kept within what the member can
// hold (an integer member's own type bounds it). Self: the field, so the
// declaration's calls chain.
template <class Self, class N>
class NumberRange {
 public:
  Self& min(N value) {
    min_ = std::max(value, lowest_);
    return static_cast<Self&>(*this);
  }
  Self& max(N value) {
    max_ = std::min(value, highest_);
    return static_cast<Self&>(*this);
  }

 protected:
  // `lowest`, `highest`: what the member holds; `min`, `max`: the range
  // until the declaration narrows it.
  NumberRange(N lowest, N highest, N min, N max) : lowest_(lowest), highest_(highest), min_(min), max_(max) {}
  // Within the range (never NaN or an infinity for a real number).
  bool inRange(N value) const {
    if constexpr (std::is_floating_point_v<N>)
      if (!std::isfinite(value)) return false;
    return value >= min_ && value <= max_;
  }

 private:
  N lowest_, highest_, min_, max_;
};

// Integers (counts, cents, order). Out of range (also of the member's own
// type) or not a whole number: the fallback (default unless set), or invalid
// when declared strict or required.
template <class T, class I = std::int64_t>
class IntegerField : public FieldImpl<T>, public NumberRange<IntegerField<T, I>, std::int64_t> {
  using Range = NumberRange<IntegerField<T, I>, std::int64_t>;

 public:
  IntegerField(std::string name, I T::*member)
      : FieldImpl<T>(std::move(name)),
        Range(detail::lowestOf<I>(), detail::highestOf<I>(), detail::lowestOf<I>(), detail::highestOf<I>()),
        member_(member) {}
  IntegerField& defaultValue(I value) {
    default_ = value;
    return *this;
  }
  IntegerField& fallback(I value) {
    fallback_ = value;
    return *this;
  }
  // An invalid value makes the record invalid.
  IntegerField& strict(std::string message = {}) {
    strict_ = true;
    invalidMessage_ = message.empty() ? "Enter a valid " + this->label() + "." : std::move(message);
    return *this;
  }
  // Strict, and a missing value too makes the record invalid.
  IntegerField& required(std::string message = {}) {
    required_ = true;
    return strict(std::move(message));
  }

  bool read(simdjson::ondemand::value& v, T& r, Problem& p) const override {
    std::int64_t n = 0;
    if (detail::isNull(v)) return missing(r, p);
    if (!detail::readInteger(v, n) || !this->inRange(n)) return invalid(r, p);
    r.*member_ = static_cast<I>(n);
    return true;
  }
  bool missing(T& r, Problem& p) const override {
    if (required_) return this->fail(p, invalidMessage_);
    r.*member_ = default_;
    return true;
  }
  bool normalize(T& r, Problem& p) const override {
    return this->inRange(static_cast<std::int64_t>(r.*member_)) ? true : invalid(r, p);
  }
  void writeValue(const T& r, JsonWriter& out) const override { out.integer(static_cast<std::int64_t>(r.*member_)); }
  Cell cell(const T& r) const override { return static_cast<std::int64_t>(r.*member_); }
  ColumnKind kind() const override { return ColumnKind::Integer; }

 private:
  bool invalid(T& r, Problem& p) const {
    if (strict_ || p.strict)
      return this->fail(p, invalidMessage_.empty() ? "Enter a valid " + this->label() + "." : invalidMessage_);
    r.*member_ = fallback_ ? *fallback_ : default_;
    return true;
  }
  I T::*member_;
  I default_{};
  std::optional<I> fallback_;
  bool strict_ = false, required_ = false;
  std::string invalidMessage_;
};

// The lenient numeric kinds: a real number (V double), or an optional real
// or integer (a rate that may be "other"). What is not a number, or is out
// of range, reads as none (the default, or no value), and is refused for
// outside input.
template <class T, class V>
class LenientNumberField : public FieldImpl<T>,
                           public NumberRange<LenientNumberField<T, V>, typename detail::NumberOf<V>::type> {
  using N = typename detail::NumberOf<V>::type;
  using Range = NumberRange<LenientNumberField<T, V>, N>;
  static constexpr bool kOptional = !std::is_same_v<V, N>;
  // The range until narrowed: every finite real, or every integer a JSON number holds exactly.
  static constexpr N limit() {
    if constexpr (std::is_floating_point_v<N>)
      return INFINITY;
    else
      return texts::kMaxSafeInteger;
  }

 public:
  LenientNumberField(std::string name, V T::*member)
      : FieldImpl<T>(std::move(name)),
        Range(std::numeric_limits<N>::lowest(), std::numeric_limits<N>::max(), -limit(), limit()),
        member_(member) {}
  LenientNumberField& defaultValue(N value) requires(!kOptional) {
    none_ = value;
    return *this;
  }
  // Writes nothing at all when there is no value (records whose stored form
  // leaves the key out).
  LenientNumberField& omitWhenNone() requires kOptional {
    omit_ = true;
    return *this;
  }

  bool read(simdjson::ondemand::value& v, T& r, Problem& p) const override {
    N n{};
    if (detail::readNumber(v, n))
      r.*member_ = n;
    else if (p.strict && !detail::isNull(v))
      return this->fail(p, "Enter a valid " + this->label() + ".");
    else
      r.*member_ = none_;
    return true;
  }
  bool missing(T& r, Problem&) const override {
    r.*member_ = none_;
    return true;
  }
  bool normalize(T& r, Problem& p) const override {
    const N* value = number(r);
    if (value && !this->inRange(*value)) {
      if (p.strict) return this->fail(p, "Enter a valid " + this->label() + ".");
      r.*member_ = none_;
    }
    return true;
  }
  bool omitted(const T& r) const override { return omit_ && !number(r); }
  void writeValue(const T& r, JsonWriter& out) const override {
    if (const N* value = number(r)) {
      if constexpr (std::is_floating_point_v<N>)
        out.number(*value);
      else
        out.integer(*value);
    } else {
      out.null();
    }
  }
  Cell cell(const T& r) const override {
    if (const N* value = number(r)) return *value;
    return {};
  }
  ColumnKind kind() const override { return std::is_floating_point_v<N> ? ColumnKind::Real : ColumnKind::Integer; }

 private:
  const N* number(const T& r) const {
    const V& value = r.*member_;
    if constexpr (kOptional)
      return value ? &*value : nullptr;
    else
      return &value;
  }
  V T::*member_;
  V none_{};
  bool omit_ = false;
};

template <class T>
using NumberField = LenientNumberField<T, double>;
template <class T>
using OptionalNumberField = LenientNumberField<T, std::optional<double>>;
template <class T>
using OptionalIntegerField = LenientNumberField<T, std::optional<std::int64_t>>;

// A flag that accepts only JSON true and false; anything else, such as 1 or "true", reads as the
// default.
template <class T>
class BooleanField : public FieldImpl<T> {
 public:
  BooleanField(std::string name, bool T::*member) : FieldImpl<T>(std::move(name)), member_(member) {}
  BooleanField& defaultValue(bool value) {
    default_ = value;
    return *this;
  }

  bool read(simdjson::ondemand::value& v, T& r, Problem&) const override {
    bool b = false;
    r.*member_ = v.get_bool().get(b) ? default_ : b;
    return true;
  }
  bool missing(T& r, Problem&) const override {
    r.*member_ = default_;
    return true;
  }
  // Both states of a bool are valid, so there is nothing to check or replace.
  bool normalize(T&, Problem&) const override { return true; }
  void writeValue(const T& r, JsonWriter& out) const override { out.boolean(r.*member_); }
  // Cell has no boolean alternative, so the flag travels as the integer 1 or 0, and kind() tells
  // the exporter that the column is a flag.
  Cell cell(const T& r) const override { return std::int64_t{r.*member_ ? 1 : 0}; }
  ColumnKind kind() const override { return ColumnKind::Boolean; }

 private:
  bool T::*member_;
  bool default_ = false;
};

}  // namespace quorbit::stores
