#pragma once
// What choosing a palette entry does, as data the screen runs: open a route,
// open an editor (after the route, for a record or with a title filled in),
// or run a core operation on a text. Ids go into routes encoded: they come
// from other devices and backups.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quorbit::palette {

struct Action {
  std::string to = {};      // a route
  std::string editor = {};  // an editor's name ("task", "habit", ...)
  std::string id = {};      // the record the editor opens
  std::string title = {};   // the editor's preset title
  std::string run = {};     // an operation of `palette.run` ("addTask"), or "lock"
  std::string text = {};    // the operation's text

  nlohmann::json toJson() const;  // the empty parts left out
};

// `prefix` followed by the id as one path segment, as encodeURIComponent writes it.
std::string routeTo(std::string_view prefix, std::string_view id);

inline Action goTo(std::string route) { return {.to = std::move(route)}; }
inline Action openEditor(std::string route, std::string editor, std::string id = {}, std::string title = {}) {
  return {.to = std::move(route), .editor = std::move(editor), .id = std::move(id), .title = std::move(title)};
}
inline Action runOn(std::string operation, std::string text) {
  return {.run = std::move(operation), .text = std::move(text)};
}

}  // namespace quorbit::palette
