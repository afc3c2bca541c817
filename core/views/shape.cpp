/*
 * Builds shapes as trees of immutable nodes and checks JSON values against them. The builder
 * functions refuse faulty declarations with std::logic_error, so the checker can rely on a sound
 * tree. mismatch starts check at the root, which recurses through lists, maps and alternatives,
 * and through checkObject for objects, carrying the path along. The first problem found travels
 * back up as text, and nullopt means the value conforms.
 */
#include "core/views/shape.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace quorbit::views {
namespace {

using nlohmann::json;
using Node = Shape::Node;

// Nodes are const once made, so several shapes may share one; the modifiers below build a new node
// instead of changing the old.
Shape make(Node node) { return Shape(std::make_shared<const Node>(std::move(node))); }

// Optional only means something as an object field; anywhere else it is a
// declaration mistake, caught when the module's shapes are first built.
const Shape& notOptional(const Shape& shape) {
  if (shape.node().kind == Kind::Optional) throw std::logic_error("only an object field can be optional");
  return shape;
}

// The inner shape may not be optional, so order matters when chaining: orNull().optional() works,
// while optional().orNull() throws.
Shape wrap(Kind kind, const Shape& inner) {
  Node node{kind};
  node.inner = {notOptional(inner)};
  return make(std::move(node));
}

void requireDistinctKeys(const std::vector<Field>& fields) {
  std::set<std::string> keys;
  for (const auto& field : fields)
    if (!keys.insert(field.key).second) throw std::logic_error("view shape declares the key twice: " + field.key);
}

}  // namespace

// The parameters hide the members of the same name, so these initialisers all read the shape
// passed in. The Optional wrapper is taken off here and kept as a flag, which means a field's own
// shape is never Optional. The shape is copied, not moved, because the flag is still read from it
// afterwards.
Field::Field(std::string key, Shape shape)
    : key(std::move(key)),
      shape(shape.node().kind == Kind::Optional ? shape.node().inner[0] : shape),
      optional(shape.node().kind == Kind::Optional) {}

Shape Shape::orNull() const {
  // Calling it twice adds no second layer.
  if (node().kind == Kind::Nullable) return *this;
  return wrap(Kind::Nullable, *this);
}

Shape Shape::optional() const { return wrap(Kind::Optional, *this); }

Shape Shape::named(std::string name) const {
  notOptional(*this);
  // Only the copy carries the name; shapes already built from the unnamed original are unaffected.
  Node copy = node();
  copy.name = std::move(name);
  return make(std::move(copy));
}

Shape Shape::with(std::vector<Field> more) const {
  if (node().kind != Kind::Object) throw std::logic_error("only an object shape takes more fields");
  Node extended{Kind::Object};
  extended.fields = node().fields;
  // A named base is remembered in inner, and ownFrom marks where the added fields begin: two base
  // fields plus one new one give ownFrom 2. An unnamed base is simply flattened into the field
  // list. Either way fields holds the complete set, so the checker needs no knowledge of bases.
  if (!node().name.empty()) {
    extended.inner = {*this};
    extended.ownFrom = extended.fields.size();
  }
  extended.fields.insert(extended.fields.end(), more.begin(), more.end());
  // Runs on the joined list, so an added field cannot redeclare a key of the base.
  requireDistinctKeys(extended.fields);
  return make(std::move(extended));
}

Shape text() { return make({Kind::Text}); }
Shape number() { return make({Kind::Number}); }
Shape integer() { return make({Kind::Integer}); }
Shape boolean() { return make({Kind::Boolean}); }
Shape anyJson() { return make({Kind::Json}); }

Shape literal(bool value) {
  Node node{Kind::Literal};
  node.literal = value;
  return make(std::move(node));
}

Shape oneOf(std::vector<std::string> values) {
  // An empty list would make a shape that no value could fit.
  if (values.empty()) throw std::logic_error("oneOf needs at least one value");
  Node node{Kind::Enum};
  node.values = std::move(values);
  return make(std::move(node));
}

Shape listOf(Shape item) { return wrap(Kind::List, item); }
Shape mapOf(Shape value) { return wrap(Kind::Map, value); }

Shape object(std::vector<Field> fields) {
  requireDistinctKeys(fields);
  Node node{Kind::Object};
  node.fields = std::move(fields);
  return make(std::move(node));
}

Shape anyOf(std::vector<Shape> forms) {
  if (forms.size() < 2) throw std::logic_error("anyOf needs two forms or more");
  // A form cannot be left out the way a key can, so optional forms are refused.
  for (const auto& form : forms) notOptional(form);
  Node node{Kind::AnyOf};
  node.inner = std::move(forms);
  return make(std::move(node));
}

Shape choiceOf(Shape value) { return object({{"value", std::move(value)}, {"label", text()}}); }

