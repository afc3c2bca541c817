#pragma once
// Maps bridge method names ("module.operation") to handlers and turns a request
// into its answer. Handlers run on the core thread; a UserError becomes
// {name, message, field?, kind?}, anything else "Something went wrong.".
// Modules also declare the shapes of their view answers here (core/views).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/views/shape.hpp"

namespace quorbit {

using json = nlohmann::json;

// The most calls one request may carry together.
inline constexpr std::size_t kMaxCallsTogether = 32;

class Router {
 public:
  using Handler = std::function<json(const json& params)>;
  // A method that answers later (after network I/O off the core thread):
  // it calls `answer` once, on the core thread, with a function that gives
  // the result or throws the failure.
  using Answer = std::function<void(const std::function<json()>& result)>;
  using AsyncHandler = std::function<void(const json& params, Answer answer)>;

  // Registering the same method twice is a wiring bug and throws.
  void add(const std::string& method, Handler handler);
  void addAsync(const std::string& method, AsyncHandler handler);
  bool has(const std::string& method) const;
  std::vector<std::string> methods() const;

  // The answer shapes of a module's views; the build generates the screens'
  // TypeScript types from them. Declaring a method twice throws.
  void declare(const views::Answers& answers);
  const std::map<std::string, views::Shape>& declared() const { return shapes_; }
  // From now on a declared method whose answer strays from its shape answers
  // a ContractError naming the stray key (the core's test hooks turn this on).
  void checkAnswers() { checkAnswers_ = true; }

  // {"id", "method", "params"?} -> {"id", "result"} or {"id", "error"}.
  json handle(json request) const;
  // The same for raw text from a transport; bad or too deeply nested JSON is
  // answered, never thrown. An array of calls (methods that answer at once)
  // is answered with an array, each call run in turn: what a page asks
  // together with an unlock then reads the data it opened.
  std::string handleText(std::string_view request) const;
  // Either kind of method; `reply` gets the answer text when it is ready.
  void handleTextAsync(std::string_view request, std::function<void(std::string)> reply) const;

 private:
  void checkAnswer(const std::string& method, const json& result) const;
  // Parses a transport's text once, behind the depth check; the refusal's
  // answer text when it is not a call we read.
  static std::optional<std::string> parseCall(std::string_view request, json& parsed);
  std::string answerParsed(json parsed) const;
  json handleTogether(json requests) const;

  std::map<std::string, Handler> handlers_;
  std::map<std::string, AsyncHandler> asyncHandlers_;
  std::map<std::string, views::Shape> shapes_;
  bool checkAnswers_ = false;
};

// The error object of an answer, from the exception in flight.
json errorFromCurrentException();

}  // namespace quorbit
