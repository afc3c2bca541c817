#pragma once
// The field kinds a record declaration is made of. Each builder binds a JSON
// name to a member and carries its rules:
//   text("title", &Note::title).trim().required("Enter a title.").maxLength(200)
//   oneOf("kind", &Note::kind, {"plain", "list"})       // invalid -> first value
//   integer("order", &Note::order).min(0)
// Missing values take the default; invalid ones the fallback (the default
// unless set otherwise), and a field with no sensible fallback (required,
// or declared strict) makes the record invalid.
#include <simdjson.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/stores/field.hpp"
#include "core/stores/text.hpp"

namespace quorbit::stores {

template <class S>
class Schema;

namespace detail {

using simdjson::ondemand::json_type;

inline bool isNull(simdjson::ondemand::value& v) {
  json_type type;
  return !v.type().get(type) && type == json_type::null;
}
inline bool readString(simdjson::ondemand::value& v, std::string& out) {
  std::string_view view;
  if (v.get_string().get(view)) return false;
  out.assign(view);
  return true;
}
inline bool readDouble(simdjson::ondemand::value& v, double& out) {
  json_type type;
  if (v.type().get(type) || type != json_type::number) return false;
  return !v.get_double().get(out) && std::isfinite(out);
}
// JSON numbers are the web's doubles: an integer is a double without a
// fraction inside the exactly representable range.
inline bool readInteger(simdjson::ondemand::value& v, std::int64_t& out) {
  double d = 0;
  if (!readDouble(v, d) || d != std::floor(d) || std::fabs(d) > 9007199254740992.0) return false;
  out = static_cast<std::int64_t>(d);
  return true;
}

using TextCheck = bool (*)(std::string_view);

}  // namespace detail

// ---- texts ----

template <class T>
class TextField : public FieldImpl<T> {
 public:
  TextField(std::string name, std::string T::*member) : FieldImpl<T>(std::move(name)), member_(member) {}
  TextField& trim() { trim_ = true; return *this; }
  TextField& required(std::string message = {}) {
    required_ = true;
    requiredMessage_ = message.empty() ? "Fill in " + this->name() + "." : std::move(message);
    return *this;
  }
  TextField& maxLength(std::size_t chars, std::string message = {}) {
    maxLength_ = chars;
    tooLongMessage_ = message.empty() ? "Keep " + this->name() + " to " + std::to_string(chars) + " characters." : std::move(message);
    return *this;
  }
  TextField& defaultValue(std::string value) { default_ = std::move(value); return *this; }
  // A value that breaks the format becomes this (otherwise the default, or
  // the record is invalid when the field is required).
  TextField& fallback(std::string value) { fallback_ = std::move(value); return *this; }
  TextField& format(detail::TextCheck check, std::string message = {}) {
    check_ = check;
    invalidMessage_ = message.empty() ? "Enter a valid " + this->name() + "." : std::move(message);
    return *this;
  }
  TextField& date(std::string message = {}) { return format(isIsoDate, std::move(message)); }
  TextField& time(std::string message = {}) { return format(isTimeOfDay, std::move(message)); }
  TextField& timestamp(std::string message = {}) { return format(isIsoTimestamp, std::move(message)); }

  bool read(simdjson::ondemand::value& v, T& r, Problem& p) const override {
    if (detail::isNull(v)) return missing(r, p);
    if (!detail::readString(v, r.*member_)) return invalid(r, p);
    return true;
  }
  bool missing(T& r, Problem&) const override {
    r.*member_ = default_;
    return true;
  }
  bool normalize(T& r, Problem& p) const override {
    std::string& value = r.*member_;
    if (trim_) value = stores::trim(value);
    if (value.empty()) {
      if (required_) return this->fail(p, requiredMessage_);
      return true;
    }
    if (check_ && !check_(value)) {
      if (fallback_) value = *fallback_;
      else if (required_) return this->fail(p, invalidMessage_);
      else value = default_;
    }
    if (maxLength_ && charCount(value) > maxLength_) return this->fail(p, tooLongMessage_);
    return true;
  }
  void write(const T& r, JsonWriter& out) const override {
    out.key(this->name());
    out.string(r.*member_);
  }
  Cell cell(const T& r) const override { return r.*member_; }
  ColumnKind kind() const override { return ColumnKind::Text; }