// ---- checking an answer ----
namespace {

std::string kindOf(const json& value) {
  switch (value.type()) {
    case json::value_t::null: return "null";
    // Names the boolean itself, so a failed literal reads "expected true, got false".
    case json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case json::value_t::string: return "text";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "a whole number";
    case json::value_t::number_float: return "a number";
    case json::value_t::array: return "a list";
    case json::value_t::object: return "an object";
    default: return "a binary value";
  }
}

std::string expectedOf(const Node& node) {
  switch (node.kind) {
    case Kind::Text: return "text";
    case Kind::Number: return "a number";
    case Kind::Integer: return "a whole number";
    case Kind::Boolean: return "true or false";
    case Kind::Literal: return node.literal ? "true" : "false";
    case Kind::Enum: {
      std::string out = "one of";
      for (const auto& value : node.values) out += " \"" + value + "\"";
      return out;
    }
    case Kind::List: return "a list";
    // Reached for maps and objects. Json accepts everything, Nullable and Optional pass on to
    // their inner shape, and AnyOf writes its own message, so those four do not ask for a text
    // here.
    default: return "an object";
  }
}

std::string keyPath(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

std::optional<std::string> at(const std::string& path, const std::string& problem) {
  // The root has an empty path and is reported as "answer".
  return (path.empty() ? std::string("answer") : path) + ": " + problem;
}

// Declared ahead because check and checkObject call each other.
std::optional<std::string> check(const Shape& shape, const json& value, const std::string& path);

std::optional<std::string> checkObject(const Node& node, const json& value, const std::string& path) {
  // Declared fields are checked first, in declaration order, and undeclared keys only afterwards.
  // A renamed key is therefore reported as the old one missing, not as the new one undeclared.
  for (const auto& field : node.fields) {
    auto found = value.find(field.key);
    if (found == value.end()) {
      if (field.optional) continue;
      return at(path, "missing key \"" + field.key + "\"");
    }
    if (auto problem = check(field.shape, *found, keyPath(path, field.key))) return problem;
  }
  for (const auto& item : value.items()) {
    const std::string& key = item.key();
    const bool declared =
        std::any_of(node.fields.begin(), node.fields.end(), [&](const Field& f) { return f.key == key; });
    if (!declared) return at(path, "undeclared key \"" + key + "\"");
  }
  return std::nullopt;
}

std::optional<std::string> check(const Shape& shape, const json& value, const std::string& path) {
  const Node& node = shape.node();
  // A lambda, so the message is put together only when a check fails.
  const auto expected = [&] { return at(path, "expected " + expectedOf(node) + ", got " + kindOf(value)); };
  switch (node.kind) {
    case Kind::Text: return value.is_string() ? std::nullopt : expected();
    case Kind::Number: return value.is_number() ? std::nullopt : expected();
    // Goes by how the number is stored: 2 passes, but 2.0 is held as a float and is refused.
    case Kind::Integer: return value.is_number_integer() ? std::nullopt : expected();
    case Kind::Boolean: return value.is_boolean() ? std::nullopt : expected();
    case Kind::Literal: return value.is_boolean() && value.get<bool>() == node.literal ? std::nullopt : expected();
    case Kind::Enum:
      if (value.is_string() &&
          std::find(node.values.begin(), node.values.end(), value.get<std::string>()) != node.values.end())
        return std::nullopt;
      return expected();
    case Kind::Json: return std::nullopt;
    // A wrong value that is not null gets the inner shape's message, which does not mention that
    // null was allowed too.
    case Kind::Nullable: return value.is_null() ? std::nullopt : check(node.inner[0], value, path);
    // Fields have already shed this wrapper, so it is met only when an optional shape is itself
    // the root. Absent keys are dealt with in checkObject.
    case Kind::Optional: return check(node.inner[0], value, path);
    case Kind::List:
      if (!value.is_array()) return expected();
      // The index joins the path without a dot, as in "rows[1]", and a key below it then gives
      // "rows[1].due".
      for (std::size_t i = 0; i < value.size(); ++i)
        if (auto problem = check(node.inner[0], value[i], path + "[" + std::to_string(i) + "]")) return problem;
      return std::nullopt;
    case Kind::Map:
      if (!value.is_object()) return expected();
      for (const auto& [key, item] : value.items())
        if (auto problem = check(node.inner[0], item, keyPath(path, key))) return problem;
      return std::nullopt;
    case Kind::Object: return value.is_object() ? checkObject(node, value, path) : expected();
    case Kind::AnyOf: {
      std::string problems;
      // The forms are tried in order and the first that fits ends the search. The problems
      // gathered so far count only when none fits, and then each form's reason is shown.
      for (const auto& form : node.inner) {
        auto problem = check(form, value, path);
        if (!problem) return std::nullopt;
        problems += (problems.empty() ? "" : "; or ") + *problem;
      }
      return at(path, "fits none of its forms (" + problems + ")");
    }
  }
  // Each Kind returns inside the switch; this line serves a value outside the enum.
  return expected();
}

}  // namespace

std::optional<std::string> mismatch(const Shape& shape, const nlohmann::json& value) { return check(shape, value, ""); }

}  // namespace quorbit::views
