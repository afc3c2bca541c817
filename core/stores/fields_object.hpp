#pragma once
// Nested value field kinds: an object with its own schema, an optional one,
// an object told apart by a `type` key (a tagged union), and any JSON kept
// as it is. A nested object that cannot be made valid names its own field
// in the problem (the one a form shows), with the nested sentence.
//
//   optionalObject("recurrence", &Task::recurrence, recurrenceSchema()).invalid("Choose how often the task repeats.")
//   tagged("schedule", &Habit::schedule, "type", &Schedule::type,
//          {{"daily", dailySchedule()}, {"weekdays", weekdaysSchedule()}})
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/stores/field.hpp"
#include "core/stores/field_reading.hpp"

namespace quorbit::stores {

template <class S>
class Schema;

namespace detail {
// Runs a nested step and, when it fails, moves the problem to `name`.
template <class F>
bool nested(const std::string& name, Problem& p, F&& step) {
  if (step()) return true;
  p.field = name;
  return false;
}
}  // namespace detail

// A required nested object: missing or null gives the sub-record's defaults.
template <class T, class S>
class ObjectField : public FieldImpl<T> {
 public:
  ObjectField(std::string name, S T::*member, const Schema<S>& schema)
      : FieldImpl<T>(std::move(name)), member_(member), schema_(&schema) {}

  bool read(simdjson::ondemand::value& v, T& r, Problem& p) const override {
    if (detail::isNull(v)) return missing(r, p);
    S sub{};
    if (!detail::nested(this->name(), p, [&] { return schema_->readObject(v, sub, p); })) return false;
    r.*member_ = std::move(sub);
    return true;
  }
  bool missing(T& r, Problem&) const override {
    r.*member_ = S{};
    return true;
  }
  bool normalize(T& r, Problem& p) const override {
    return detail::nested(this->name(), p, [&] { return schema_->normalize(r.*member_, p); });
  }
  void writeValue(const T& r, JsonWriter& out) const override { schema_->write(r.*member_, out); }

 private:
  S T::*member_;
  const Schema<S>* schema_;
};

// An optional nested object: absent or null is none. A value that is not a
// valid object makes the record invalid, or is dropped with dropInvalid().
template <class T, class S>
class OptionalObjectField : public FieldImpl<T> {
 public:
  OptionalObjectField(std::string name, std::optional<S> T::*member, const Schema<S>& schema)
      : FieldImpl<T>(std::move(name)), member_(member), schema_(&schema) {}
  OptionalObjectField& dropInvalid() {
    dropInvalid_ = true;
    return *this;
  }
  // The sentence for a value that is not an object at all.
  OptionalObjectField& invalid(std::string message) {
    invalidMessage_ = std::move(message);
    return *this;
  }

  bool read(simdjson::ondemand::value& v, T& r, Problem& p) const override {
    if (detail::isNull(v)) return missing(r, p);
    S sub{};
    detail::json_type type;
    if (v.type().get(type) || type != detail::json_type::object) return refuse(r, p, invalidMessage_);
    if (!schema_->readObject(v, sub, p)) return refuse(r, p, p.message);
    r.*member_ = std::move(sub);
    return true;
  }
  bool missing(T& r, Problem&) const override {
    r.*member_ = std::nullopt;
    return true;
  }
  bool normalize(T& r, Problem& p) const override {
    auto& value = r.*member_;
    if (!value || schema_->normalize(*value, p)) return true;
    return refuse(r, p, p.message);
  }
  void writeValue(const T& r, JsonWriter& out) const override {
    if (const auto& value = r.*member_)
      schema_->write(*value, out);
    else
      out.null();
  }
  Cell cell(const T& r) const override { return r.*member_ ? FieldImpl<T>::cell(r) : Cell{}; }