 private:
  bool invalid(T& r, Problem& p) const {
    if (fallback_) r.*member_ = *fallback_;
    else if (required_) return this->fail(p, invalidMessage_.empty() ? requiredMessage_ : invalidMessage_);
    else r.*member_ = default_;
    return true;
  }
  std::string T::*member_;
  bool trim_ = false, required_ = false;
  std::size_t maxLength_ = 0;
  std::string default_, requiredMessage_, tooLongMessage_, invalidMessage_;
  std::optional<std::string> fallback_;
  detail::TextCheck check_ = nullptr;
};

// Absent, null, empty (after trimming) and badly formatted all read as none.
template <class T>
class OptionalTextField : public FieldImpl<T> {
 public:
  OptionalTextField(std::string name, std::optional<std::string> T::*member)
      : FieldImpl<T>(std::move(name)), member_(member) {}
  OptionalTextField& trim() { trim_ = true; return *this; }
  OptionalTextField& maxLength(std::size_t chars, std::string message = {}) {
    maxLength_ = chars;
    tooLongMessage_ = message.empty() ? "Keep " + this->name() + " to " + std::to_string(chars) + " characters." : std::move(message);
    return *this;
  }
  OptionalTextField& format(detail::TextCheck check) { check_ = check; return *this; }
  OptionalTextField& date() { return format(isIsoDate); }
  OptionalTextField& time() { return format(isTimeOfDay); }
  OptionalTextField& timestamp() { return format(isIsoTimestamp); }

  bool read(simdjson::ondemand::value& v, T& r, Problem&) const override {
    std::string text;
    if (detail::readString(v, text)) r.*member_ = std::move(text);
    else r.*member_ = std::nullopt;
    return true;
  }
  bool missing(T& r, Problem&) const override {
    r.*member_ = std::nullopt;
    return true;
  }
  bool normalize(T& r, Problem& p) const override {
    auto& value = r.*member_;
    if (!value) return true;
    if (trim_) *value = stores::trim(*value);
    if (value->empty() || (check_ && !check_(*value))) value = std::nullopt;
    else if (maxLength_ && charCount(*value) > maxLength_) return this->fail(p, tooLongMessage_);
    return true;
  }
  void write(const T& r, JsonWriter& out) const override {
    out.key(this->name());
    if (const auto& value = r.*member_) out.string(*value);
    else out.null();
  }
  Cell cell(const T& r) const override {
    if (const auto& value = r.*member_) return *value;
    return {};
  }
  ColumnKind kind() const override { return ColumnKind::Text; }

 private:
  std::optional<std::string> T::*member_;
  bool trim_ = false;
  std::size_t maxLength_ = 0;
  std::string tooLongMessage_;
  detail::TextCheck check_ = nullptr;
};

// A text limited to a fixed set; anything else becomes the fallback (the
// first value unless set).
template <class T>
class OneOfField : public FieldImpl<T> {
 public:
  OneOfField(std::string name, std::string T::*member, std::vector<std::string> values)
      : FieldImpl<T>(std::move(name)), member_(member), values_(std::move(values)), fallback_(values_.at(0)) {}
  OneOfField& fallback(std::string value) { fallback_ = std::move(value); return *this; }

  bool read(simdjson::ondemand::value& v, T& r, Problem&) const override {
    if (!detail::readString(v, r.*member_)) r.*member_ = fallback_;
    return true;
  }
  bool missing(T& r, Problem&) const override {
    r.*member_ = fallback_;
    return true;
  }
  bool normalize(T& r, Problem&) const override {
    for (const auto& allowed : values_)
      if (r.*member_ == allowed) return true;
    r.*member_ = fallback_;
    return true;
  }
  void write(const T& r, JsonWriter& out) const override {
    out.key(this->name());
    out.string(r.*member_);
  }
  Cell cell(const T& r) const override { return r.*member_; }
  ColumnKind kind() const override { return ColumnKind::Text; }

