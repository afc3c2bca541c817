#pragma once
// Number and flag field kinds.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "core/stores/field.hpp"
#include "core/stores/field_reading.hpp"

namespace quorbit::stores {

// Integers (counts, cents, order). Out of range (also of the member's own
// type) or not a whole number: the fallback (default unless set), or invalid
// when declared strict or required.
template <class T, class I = std::int64_t>
class IntegerField : public FieldImpl<T> {
 public:
  IntegerField(std::string name, I T::*member) : FieldImpl<T>(std::move(name)), member_(member) {}
  IntegerField& defaultValue(I value) {
    default_ = value;
    return *this;
  }
  IntegerField& fallback(I value) {
    fallback_ = value;
    return *this;
  }
  IntegerField& min(std::int64_t value) {
    min_ = std::max(value, detail::lowestOf<I>());
    return *this;
  }
  IntegerField& max(std::int64_t value) {
    max_ = std::min(value, detail::highestOf<I>());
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
    if (!detail::readInteger(v, n) || n < min_ || n > max_) return invalid(r, p);
    r.*member_ = static_cast<I>(n);
    return true;
  }
  bool missing(T& r, Problem& p) const override {
    if (required_) return this->fail(p, invalidMessage_);
    r.*member_ = default_;
    return true;
  }
  bool normalize(T& r, Problem& p) const override {
    const auto n = static_cast<std::int64_t>(r.*member_);
    return (n < min_ || n > max_) ? invalid(r, p) : true;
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
  std::int64_t min_ = detail::lowestOf<I>(), max_ = detail::highestOf<I>();
  bool strict_ = false, required_ = false;
  std::string invalidMessage_;
};

// Optional integer: absent, null or invalid reads as none.
template <class T>
class OptionalIntegerField : public FieldImpl<T> {
 public:
  OptionalIntegerField(std::string name, std::optional<std::int64_t> T::*member)
      : FieldImpl<T>(std::move(name)), member_(member) {}
  OptionalIntegerField& min(std::int64_t value) {
    min_ = value;
    return *this;
  }
  OptionalIntegerField& max(std::int64_t value) {
    max_ = value;
    return *this;
  }
  // Writes nothing at all when there is no value (records whose stored form
  // leaves the key out).
  OptionalIntegerField& omitWhenNone() {
    omit_ = true;
    return *this;
  }

  bool read(simdjson::ondemand::value& v, T& r, Problem& p) const override {
    std::int64_t n = 0;
    if (detail::readInteger(v, n))
      r.*member_ = n;
    else if (p.strict && !detail::isNull(v))
      return this->fail(p, "Enter a valid " + this->label() + ".");
    else
      r.*member_ = std::nullopt;
    return true;
  }
  bool missing(T& r, Problem&) const override {
    r.*member_ = std::nullopt;
    return true;
  }
  bool normalize(T& r, Problem& p) const override {
    auto& value = r.*member_;
    if (value && (*value < min_ || *value > max_)) {
      if (p.strict) return this->fail(p, "Enter a valid " + this->label() + ".");
      value = std::nullopt;
    }
    return true;
  }
  bool omitted(const T& r) const override { return omit_ && !(r.*member_); }
  void writeValue(const T& r, JsonWriter& out) const override {
    if (const auto& value = r.*member_)
      out.integer(*value);
    else
      out.null();
  }
  Cell cell(const T& r) const override {
    if (const auto& value = r.*member_) return *value;
    return {};
  }
  ColumnKind kind() const override { return ColumnKind::Integer; }

 private:
  std::optional<std::int64_t> T::*member_;
  std::int64_t min_ = -texts::kMaxSafeInteger, max_ = texts::kMaxSafeInteger;
  bool omit_ = false;
};

template <class T>
class NumberField : public FieldImpl<T> {
 public:
  NumberField(std::string name, double T::*member) : FieldImpl<T>(std::move(name)), member_(member) {}
  NumberField& defaultValue(double value) {
    default_ = value;
    return *this;
  }
  NumberField& min(double value) {
    min_ = value;
    return *this;
  }
  NumberField& max(double value) {
    max_ = value;
    return *this;
  }

  bool read(simdjson::ondemand::value& v, T& r, Problem& p) const override {
    double d = 0;
    if (detail::readDouble(v, d))
      r.*member_ = d;
    else if (p.strict && !detail::isNull(v))
      return this->fail(p, "Enter a valid " + this->label() + ".");
    else
      r.*member_ = default_;
    return true;
  }
  bool missing(T& r, Problem&) const override {
    r.*member_ = default_;
    return true;
  }
  bool normalize(T& r, Problem& p) const override {
    const double d = r.*member_;
    if (!std::isfinite(d) || d < min_ || d > max_) {
      if (p.strict) return this->fail(p, "Enter a valid " + this->label() + ".");
      r.*member_ = default_;
    }
    return true;
  }
  void writeValue(const T& r, JsonWriter& out) const override { out.number(r.*member_); }
  Cell cell(const T& r) const override { return r.*member_; }
  ColumnKind kind() const override { return ColumnKind::Real; }

 private:
  double T::*member_;
  double default_ = 0, min_ = -INFINITY, max_ = INFINITY;
};

// Optional number (a rate that may be "other"): absent or null reads as
// none; out of range or not finite is none, or refused for outside input.
template <class T>
class OptionalNumberField : public FieldImpl<T> {
 public:
  OptionalNumberField(std::string name, std::optional<double> T::*member)
      : FieldImpl<T>(std::move(name)), member_(member) {}
  OptionalNumberField& min(double value) {
    min_ = value;
    return *this;
  }
  OptionalNumberField& max(double value) {
    max_ = value;
    return *this;
  }

  bool read(simdjson::ondemand::value& v, T& r, Problem& p) const override {
    double d = 0;
    if (detail::readDouble(v, d))
      r.*member_ = d;
    else if (p.strict && !detail::isNull(v))
      return this->fail(p, "Enter a valid " + this->label() + ".");
    else
      r.*member_ = std::nullopt;
    return true;
  }
  bool missing(T& r, Problem&) const override {
    r.*member_ = std::nullopt;
    return true;
  }
  bool normalize(T& r, Problem& p) const override {
    auto& value = r.*member_;
    if (value && (!std::isfinite(*value) || *value < min_ || *value > max_)) {
      if (p.strict) return this->fail(p, "Enter a valid " + this->label() + ".");
      value = std::nullopt;
    }
    return true;
  }
  void writeValue(const T& r, JsonWriter& out) const override {
    if (const auto& value = r.*member_)
      out.number(*value);
    else
      out.null();
  }
  Cell cell(const T& r) const override {
    if (const auto& value = r.*member_) return *value;
    return {};
  }
  ColumnKind kind() const override { return ColumnKind::Real; }

 private:
  std::optional<double> T::*member_;
  double min_ = -INFINITY, max_ = INFINITY;
};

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
  bool normalize(T&, Problem&) const override { return true; }
  void writeValue(const T& r, JsonWriter& out) const override { out.boolean(r.*member_); }
  Cell cell(const T& r) const override { return std::int64_t{r.*member_ ? 1 : 0}; }
  ColumnKind kind() const override { return ColumnKind::Boolean; }

 private:
  bool T::*member_;
  bool default_ = false;
};

}  // namespace quorbit::stores
