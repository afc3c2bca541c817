#pragma once
// Text field kinds: a text, an optional text and a text from a fixed set.
#include <optional>
#include <string>
#include <vector>

#include "core/stores/field.hpp"
#include "core/stores/field_reading.hpp"
#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::stores {

// The rules a text and an optional text share: trimming, a length limit
// in characters and a format, each with its sentence (by default one naming
// the field's label). A limit refuses only a value read as outside input (a
// merge, which is strict): a record loaded, restored or synced with a longer
// text keeps it, and so does an update of its other fields, so a limit never
// makes a stored record unreadable. A field without a limit of its own gets
// kDefaultMaxTextChars, so no outside text is ever without one.
// Generous: a long note body, a shrunken picture as a data URL. Fields
// holding whole files say their own.
inline constexpr std::size_t kDefaultMaxTextChars = 2'000'000;

template <class Self>
class TextRules {
 public:
  Self& trim() {
    trim_ = true;
    return self();
  }
  // The words the default sentences name the field with ("company name").
  Self& labelled(std::string label) {
    self().setLabel(std::move(label));
    return self();
  }
  Self& maxLength(std::size_t chars, std::string message = {}) {
    maxLength_ = chars;
    tooLongMessage_ = std::move(message);
    return self();
  }
  Self& format(detail::TextCheck check, std::string message = {}) {
    check_ = check;
    invalidMessage_ = std::move(message);
    return self();
  }
  Self& date(std::string message = {}) { return format(texts::isIsoDate, std::move(message)); }
  Self& time(std::string message = {}) { return format(texts::isTimeOfDay, std::move(message)); }
  Self& timestamp(std::string message = {}) { return format(texts::isIsoTimestamp, std::move(message)); }

 protected:
  // A value read as outside input that is longer than the limit (after trimming).
  bool tooLong(const std::string& value, const Problem& p) const {
    // No more characters than bytes: most values need no count.
    return p.strict && value.size() > limit() && texts::charCount(trim_ ? texts::trim(value) : value) > limit();
  }
  std::size_t limit() const { return maxLength_ ? maxLength_ : kDefaultMaxTextChars; }
  bool badFormat(const std::string& value) const { return check_ && !check_(value); }
  std::string invalidMessage() const {
    return invalidMessage_.empty() ? "Enter a valid " + self().label() + "." : invalidMessage_;
  }
  std::string tooLongMessage() const {
    return tooLongMessage_.empty() ? detail::tooLongSentence(self().label(), limit()) : tooLongMessage_;
  }

  bool trim_ = false;
  std::size_t maxLength_ = 0;
  std::string tooLongMessage_, invalidMessage_;
  detail::TextCheck check_ = nullptr;

 private:
  Self& self() { return static_cast<Self&>(*this); }
  const Self& self() const { return static_cast<const Self&>(*this); }
};

template <class T>
class TextField : public FieldImpl<T>, public TextRules<TextField<T>> {
  using Rules = TextRules<TextField<T>>;

 public:
  TextField(std::string name, std::string T::*member) : FieldImpl<T>(std::move(name)), member_(member) {}
  TextField& required(std::string message = {}) {
    required_ = true;
    requiredMessage_ = std::move(message);
    return *this;
  }
  TextField& defaultValue(std::string value) {
    default_ = std::move(value);
    return *this;
  }
  // A missing or empty value is made by this function (ids of nested items).
  TextField& generated(std::string (*make)()) {
    make_ = make;
    return *this;
  }
  // A value that breaks the format becomes this (otherwise the default, or
  // the record is invalid when the field is required).
  TextField& fallback(std::string value) {
    fallback_ = std::move(value);
    return *this;
  }

  bool read(simdjson::ondemand::value& v, T& r, Problem& p) const override {
    if (detail::isNull(v)) return missing(r, p);
    if (!detail::readString(v, r.*member_)) return invalid(r, p);
    if (this->tooLong(r.*member_, p)) return this->fail(p, this->tooLongMessage());
    return true;
  }
  bool missing(T& r, Problem&) const override {
    r.*member_ = default_;
    return true;
  }
  bool normalize(T& r, Problem& p) const override {
    std::string& value = r.*member_;
    if (this->trim_) texts::trimInPlace(value);
    if (value.empty() && make_) value = make_();
    if (value.empty()) return required_ ? this->fail(p, requiredMessage()) : true;
    if (this->badFormat(value)) {
      if (p.strict || (required_ && !fallback_)) return this->fail(p, this->invalidMessage());
      value = fallback_ ? *fallback_ : default_;
    }
    return true;
  }
  void writeValue(const T& r, JsonWriter& out) const override { out.string(r.*member_); }
  Cell cell(const T& r) const override { return r.*member_; }
  ColumnKind kind() const override { return ColumnKind::Text; }