 private:
  std::string T::*member_;
  std::vector<std::string> values_;
  std::string fallback_;
};

// ---- numbers and flags ----

// Integers (counts, cents, order). Out of range or not a whole number: the
// fallback (default unless set), or invalid when declared strict.
template <class T, class I = std::int64_t>
class IntegerField : public FieldImpl<T> {
 public:
  IntegerField(std::string name, I T::*member) : FieldImpl<T>(std::move(name)), member_(member) {}
  IntegerField& defaultValue(I value) { default_ = value; return *this; }
  IntegerField& fallback(I value) { fallback_ = value; return *this; }
  IntegerField& min(I value) { min_ = value; return *this; }
  IntegerField& max(I value) { max_ = value; return *this; }
  IntegerField& strict(std::string message = {}) {
    strict_ = true;
    invalidMessage_ = message.empty() ? "Enter a valid " + this->name() + "." : std::move(message);
    return *this;
  }

  bool read(simdjson::ondemand::value& v, T& r, Problem& p) const override {
    std::int64_t n = 0;
    if (detail::isNull(v)) return missing(r, p);
    if (!detail::readInteger(v, n) || n < min_ || n > max_) return invalid(r, p);
    r.*member_ = static_cast<I>(n);
    return true;
  }
  bool missing(T& r, Problem&) const override {
    r.*member_ = default_;
    return true;
  }
  bool normalize(T& r, Problem& p) const override {
    const auto n = static_cast<std::int64_t>(r.*member_);
    return (n < min_ || n > max_) ? invalid(r, p) : true;
  }
  void write(const T& r, JsonWriter& out) const override {
    out.key(this->name());
    out.integer(static_cast<std::int64_t>(r.*member_));
  }
  Cell cell(const T& r) const override { return static_cast<std::int64_t>(r.*member_); }
  ColumnKind kind() const override { return ColumnKind::Integer; }

 private:
  bool invalid(T& r, Problem& p) const {
    if (strict_) return this->fail(p, invalidMessage_);
    r.*member_ = fallback_ ? *fallback_ : default_;
    return true;
  }
  I T::*member_;
  I default_{};
  std::optional<I> fallback_;
  std::int64_t min_ = -9007199254740992LL, max_ = 9007199254740992LL;
  bool strict_ = false;
  std::string invalidMessage_;
};

// Optional integer: absent, null or invalid reads as none.
template <class T>
class OptionalIntegerField : public FieldImpl<T> {
 public:
  OptionalIntegerField(std::string name, std::optional<std::int64_t> T::*member)
      : FieldImpl<T>(std::move(name)), member_(member) {}
  OptionalIntegerField& min(std::int64_t value) { min_ = value; return *this; }
  OptionalIntegerField& max(std::int64_t value) { max_ = value; return *this; }

  bool read(simdjson::ondemand::value& v, T& r, Problem&) const override {
    std::int64_t n = 0;
    if (detail::readInteger(v, n)) r.*member_ = n;
    else r.*member_ = std::nullopt;
    return true;
  }
  bool missing(T& r, Problem&) const override {
    r.*member_ = std::nullopt;
    return true;
  }
  bool normalize(T& r, Problem&) const override {
    auto& value = r.*member_;
    if (value && (*value < min_ || *value > max_)) value = std::nullopt;
    return true;
  }
  void write(const T& r, JsonWriter& out) const override {
    out.key(this->name());
    if (const auto& value = r.*member_) out.integer(*value);
    else out.null();
  }
  Cell cell(const T& r) const override {
    if (const auto& value = r.*member_) return *value;
    return {};
  }
  ColumnKind kind() const override { return ColumnKind::Integer; }

 private:
  std::optional<std::int64_t> T::*member_;
  std::int64_t min_ = -9007199254740992LL, max_ = 9007199254740992LL;
};

template <class T>
class NumberField : public FieldImpl<T> {
 public:
  NumberField(std::string name, double T::*member) : FieldImpl<T>(std::move(name)), member_(member) {}
  NumberField& defaultValue(double value) { default_ = value; return *this; }
  NumberField& min(double value) { min_ = value; return *this; }
  NumberField& max(double value) { max_ = value; return *this; }

