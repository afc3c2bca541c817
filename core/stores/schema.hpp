#pragma once
// One declaration per record type: its word for messages ("task"), its id
// member and its fields. It drives validation, JSON in and out, and the
// export columns. Example:
//
//   struct Note { std::string id, title, createdAt, updatedAt; bool pinned = false; };
//   const Schema<Note>& noteSchema() {
//     using namespace quorbit::stores::fields;
//     static const Schema<Note> schema{"note", &Note::id, {
//         text("title", &Note::title).trim().required("Enter a title."),
//         boolean("pinned", &Note::pinned),
//         timestamp("createdAt", &Note::createdAt),
//         timestamp("updatedAt", &Note::updatedAt)}};
//     return schema;
//   }
//
// Unknown JSON fields are dropped; fields are written in declaration order.
// Rules across fields run after the fields on every normalise (create,
// update, restore, import, load):
//
//   static const auto schema = Schema<Task>{"task", &Task::id, {...}}.rule(noTimeWithoutDate);
#include <simdjson.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/db/parallel_for.hpp"
#include "core/errors.hpp"
#include "core/stores/fields.hpp"

namespace quorbit::stores {

template <class T>
class Schema {
 public:
  // A top-level record: the id field comes first.
  Schema(std::string thing, std::string T::*idMember, std::initializer_list<Field<T>> fields)
      : thing_(std::move(thing)), idMember_(idMember) {
    fields_.push_back(fields::id(idMember));
    fields_.insert(fields_.end(), fields.begin(), fields.end());
    check();
  }
  // A nested value (list item) without an id of its own.
  Schema(std::string thing, std::initializer_list<Field<T>> fields) : thing_(std::move(thing)), fields_(fields) {
    check();
  }

  // A rule across fields: may change the record; false (with the problem
  // filled in) when it cannot be made valid.
  using Rule = std::function<bool(T&, Problem&)>;
  Schema& rule(Rule rule) & {
    rules_.push_back(std::move(rule));
    return *this;
  }
  Schema&& rule(Rule rule) && { return std::move(this->rule(std::move(rule))); }

  // The module's word for one record: "That {thing} no longer exists."
  const std::string& thing() const { return thing_; }
  const std::vector<Field<T>>& fields() const { return fields_; }
  const std::string& idOf(const T& record) const { return record.*idMember_; }
  std::string T::*idMember() const { return idMember_; }

  // Normalises in place; false with the problem when it cannot be made valid.
  bool normalize(T& record, Problem& problem) const {
    for (const auto& field : fields_)
      if (!field->normalize(record, problem)) return false;
    for (const auto& rule : rules_)
      if (!rule(record, problem)) return false;
    return true;
  }
  // Normalises in place or throws UserError(message, field).
  void validate(T& record) const {
    Problem problem;
    if (!normalize(record, problem)) throw UserError(problem.message, problem.field);
  }

  // As validate, for a new record made from outside input (a typed create):
  // each value is read as a merge reads it, so one that is invalid or too
  // long is refused, never replaced.
  void validateInput(T& record) const {
    T blank{};
    if (idMember_) blank.*idMember_ = record.*idMember_;
    record = merge(std::move(blank), toJson(record));
  }

  // Reads the fields of a JSON object value (defaults for missing ones); no normalising.
  bool readObject(simdjson::ondemand::value& value, T& out, Problem& problem) const {
    simdjson::ondemand::object object;
    if (value.get_object().get(object)) return notAnObject(problem);
    return readFields(object, out, problem);
  }
  bool readObjectFields(simdjson::ondemand::object& object, T& out, Problem& problem) const {
    return readFields(object, out, problem);
  }