 private:
  bool invalid(T& r, Problem& p) const {
    if (fallback_ && !p.strict)
      r.*member_ = *fallback_;
    else if (required_ || p.strict)
      return this->fail(p, this->check_ || requiredMessage_.empty() ? this->invalidMessage() : requiredMessage_);
    else
      r.*member_ = default_;
    return true;
  }
  std::string requiredMessage() const {
    return requiredMessage_.empty() ? "Fill in the " + this->label() + "." : requiredMessage_;
  }
  std::string T::*member_;
  bool required_ = false;
  std::string default_, requiredMessage_;
  std::optional<std::string> fallback_;
  std::string (*make_)() = nullptr;
};

// Absent, null, empty (after trimming) and badly formatted all read as none
// (outside input with a bad format is refused when merged).
template <class T>
class OptionalTextField : public FieldImpl<T>, public TextRules<OptionalTextField<T>> {
  using Rules = TextRules<OptionalTextField<T>>;

 public:
  OptionalTextField(std::string name, std::optional<std::string> T::*member)
      : FieldImpl<T>(std::move(name)), member_(member) {}

  bool read(simdjson::ondemand::value& v, T& r, Problem& p) const override {
    std::string value;
    if (detail::readString(v, value)) {
      if (this->tooLong(value, p)) return this->fail(p, this->tooLongMessage());
      r.*member_ = std::move(value);
    } else if (p.strict && !detail::isNull(v))
      return this->fail(p, this->invalidMessage());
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
    if (!value) return true;
    if (this->trim_) texts::trimInPlace(*value);
    if (value->empty()) {
      value = std::nullopt;
    } else if (this->badFormat(*value)) {
      if (p.strict) return this->fail(p, this->invalidMessage());
      value = std::nullopt;
    }
    return true;
  }
  void writeValue(const T& r, JsonWriter& out) const override {
    if (const auto& value = r.*member_)
      out.string(*value);
    else
      out.null();
  }
  Cell cell(const T& r) const override {
    if (const auto& value = r.*member_) return *value;
    return {};
  }
  ColumnKind kind() const override { return ColumnKind::Text; }

 private:
  std::optional<std::string> T::*member_;
};

// A text limited to a fixed set; anything else becomes the fallback (the
// first value unless set), or is refused with strict(message).
template <class T>
class OneOfField : public FieldImpl<T> {
 public:
  OneOfField(std::string name, std::string T::*member, std::vector<std::string> values)
      : FieldImpl<T>(std::move(name)), member_(member), values_(std::move(values)), fallback_(values_.at(0)) {}
  OneOfField& labelled(std::string label) {
    this->setLabel(std::move(label));
    return *this;
  }
  OneOfField& fallback(std::string value) {
    fallback_ = std::move(value);
    return *this;
  }
  OneOfField& strict(std::string message = {}) {
    strict_ = true;
    if (!message.empty()) invalidMessage_ = std::move(message);
    return *this;
  }
  std::string invalidMessage() const {
    return invalidMessage_.empty() ? "Choose a valid " + this->label() + "." : invalidMessage_;
  }

  bool read(simdjson::ondemand::value& v, T& r, Problem& p) const override {
    if (!detail::readString(v, r.*member_)) {
      if (strict_ || p.strict) return this->fail(p, invalidMessage());
      r.*member_ = fallback_;
    }
    return true;
  }
  bool missing(T& r, Problem& p) const override {
    if (strict_) return this->fail(p, invalidMessage());
    r.*member_ = fallback_;
    return true;
  }
  bool normalize(T& r, Problem& p) const override {
    for (const auto& allowed : values_)
      if (r.*member_ == allowed) return true;
    if (strict_ || p.strict) return this->fail(p, invalidMessage());
    r.*member_ = fallback_;
    return true;
  }
  void writeValue(const T& r, JsonWriter& out) const override { out.string(r.*member_); }
  Cell cell(const T& r) const override { return r.*member_; }
  ColumnKind kind() const override { return ColumnKind::Text; }
  const std::vector<std::string>& values() const { return values_; }

 private:
  std::string T::*member_;
  std::vector<std::string> values_;
  std::string fallback_;
  bool strict_ = false;
  std::string invalidMessage_;
};

}  // namespace quorbit::stores