  bool read(simdjson::ondemand::value& v, T& r, Problem&) const override {
    double d = 0;
    r.*member_ = detail::readDouble(v, d) ? d : default_;
    return true;
  }
  bool missing(T& r, Problem&) const override {
    r.*member_ = default_;
    return true;
  }
  bool normalize(T& r, Problem&) const override {
    const double d = r.*member_;
    if (!std::isfinite(d) || d < min_ || d > max_) r.*member_ = default_;
    return true;
  }
  void write(const T& r, JsonWriter& out) const override {
    out.key(this->name());
    out.number(r.*member_);
  }
  Cell cell(const T& r) const override { return r.*member_; }
  ColumnKind kind() const override { return ColumnKind::Real; }

 private:
  double T::*member_;
  double default_ = 0, min_ = -INFINITY, max_ = INFINITY;
};

template <class T>
class BooleanField : public FieldImpl<T> {
 public:
  BooleanField(std::string name, bool T::*member) : FieldImpl<T>(std::move(name)), member_(member) {}
  BooleanField& defaultValue(bool value) { default_ = value; return *this; }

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
  void write(const T& r, JsonWriter& out) const override {
    out.key(this->name());
    out.boolean(r.*member_);
  }
  Cell cell(const T& r) const override { return std::int64_t{r.*member_ ? 1 : 0}; }
  ColumnKind kind() const override { return ColumnKind::Boolean; }

 private:
  bool T::*member_;
  bool default_ = false;
};

// ---- lists and nested values ----

// A list of texts (tags): non-texts are dropped; with trimEach() texts are
// trimmed and empty ones dropped; with unique() repeats are dropped.
template <class T>
class TextListField : public FieldImpl<T> {
 public:
  TextListField(std::string name, std::vector<std::string> T::*member)
      : FieldImpl<T>(std::move(name)), member_(member) {}
  TextListField& trimEach() { trim_ = true; return *this; }
  TextListField& unique() { unique_ = true; return *this; }

  bool read(simdjson::ondemand::value& v, T& r, Problem&) const override {
    auto& list = r.*member_;
    list.clear();
    simdjson::ondemand::array array;
    if (v.get_array().get(array)) return true;
    for (auto element : array) {
      simdjson::ondemand::value item;
      std::string text;
      if (!std::move(element).get(item) && detail::readString(item, text)) list.push_back(std::move(text));
    }
    return true;
  }
  bool missing(T& r, Problem&) const override {
    (r.*member_).clear();
    return true;
  }
  bool normalize(T& r, Problem&) const override {
    auto& list = r.*member_;
    std::vector<std::string> out;
    out.reserve(list.size());
    for (auto& item : list) {
      std::string text = trim_ ? stores::trim(item) : std::move(item);
      if (trim_ && text.empty()) continue;
      if (unique_ && std::find(out.begin(), out.end(), text) != out.end()) continue;
      out.push_back(std::move(text));
    }
    list = std::move(out);
    return true;
  }
  void write(const T& r, JsonWriter& out) const override {
    out.key(this->name());
    out.beginArray();
    for (const auto& item : r.*member_) out.string(item);
    out.endArray();
  }
  Cell cell(const T& r) const override {
    JsonWriter w;
    w.beginArray();
    for (const auto& item : r.*member_) w.string(item);
    w.endArray();
    return w.take();
  }
  ColumnKind kind() const override { return ColumnKind::Json; }

 private:
  std::vector<std::string> T::*member_;
  bool trim_ = false, unique_ = false;
};

// A list of nested records with their own schema (checklist items, invoice
// lines). An invalid item makes the record invalid, or is dropped with dropInvalid().
template <class T, class S>
class ObjectListField : public FieldImpl<T> {
 public:
  ObjectListField(std::string name, std::vector<S> T::*member, const Schema<S>& schema)
      : FieldImpl<T>(std::move(name)), member_(member), schema_(&schema) {}
  ObjectListField& dropInvalid() { dropInvalid_ = true; return *this; }