 private:
  bool refuse(T& r, Problem& p, std::string message) const {
    if (dropInvalid_ && !p.strict) {
      r.*member_ = std::nullopt;
      return true;
    }
    if (message.empty()) message = "Enter a valid " + this->label() + ".";
    return this->fail(p, message);
  }
  std::optional<S> T::*member_;
  const Schema<S>* schema_;
  bool dropInvalid_ = false;
  std::string invalidMessage_;
};

// One kind of a tagged union: the tag and the schema of that kind's fields.
template <class S>
struct Variant {
  std::string tag;
  const Schema<S>* schema;
  Variant(std::string t, const Schema<S>& s) : tag(std::move(t)), schema(&s) {}
};

// An object whose `tagKey` member ("type") says which fields it has. The
// record type S holds the tag and the fields of every kind; each kind's
// schema reads, checks and writes only its own. A missing value, or one of
// an unknown kind, becomes the first kind with its defaults, unless
// required(message).
template <class T, class S>
class TaggedField : public FieldImpl<T> {
 public:
  TaggedField(std::string name, S T::*member, std::string tagKey, std::string S::*tag, std::vector<Variant<S>> variants)
      : FieldImpl<T>(std::move(name)),
        member_(member),
        tagKey_(std::move(tagKey)),
        tag_(tag),
        variants_(std::move(variants)) {}
  TaggedField& required(std::string message) {
    required_ = true;
    invalidMessage_ = std::move(message);
    return *this;
  }

  bool read(simdjson::ondemand::value& v, T& r, Problem& p) const override {
    if (detail::isNull(v)) return missing(r, p);
    simdjson::ondemand::object object;
    std::string_view tag;
    S sub{};
    if (v.get_object().get(object)) return unknownKind(r, p);
    if (object.find_field_unordered(tagKey_).get_string().get(tag) || !variantOf(tag)) {
      return unknownKind(r, p);
    }
    const Variant<S>& variant = *variantOf(tag);
    if (object.reset().error()) return unknownKind(r, p);
    if (!detail::nested(this->name(), p, [&] { return variant.schema->readObjectFields(object, sub, p); }))
      return false;
    sub.*tag_ = variant.tag;
    r.*member_ = std::move(sub);
    return true;
  }
  bool missing(T& r, Problem& p) const override {
    if (required_) return this->fail(p, invalidMessage_);
    r.*member_ = firstKind();
    return true;
  }
  bool normalize(T& r, Problem& p) const override {
    S& value = r.*member_;
    const Variant<S>* variant = variantOf(value.*tag_);
    if (!variant) {
      if (required_ || p.strict) return this->fail(p, message());
      value = firstKind();
      variant = &variants_.front();
    }
    return detail::nested(this->name(), p, [&] { return variant->schema->normalize(value, p); });
  }
  void writeValue(const T& r, JsonWriter& out) const override {
    const S& value = r.*member_;
    const Variant<S>* variant = variantOf(value.*tag_);
    if (!variant) variant = &variants_.front();
    out.beginObject();
    out.key(tagKey_);
    out.string(variant->tag);
    variant->schema->writeFields(value, out);
    out.endObject();
  }

 private:
  const Variant<S>* variantOf(std::string_view tag) const {
    for (const auto& variant : variants_)
      if (variant.tag == tag) return &variant;
    return nullptr;
  }
  S firstKind() const {
    S value{};
    value.*tag_ = variants_.front().tag;
    return value;
  }
  std::string message() const {
    return invalidMessage_.empty() ? "Choose a valid " + this->label() + "." : invalidMessage_;
  }
  bool unknownKind(T& r, Problem& p) const {
    if (required_ || p.strict) return this->fail(p, message());
    r.*member_ = firstKind();
    return true;
  }
  S T::*member_;
  std::string tagKey_;
  std::string S::*tag_;
  std::vector<Variant<S>> variants_;
  bool required_ = false;
  std::string invalidMessage_;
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
  void writeValue(const T& r, JsonWriter& out) const override {
    out.raw((r.*member_).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  Cell cell(const T& r) const override { return (r.*member_).is_null() ? Cell{} : FieldImpl<T>::cell(r); }

 private:
  nlohmann::json T::*member_;
};

}  // namespace quorbit::stores
