#pragma once
// The JSON shape of a bridge answer, declared once in C++. The build turns
// the declarations into the TypeScript types the screens use (a renamed key
// fails the type check), and tests check every answer against them (a key
// the C++ stops sending, or sends unannounced, fails there). Example:
//
//   using namespace quorbit::views;
//   const Shape row = object({{"id", text()},
//                             {"due", object({{"date", text()}, {"overdue", boolean()}}).orNull()},
//                             {"tags", listOf(text())}})
//                         .named("TaskRow");
//   const Answers answers{{"tasks.get", row},
//                         {"tasks.page", object({{"rows", listOf(row)}, {"allIds", listOf(text()).optional()}})}};
//
// Objects are closed: an answer has exactly the declared keys, less the
// optional ones it leaves out.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorbit::views {

enum class Kind { Text, Number, Integer, Boolean, Literal, Enum, List, Map, Object, AnyOf, Nullable, Optional, Json };

struct Field;

class Shape {
 public:
  struct Node;
  explicit Shape(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
  const Node& node() const { return *node_; }

  // The value or null.
  Shape orNull() const;
  // As an object field: the key may be left out.
  Shape optional() const;
  // Declared as its own TypeScript type under this name.
  Shape named(std::string name) const;
  // An object with more fields; TypeScript shows `Base & {...}` when the base is named.
  Shape with(std::vector<Field> more) const;

 private:
  std::shared_ptr<const Node> node_;
};

struct Field {
  Field(std::string key, Shape shape);
  std::string key;
  Shape shape;
  bool optional;  // declared with .optional(): the key may be absent
};

struct Shape::Node {
  Node(Kind kind) : kind(kind) {}
  Kind kind;
  std::string name;                 // set by named()
  bool literal = false;             // Literal: the one boolean it is
  std::vector<std::string> values;  // Enum: the strings it may be
  std::vector<Shape> inner;         // List, Map, Nullable, Optional: the item; AnyOf: the forms; Object: its named base
  std::vector<Field> fields;        // Object: every field, the base's first
  std::size_t ownFrom = 0;          // Object with a base: where its own fields start
};

Shape text();
Shape number();   // any JSON number
Shape integer();  // a whole number
Shape boolean();
Shape literal(bool value);
Shape oneOf(std::vector<std::string> values);  // one of these strings
Shape listOf(Shape item);
Shape mapOf(Shape value);  // an object with any keys, every value of this shape
Shape object(std::vector<Field> fields);
Shape anyOf(std::vector<Shape> forms);  // exactly one of these (objects told apart by their keys)
Shape anyJson();                        // passed back as it came (an undo payload); not looked into
// {value, label}: one entry of a choice list the core gives a form.
Shape choiceOf(Shape value);

// Method name -> the shape of its answer, in declaration order.
using Answers = std::vector<std::pair<std::string, Shape>>;

// Where `value` first strays from `shape` ("groups[0].tasks[2]: missing key \"due\""),
// or nothing when it conforms.
std::optional<std::string> mismatch(const Shape& shape, const nlohmann::json& value);

}  // namespace quorbit::views