  bool read(simdjson::ondemand::value& v, T& r, Problem& p) const override {
    auto& list = r.*member_;
    list.clear();
    simdjson::ondemand::array array;
    if (v.get_array().get(array)) return true;
    for (auto element : array) {
      simdjson::ondemand::value item;
      S sub{};
      if (!std::move(element).get(item) && schema_->readObject(item, sub, p)) list.push_back(std::move(sub));
      else if (!dropInvalid_) return false;
    }
    return true;
  }
  bool missing(T& r, Problem&) const override {
    (r.*member_).clear();
    return true;
  }
  bool normalize(T& r, Problem& p) const override {
    auto& list = r.*member_;
    for (std::size_t i = 0; i < list.size();) {
      if (schema_->normalize(list[i], p)) ++i;
      else if (dropInvalid_) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      else return false;
    }
    return true;
  }
  void write(const T& r, JsonWriter& out) const override {
    out.key(this->name());
    out.beginArray();
    for (const auto& item : r.*member_) schema_->write(item, out);
    out.endArray();
  }
  Cell cell(const T& r) const override {
    JsonWriter w;
    w.beginArray();
    for (const auto& item : r.*member_) schema_->write(item, w);
    w.endArray();
    return w.take();
  }
  ColumnKind kind() const override { return ColumnKind::Json; }

 private:
  std::vector<S> T::*member_;
  const Schema<S>* schema_;
  bool dropInvalid_ = false;
};

// Any JSON value kept as it is (a shape the module checks itself).
template <class T>
class JsonValueField : public FieldImpl<T> {
 public:
  JsonValueField(std::string name, nlohmann::json T::*member) : FieldImpl<T>(std::move(name)), member_(member) {}

  bool read(simdjson::ondemand::value& v, T& r, Problem&) const override {
    std::string_view raw;
    detail::json_type type;
    if (v.type().get(type)) return false;
    bool error = false;
    if (type == detail::json_type::object) {
      simdjson::ondemand::object o;
      error = v.get_object().get(o) || o.raw_json().get(raw);
    } else if (type == detail::json_type::array) {
      simdjson::ondemand::array a;
      error = v.get_array().get(a) || a.raw_json().get(raw);
    } else {
      raw = v.raw_json_token();
    }
    if (error) return false;
    r.*member_ = nlohmann::json::parse(raw, nullptr, false);
    return !(r.*member_).is_discarded();
  }
  bool missing(T& r, Problem&) const override {
    r.*member_ = nullptr;
    return true;
  }
  bool normalize(T&, Problem&) const override { return true; }
  void write(const T& r, JsonWriter& out) const override {
    out.key(this->name());
    out.raw((r.*member_).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  Cell cell(const T& r) const override {
    if ((r.*member_).is_null()) return {};
    return (r.*member_).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  ColumnKind kind() const override { return ColumnKind::Json; }

 private:
  nlohmann::json T::*member_;
};

// ---- the words a declaration is written in ----
namespace fields {

template <class T>
TextField<T> id(std::string T::*member) {
  return TextField<T>("id", member).required("This record has no id.");
}
template <class T>
TextField<T> text(std::string name, std::string T::*member) { return {std::move(name), member}; }
template <class T>
OptionalTextField<T> optionalText(std::string name, std::optional<std::string> T::*member) {
  return {std::move(name), member};
}
template <class T>
OneOfField<T> oneOf(std::string name, std::string T::*member, std::vector<std::string> values) {
  return {std::move(name), member, std::move(values)};
}
template <class T, class I>
IntegerField<T, I> integer(std::string name, I T::*member) { return {std::move(name), member}; }
template <class T>
OptionalIntegerField<T> optionalInteger(std::string name, std::optional<std::int64_t> T::*member) {
  return {std::move(name), member};
}
template <class T>
NumberField<T> number(std::string name, double T::*member) { return {std::move(name), member}; }
template <class T>
BooleanField<T> boolean(std::string name, bool T::*member) { return {std::move(name), member}; }
template <class T>
TextListField<T> textList(std::string name, std::vector<std::string> T::*member) { return {std::move(name), member}; }
template <class T, class S>
ObjectListField<T, S> objectList(std::string name, std::vector<S> T::*member, const Schema<S>& schema) {
  return {std::move(name), member, schema};
}
template <class T>
JsonValueField<T> json(std::string name, nlohmann::json T::*member) { return {std::move(name), member}; }
// createdAt / updatedAt: ISO UTC timestamps; a missing or broken one reads as empty.
template <class T>
TextField<T> timestamp(std::string name, std::string T::*member) {
  return TextField<T>(std::move(name), member).timestamp();
}

}  // namespace fields
}  // namespace quorbit::stores
