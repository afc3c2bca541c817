#pragma once
// The building block of a record declaration: one field of record type T,
// bound to a member, that knows how to read itself from JSON, normalise and
// check itself, write itself and appear as an export column.
#include <simdjson.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "core/stores/json_writer.hpp"

namespace quorbit::stores {

// Why a record could not be made valid: one sentence and the field. `strict`
// is set by the caller for outside input being merged into a record: a value
// that is present but invalid is then refused with its sentence instead of
// being replaced by its fallback, so a user hears what was wrong.
struct Problem {
  std::string message;
  std::string field;
  bool strict = false;
};

// One export cell (CSV, SQLite): nothing, an integer, a real or a text.
using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;
enum class ColumnKind { Text, Integer, Real, Boolean, Json };

namespace detail {
// A JSON key as words for a sentence: "companyName" reads "company name".
inline std::string wordsOf(std::string_view key) {
  std::string words;
  for (char c : key) {
    if (c >= 'A' && c <= 'Z') {
      if (!words.empty()) words += ' ';
      words += static_cast<char>(c - 'A' + 'a');
    } else {
      words += c;
    }
  }
  return words;
}
// "Keep the notes under 2,000 characters."
inline std::string tooLongSentence(std::string_view label, std::size_t chars) {
  const std::string digits = std::to_string(chars);
  std::string sentence = "Keep the ";
  sentence += label;
  sentence += " under ";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) sentence += ',';
    sentence += digits[i];
  }
  return sentence + " characters.";
}
}  // namespace detail

template <class T>
class FieldImpl {
 public:
  explicit FieldImpl(std::string name) : name_(std::move(name)), label_(detail::wordsOf(name_)) {}
  virtual ~FieldImpl() = default;
  const std::string& name() const { return name_; }
  // How the default sentences name the field ("Enter a valid due date."):
  // never the JSON key; `labelled(...)` on a builder replaces the words of the key.
  const std::string& label() const { return label_; }
  void setLabel(std::string label) { label_ = std::move(label); }

  // The key is present with this value (possibly null); false = cannot be made valid.
  virtual bool read(simdjson::ondemand::value& value, T& record, Problem& problem) const = 0;
  // The key is absent.
  virtual bool missing(T& record, Problem& problem) const = 0;
  // Trims, applies fallbacks, checks rules; runs on every write and load.
  virtual bool normalize(T& record, Problem& problem) const = 0;
  // The value alone (after the key the record writes for it).
  virtual void writeValue(const T& record, JsonWriter& out) const = 0;
  // true: the key is left out of the record (an absent optional value whose
  // stored form has no key).
  virtual bool omitted(const T&) const { return false; }
  // The export cell; lists and nested values export their JSON text.
  virtual Cell cell(const T& record) const {
    JsonWriter w;
    writeValue(record, w);
    return w.take();
  }
  virtual ColumnKind kind() const { return ColumnKind::Json; }

  void write(const T& record, JsonWriter& out) const {
    if (omitted(record)) return;
    out.key(name_);
    writeValue(record, out);
  }

 protected:
  bool fail(Problem& problem, const std::string& message) const {
    problem.message = message;
    problem.field = name_;
    return false;
  }

 private:
  std::string name_;
  std::string label_;
};

// A field as a schema holds it; made from any of the builders in fields.hpp.
template <class T>
class Field {
 public:
  template <class Builder>
  Field(Builder builder) : impl_(std::make_shared<Builder>(std::move(builder))) {}  // NOLINT: implicit on purpose
  const FieldImpl<T>& operator*() const { return *impl_; }
  const FieldImpl<T>* operator->() const { return impl_.get(); }

 private:
  std::shared_ptr<const FieldImpl<T>> impl_;
};

}  // namespace quorbit::stores
