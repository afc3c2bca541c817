/*
 * Turns request text into answer text. parseCall reads the JSON, answerParsed sends a non-empty
 * array to handleTogether and anything else to handle, and handle finds the method and runs it;
 * what a handler throws becomes an error object through errorFromCurrentException. handleTextAsync
 * first looks among the methods that answer later and otherwise takes the same path. The maps are
 * filled by registration and read without a lock, so registration must be finished before calls
 * arrive on another thread.
 */
#include "app/router.hpp"

#include <algorithm>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "core/errors.hpp"
#include "core/text/json_depth.hpp"

namespace quorbit {

namespace {

constexpr const char* kUnexpected = "Something went wrong.";
constexpr const char* kNotABridgeCall = "The request is not a valid bridge call.";

json userErrorJson(const UserError& e) {
  json error = {{"name", e.name()}, {"message", e.what()}};
  if (!e.field().empty()) error["field"] = e.field();
  if (!e.kind().empty()) error["kind"] = e.kind();
  return error;
}

// Answers carry the caller's id back unchanged when it is a number or text.
json idOf(const json& request) {
  // An id that is missing or of another type, such as true or a list, comes back as null.
  if (!request.is_object()) return nullptr;
  auto it = request.find("id");
  if (it == request.end() || !(it->is_number() || it->is_string())) return nullptr;
  return *it;
}

}  // namespace

void Router::checkAnswer(const std::string& method, const json& result) const {
  auto shape = shapes_.find(method);
  // A method without a declared shape passes unchecked.
  if (shape == shapes_.end()) return;
  if (auto problem = views::mismatch(shape->second, result)) {
    // Only test runs check; the message is for the developer reading the failure.
    const std::string message = "The answer of " + method + " does not match its declared shape: " + *problem;
    std::cerr << "quorbit: " << message << '\n';
    throw UserError(message, {}, "ContractError");
  }
}

// Call it only inside a catch block: the bare throw rethrows the exception being handled, and with
// none it would end the program.
json errorFromCurrentException() {
  try {
    throw;
  } catch (const UserError& e) {
    return userErrorJson(e);
  } catch (...) {
    // Internals (paths, SQL, library messages) never reach the page.
    return {{"name", "Error"}, {"message", kUnexpected}};
  }
}

void Router::add(const std::string& method, Handler handler) {
  // Looking in the other map as well keeps a name unique across both kinds; otherwise
  // handleTextAsync would find the async one and the plain one would be hidden from it.
  if (asyncHandlers_.count(method) || !handlers_.emplace(method, std::move(handler)).second) {
    throw std::logic_error("bridge method registered twice: " + method);
  }
}

void Router::addAsync(const std::string& method, AsyncHandler handler) {
  if (handlers_.count(method) || !asyncHandlers_.emplace(method, std::move(handler)).second) {
    throw std::logic_error("bridge method registered twice: " + method);
  }
}

void Router::declare(const views::Answers& answers) {
  for (const auto& [method, shape] : answers)
    if (!shapes_.emplace(method, shape).second) throw std::logic_error("view shape declared twice: " + method);
}

bool Router::has(const std::string& method) const {
  return handlers_.count(method) > 0 || asyncHandlers_.count(method) > 0;
}

std::vector<std::string> Router::methods() const {
  std::vector<std::string> names;
  for (const auto& [name, handler] : handlers_) names.push_back(name);
  for (const auto& [name, handler] : asyncHandlers_) names.push_back(name);
  // Each map is sorted by itself, but the two runs joined are not.
  std::sort(names.begin(), names.end());
  return names;
}

json Router::handle(json request) const {
  // The id is read before the try block, so a refused call still carries it.
  json answer = {{"id", idOf(request)}};
  try {
    if (!request.is_object() || !request.contains("method") || !request["method"].is_string()) {
      throw UserError(kNotABridgeCall, {}, "BadRequest");
    }
    const auto method = request["method"].get<std::string>();
    auto it = handlers_.find(method);
    if (it == handlers_.end()) {
      throw UserError("Unknown operation: " + method + ".", {}, "UnknownMethod");
    }
    // Moved, never copied: copies of request values recurse.
    json params = json::object();
    // A missing or null params leaves the empty object, so a handler can look up keys without a
    // check for null.
    if (auto given = request.find("params"); given != request.end() && !given->is_null()) params = std::move(*given);
    answer["result"] = it->second(params);
    if (checkAnswers_) checkAnswer(method, answer["result"]);
  } catch (...) {
    answer["error"] = errorFromCurrentException();
  }
  return answer;
}

void Router::handleTextAsync(std::string_view request, std::function<void(std::string)> reply) const {
  json parsed;
  if (auto refused = parseCall(request, parsed)) {
    reply(*refused);
    return;
  }
  // An array of calls has no method of its own, so it goes on to answerParsed, which runs its
  // calls in turn.
  const auto method = parsed.is_object() && parsed.contains("method") && parsed["method"].is_string()
                          ? parsed["method"].get<std::string>()
                          : std::string();
  auto it = asyncHandlers_.find(method);
  if (it == asyncHandlers_.end()) {
    reply(answerParsed(std::move(parsed)));
    return;
  }
  json id = idOf(parsed);
  json params = parsed.value("params", json::object());
  if (params.is_null()) params = json::object();
  // The copies of answer share this flag, so a handler that answers and then throws, or answers
  // twice, still sends one reply. It is a plain bool, which is why answers must come on the core
  // thread.
  auto answered = std::make_shared<bool>(false);
  // The id, method and reply are copied because this call may have returned by the time the answer
  // comes. The router itself is held by pointer and must outlive the pending work.
  auto answer = [this, id, method, reply, answered](const std::function<json()>& result) {
    if (*answered) return;
    *answered = true;
    json out = {{"id", id}};
    try {
      out["result"] = result();
      if (checkAnswers_) checkAnswer(method, out["result"]);
    } catch (...) {
      out["error"] = errorFromCurrentException();
    }
    reply(out.dump(-1, ' ', false, json::error_handler_t::replace));
  };
  try {
    // params is a local of this call, so a handler that goes on working later must copy what it
    // needs from it.
    it->second(params, answer);
  } catch (...) {
    // A failure before the work started (a form rule) answers at once.
    const auto error = std::current_exception();
    // Rethrowing inside answer gives this failure the same error object and the same single reply
    // as a later one.
    answer([error]() -> json { std::rethrow_exception(error); });
  }
}

json Router::handleTogether(json requests) const {
  // With 33 calls none is run, and the answer is one object with a null id instead of an array.
  if (requests.size() > kMaxCallsTogether) {
    return {{"id", nullptr}, {"error", {{"name", "BadRequest"}, {"message", "The request carries too many calls."}}}};
  }
  json answers = json::array();
  for (auto& request : requests) {
    // One that answers later would hold up the others.
    const auto method = request.is_object() ? request.find("method") : request.end();
    if (method != request.end() && method->is_string() && asyncHandlers_.count(method->get<std::string>())) {
      // The refusal takes the call's own place, so answers stay in step with requests and the
      // other calls still run.
      answers.push_back({{"id", idOf(request)},
                         {"error", {{"name", "BadRequest"}, {"message", "That operation is sent on its own."}}}});
      continue;
    }
    answers.push_back(handle(std::move(request)));
  }
  return answers;
}

std::optional<std::string> Router::parseCall(std::string_view request, json& parsed) {
  try {
    parsed = parseJsonWithin<json>(request);
    return std::nullopt;
  } catch (const std::exception& e) {
    const char* message = dynamic_cast<const JsonTooDeep*>(&e) ? "The request is nested too deeply." : kNotABridgeCall;
    json answer = {{"id", nullptr}, {"error", {{"name", "BadRequest"}, {"message", message}}}};
    return answer.dump();
  }
}

std::string Router::answerParsed(json parsed) const {
  // Replace invalid UTF-8 rather than throw: a handler may echo user text.
  const bool together = parsed.is_array() && !parsed.empty();
  // An empty array counts as a single call, so handle answers it with one BadRequest instead of an
  // empty list.
  return (together ? handleTogether(std::move(parsed)) : handle(std::move(parsed)))
      .dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string Router::handleText(std::string_view request) const {
  json parsed;
  if (auto refused = parseCall(request, parsed)) return *refused;
  return answerParsed(std::move(parsed));
}

}  // namespace quorbit