  // "Update merges the given fields": reads only the keys present in
  // `changes` (only those named in `keys` when given; never the id) into the
  // record, then normalises it. The changes are outside input, so a present
  // value that is invalid is refused with its sentence (UserError), never
  // quietly replaced.
  T merge(T record, const nlohmann::json& changes, const std::vector<std::string_view>& keys = {}) const {
    if (!changes.is_object()) throw UserError("That " + thing_ + " is not valid.");
    const std::string text = changes.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    simdjson::ondemand::parser parser;
    simdjson::padded_string padded(text);
    simdjson::ondemand::document document;
    simdjson::ondemand::object object;
    Problem problem;
    problem.strict = true;
    if (parser.iterate(padded).get(document) || document.get_object().get(object))
      throw UserError("That " + thing_ + " is not valid.");
    for (auto entry : object) {
      simdjson::ondemand::field field;
      std::string_view key;
      if (std::move(entry).get(field) || detail::unescapedKey(field).get(key))
        throw UserError("That " + thing_ + " is not valid.");
      const std::size_t index = indexOf(key);
      if (index == fields_.size() || (idMember_ && index == 0)) continue;
      if (!keys.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
      simdjson::ondemand::value value = field.value();
      if (!fields_[index]->read(value, record, problem)) throw UserError(problem.message, problem.field);
    }
    if (!normalize(record, problem)) throw UserError(problem.message, problem.field);
    return record;
  }

  // Parses and validates one record from JSON text, reusing the parser.
  // Text with SIMDJSON_PADDING spare capacity is read in place.
  bool parse(simdjson::ondemand::parser& parser, const std::string& text, T& out, Problem& problem) const {
    simdjson::padded_string copy;
    simdjson::padded_string_view view;
    if (text.capacity() >= text.size() + simdjson::SIMDJSON_PADDING) {
      view = simdjson::padded_string_view(text.data(), text.size(), text.capacity());
    } else {
      copy = simdjson::padded_string(text);
      view = copy;
    }
    simdjson::ondemand::document document;
    simdjson::ondemand::object object;
    if (parser.iterate(view).get(document) || document.get_object().get(object)) return notAnObject(problem);
    return readFields(object, out, problem) && normalize(out, problem);
  }
  // From outside input (bridge, import): throws UserError when invalid.
  T parse(const std::string& text) const {
    simdjson::ondemand::parser parser;
    T record{};
    Problem problem;
    if (!parse(parser, text, record, problem)) throw UserError(problem.message, problem.field);
    return record;
  }
  T fromJson(const nlohmann::json& value) const {
    return parse(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  // A JSON list of records from outside (restore, Undo): each validated,
  // UserError when one is not or when it is no list.
  std::vector<T> fromJsonList(const nlohmann::json& records) const {
    if (!records.is_array()) throw UserError("That " + thing_ + " is not valid.");
    std::vector<T> parsed;
    parsed.reserve(records.size());
    for (const auto& record : records) parsed.push_back(fromJson(record));
    return parsed;
  }

  // As fromJsonList for records given as JSON texts: no JSON tree, and the
  // records read on every core (a restore hands over years of them), each
  // worker with one parser and one padded buffer. The first invalid record
  // in list order throws, as a sequential read would.
  std::vector<T> fromTextList(const std::vector<std::string_view>& texts) const {
    std::vector<T> parsed(texts.size());
    std::mutex firstMutex;
    std::size_t first = texts.size();
    Problem firstProblem;
    db::parallelFor(texts.size(), [&](std::size_t begin, std::size_t end) {
      simdjson::ondemand::parser parser;
      std::string padded;
      for (std::size_t i = begin; i < end; ++i) {
        padded.reserve(texts[i].size() + simdjson::SIMDJSON_PADDING);
        padded.assign(texts[i]);
        Problem problem;
        if (parse(parser, padded, parsed[i], problem)) continue;
        // Each block stops at its own first failure, so the smallest one
        // kept is the list's first.
        const std::lock_guard<std::mutex> lock(firstMutex);
        if (i < first) {
          first = i;
          firstProblem = std::move(problem);
        }
        return;
      }
    });
    if (first < texts.size()) throw UserError(firstProblem.message, firstProblem.field);
    return parsed;
  }

  void write(const T& record, JsonWriter& out) const {
    out.beginObject();
    writeFields(record, out);
    out.endObject();
  }
  // The members only, into an object the caller opened (tagged unions).
  void writeFields(const T& record, JsonWriter& out) const {
    for (const auto& field : fields_) field->write(record, out);
  }
  std::string toJsonText(const T& record) const {
    JsonWriter out;
    write(record, out);
    return out.take();
  }
  nlohmann::json toJson(const T& record) const { return nlohmann::json::parse(toJsonText(record)); }

  // Export columns in declaration order, and one record's cells.
  std::vector<std::string> columns() const {
    std::vector<std::string> names;
    for (const auto& field : fields_) names.push_back(field->name());
    return names;
  }
  std::vector<ColumnKind> columnKinds() const {
    std::vector<ColumnKind> kinds;
    for (const auto& field : fields_) kinds.push_back(field->kind());
    return kinds;
  }
  std::vector<Cell> cells(const T& record) const {
    std::vector<Cell> out;
    for (const auto& field : fields_) out.push_back(field->cell(record));
    return out;
  }

 private:
  void check() const {
    if (fields_.size() > 64) throw std::logic_error("A record declares at most 64 fields.");
  }
  bool notAnObject(Problem& problem) const {
    problem.message = "That " + thing_ + " is not valid.";
    problem.field.clear();
    return false;
  }
  bool readFields(simdjson::ondemand::object& object, T& out, Problem& problem) const {
    std::uint64_t seen = 0;
    std::size_t cursor = 0;  // records are written in field order: try the next one first
    for (auto entry : object) {
      simdjson::ondemand::field field;
      std::string_view key;
      if (std::move(entry).get(field) || detail::unescapedKey(field).get(key)) return notAnObject(problem);
      const std::size_t index = cursor < fields_.size() && fields_[cursor]->name() == key ? cursor : indexOf(key);
      if (index == fields_.size()) continue;  // unknown: dropped
      cursor = index + 1;
      simdjson::ondemand::value value = field.value();
      if (!fields_[index]->read(value, out, problem)) return false;
      seen |= std::uint64_t{1} << index;
    }
    for (std::size_t i = 0; i < fields_.size(); ++i)
      if (!(seen & (std::uint64_t{1} << i)) && !fields_[i]->missing(out, problem)) return false;
    return true;
  }

  std::size_t indexOf(std::string_view key) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
      if (fields_[i]->name() == key) return i;
    return fields_.size();
  }

  std::string thing_;
  std::string T::*idMember_ = nullptr;
  std::vector<Field<T>> fields_;
  std::vector<Rule> rules_;
};

}  // namespace quorbit::stores
