#include "core/views/typescript.hpp"

#include <cctype>
#include <map>
#include <set>
#include <stdexcept>

namespace quorbit::views {
namespace {

using Node = Shape::Node;

std::string pad(int depth) { return std::string(static_cast<std::size_t>(depth) * 2, ' '); }

std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'' || c == '\\') out += '\\';
    out += c;
  }
  return out + "'";
}

bool isIdentifier(const std::string& key) {
  if (key.empty() || std::isdigit(static_cast<unsigned char>(key[0]))) return false;
  for (char c : key)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '$') return false;
  return true;
}

// Written inline, does this type need parentheses before `[]`?
bool isCompound(const Shape& shape) {
  const Node& node = shape.node();
  if (!node.name.empty()) return false;
  return node.kind == Kind::Nullable || node.kind == Kind::AnyOf ||
         (node.kind == Kind::Enum && node.values.size() > 1) || (node.kind == Kind::Object && !node.inner.empty());
}

class Writer {
 public:
  // The type of `shape` as written where it is used: a name, or the type itself.
  std::string use(const Shape& shape, int depth) {
    const Node& node = shape.node();
    if (node.name.empty()) return inlineType(node, depth);
    declare(shape);
    return node.name;
  }

  void declare(const Shape& shape) {
    const Node& node = shape.node();
    auto [seen, added] = names_.try_emplace(node.name, &node);
    if (!added && seen->second == &node) return;
    const std::string text = declaration(node);
    if (!added) {
      // The same declaration built twice (a helper called from two places) is one type.
      auto earlier = texts_.find(node.name);
      if (earlier == texts_.end() || earlier->second != text)
        throw std::logic_error("two different view shapes are named " + node.name);
      return;
    }
    texts_[node.name] = text;
    order_.push_back(text);
  }

  std::string declarations() const {
    std::string out;
    for (const auto& text : order_) out += text + "\n";
    return out;
  }

 private:
  std::string declaration(const Node& node) {
    if (node.kind != Kind::Object) return "export type " + node.name + " = " + inlineType(node, 0) + ";\n";
    std::string head = "export interface " + node.name + " ";
    if (!node.inner.empty()) head += "extends " + use(node.inner[0], 0) + " ";
    return head + members(node, 0, {}) + "\n";
  }

  std::string inlineType(const Node& node, int depth) {
    switch (node.kind) {
      case Kind::Text: return "string";
      case Kind::Number:
      case Kind::Integer: return "number";
      case Kind::Boolean: return "boolean";
      case Kind::Literal: return node.literal ? "true" : "false";
      case Kind::Json: return "unknown";
      case Kind::Enum: {
        std::string out;
        for (const auto& value : node.values) out += (out.empty() ? "" : " | ") + quoted(value);
        return out;
      }
      case Kind::List: {
        const std::string item = use(node.inner[0], depth);
        return isCompound(node.inner[0]) ? "(" + item + ")[]" : item + "[]";
      }
      case Kind::Map: return "Record<string, " + use(node.inner[0], depth) + ">";
      case Kind::Nullable: return use(node.inner[0], depth) + " | null";
      case Kind::Optional: return use(node.inner[0], depth);
      case Kind::Object: return object(node, depth, {});
      case Kind::AnyOf: return forms(node, depth);
    }
    return "unknown";
  }

  std::string object(const Node& node, int depth, const std::set<std::string>& never) {
    const std::string body = members(node, depth, never);
    return node.inner.empty() ? body : use(node.inner[0], depth) + " & " + body;
  }

  // `{ key: type; ... }` with this object's own fields; `never` adds keys it
  // must not have (the other forms' keys, so screens can test any of them).
  std::string members(const Node& node, int depth, const std::set<std::string>& never) {
    std::string out = "{\n";
    for (std::size_t i = node.ownFrom; i < node.fields.size(); ++i) {
      const Field& field = node.fields[i];
      out += pad(depth + 1) + (isIdentifier(field.key) ? field.key : quoted(field.key)) + (field.optional ? "?" : "") +
             ": " + use(field.shape, depth + 1) + ";\n";
    }
    for (const auto& key : never) out += pad(depth + 1) + (isIdentifier(key) ? key : quoted(key)) + "?: never;\n";
    return out + pad(depth) + "}";
  }

  // A union whose object forms each rule out the keys only the others have,
  // so `if (page.notFound)` narrows as the screens expect.
  std::string forms(const Node& node, int depth) {
    std::set<std::string> all;
    for (const auto& form : node.inner)
      for (const auto& field : form.node().fields) all.insert(field.key);
    std::string out;
    for (const auto& form : node.inner) {
      const Node& f = form.node();
      std::set<std::string> never;
      if (f.kind == Kind::Object) {
        never = all;
        for (const auto& field : f.fields) never.erase(field.key);
      }
      std::string type;
      if (never.empty())
        type = use(form, depth);
      else if (!f.name.empty())
        type = use(form, depth) + " & " + members(Node{Kind::Object}, depth, never);
      else
        type = object(f, depth, never);
      out += (out.empty() ? "" : " | ") + (isCompound(form) && f.kind != Kind::Object ? "(" + type + ")" : type);
    }
    return out;
  }

  std::map<std::string, const Node*> names_;
  std::map<std::string, std::string> texts_;
  std::vector<std::string> order_;
};

}  // namespace

std::string typeNameOf(const std::string& method) {
  std::string out;
  bool upper = true;
  for (char c : method) {
    if (c == '.') {
      upper = true;
      continue;
    }
    out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  return out;
}

std::string typescriptFor(const Answers& answers) {
  Writer writer;
  std::string map = "export interface BridgeAnswers {\n";
  for (const auto& [method, shape] : answers) {
    const Shape named = shape.node().name.empty() ? shape.named(typeNameOf(method)) : shape;
    writer.declare(named);
    map += "  " + quoted(method) + ": " + named.node().name + ";\n";
  }
  map += "}\n";
  return "// Generated by the build (quorbit-view-types) from the view shapes the C++\n"
         "// modules declare; see docs/view-contract.md. Do not edit: change the\n"
         "// declaration in C++ and rebuild.\n\n" +
         writer.declarations() + map +
         "\nexport type BridgeMethod = keyof BridgeAnswers;\n"
         "export type BridgeAnswer<M extends BridgeMethod> = BridgeAnswers[M];\n";
}

}  // namespace quorbit::views
