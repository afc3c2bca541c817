#pragma once
// The building block of a record declaration: one field of record type T,
// bound to a member, that knows how to read itself from JSON, normalise and
// check itself, write itself and appear as an export column.
#include <simdjson.h>

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "core/stores/json_writer.hpp"

namespace quorbit::stores {

// Why a record could not be made valid: one sentence and the field.
struct Problem {
  std::string message;
  std::string field;
};

// One export cell (CSV, SQLite): nothing, an integer, a real or a text.
using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;
enum class ColumnKind { Text, Integer, Real, Boolean, Json };

template <class T>
class FieldImpl {
 public:
  explicit FieldImpl(std::string name) : name_(std::move(name)) {}
  virtual ~FieldImpl() = default;
  const std::string& name() const { return name_; }

  // The key is present with this value (possibly null); false = cannot be made valid.
  virtual bool read(simdjson::ondemand::value& value, T& record, Problem& problem) const = 0;
  // The key is absent.
  virtual bool missing(T& record, Problem& problem) const = 0;
  // Trims, applies fallbacks, checks rules; runs on every write and load.
  virtual bool normalize(T& record, Problem& problem) const = 0;
  virtual void write(const T& record, JsonWriter& out) const = 0;
  virtual Cell cell(const T& record) const = 0;
  virtual ColumnKind kind() const = 0;

 protected:
  bool fail(Problem& problem, const std::string& message) const {
    problem.message = message;
    problem.field = name_;
    return false;
  }

 private:
  std::string name_;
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
