#pragma once
// The TypeScript side of the declared view shapes: one `export interface` or
// `export type` per named shape, an unnamed answer named after its method
// ("tasks.listEditor" -> TasksListEditor), and the map from method to answer
// type (`BridgeAnswers`) that types the front end's bridge queries.
#include <string>

#include "core/views/shape.hpp"

namespace quorbit::views {

// The whole generated file. Throws std::logic_error when two different
// shapes share a name.
std::string typescriptFor(const Answers& answers);

// "tasks.listEditor" -> "TasksListEditor".
std::string typeNameOf(const std::string& method);

}  // namespace quorbit::views
