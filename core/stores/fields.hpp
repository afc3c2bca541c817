#pragma once
// The field kinds a record declaration is made of. Each builder binds a JSON
// name to a member and carries its rules:
//   text("title", &Note::title).trim().required("Enter a title.").maxLength(200)
//   oneOf("kind", &Note::kind, {"plain", "list"})       // invalid -> first value
//   integer("order", &Note::order).min(0)
//   tags("tags", &Note::tags)                            // trimmed, no "#", no repeats
//   textList("days", &Habit::completions).each(texts::isIsoDate).sorted().unique()
//   optionalObject("recurrence", &Task::recurrence, recurrenceSchema())
//   tagged("schedule", &Habit::schedule, "type", &Schedule::type, {{"daily", daily()}, ...})
// Missing values take the default; invalid ones the fallback (the default
// unless set otherwise), and a field with no sensible fallback (required,
// or declared strict) makes the record invalid.
#include "core/stores/fields_list.hpp"
#include "core/stores/fields_number.hpp"
#include "core/stores/fields_object.hpp"
#include "core/stores/fields_text.hpp"
#include "core/text/tags.hpp"

namespace quorbit::stores::fields {

template <class T>
TextField<T> id(std::string T::*member) {
  return TextField<T>("id", member).required("This record has no id.");
}
template <class T>
TextField<T> text(std::string name, std::string T::*member) {
  return {std::move(name), member};
}
template <class T>
OptionalTextField<T> optionalText(std::string name, std::optional<std::string> T::*member) {
  return {std::move(name), member};
}
template <class T>
OneOfField<T> oneOf(std::string name, std::string T::*member, std::vector<std::string> values) {
  return {std::move(name), member, std::move(values)};
}
template <class T, class I>
IntegerField<T, I> integer(std::string name, I T::*member) {
  return {std::move(name), member};
}
template <class T>
OptionalIntegerField<T> optionalInteger(std::string name, std::optional<std::int64_t> T::*member) {
  return {std::move(name), member};
}
template <class T>
NumberField<T> number(std::string name, double T::*member) {
  return {std::move(name), member};
}
template <class T>
BooleanField<T> boolean(std::string name, bool T::*member) {
  return {std::move(name), member};
}
template <class T>
ValueListField<T, std::string> textList(std::string name, std::vector<std::string> T::*member) {
  return {std::move(name), member};
}
template <class T, class I>
ValueListField<T, I> integerList(std::string name, std::vector<I> T::*member) {
  return {std::move(name), member};
}
// Numbers with fractions (rates); check ranges with .each().
template <class T>
ValueListField<T, double> numberList(std::string name, std::vector<double> T::*member) {
  return {std::move(name), member};
}
template <class T>
OptionalNumberField<T> optionalNumber(std::string name, std::optional<double> T::*member) {
  return {std::move(name), member};
}
// Tags: trimmed, one leading "#" dropped, blanks dropped, repeats ignoring case dropped.
template <class T>
ValueListField<T, std::string> tags(std::string name, std::vector<std::string> T::*member) {
  return ValueListField<T, std::string>(std::move(name), member).normalizeWith(&quorbit::texts::normalizeTags);
}
template <class T, class S>
ObjectListField<T, S> objectList(std::string name, std::vector<S> T::*member, const Schema<S>& schema) {
  return {std::move(name), member, schema};
}
template <class T, class S>
ObjectField<T, S> object(std::string name, S T::*member, const Schema<S>& schema) {
  return {std::move(name), member, schema};
}
template <class T, class S>
OptionalObjectField<T, S> optionalObject(std::string name, std::optional<S> T::*member, const Schema<S>& schema) {
  return {std::move(name), member, schema};
}
template <class T, class S>
TaggedField<T, S> tagged(std::string name, S T::*member, std::string tagKey, std::string S::*tag,
                         std::vector<Variant<S>> variants) {
  return {std::move(name), member, std::move(tagKey), tag, std::move(variants)};
}
template <class T>
JsonValueField<T> json(std::string name, nlohmann::json T::*member) {
  return {std::move(name), member};
}
// createdAt / updatedAt: ISO UTC timestamps; a missing or broken one reads as empty.
template <class T>
TextField<T> timestamp(std::string name, std::string T::*member) {
  return TextField<T>(std::move(name), member).timestamp();
}

}  // namespace quorbit::stores::fields
