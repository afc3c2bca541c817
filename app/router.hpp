#pragma once
// Maps bridge method names ("module.operation") to handlers and turns a request
// into its answer. Handlers run on the core thread; a UserError becomes
// {name, message, field?, kind?}, anything else "Something went wrong.".
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace quorbit {

using json = nlohmann::json;

class Router {
 public:
  using Handler = std::function<json(const json& params)>;

  // Registering the same method twice is a wiring bug and throws.
  void add(const std::string& method, Handler handler);
  bool has(const std::string& method) const;
  std::vector<std::string> methods() const;

  // {"id", "method", "params"?} -> {"id", "result"} or {"id", "error"}.
  json handle(const json& request) const;
  // The same for raw text from a transport; bad JSON is answered, never thrown.
  std::string handleText(std::string_view request) const;

 private:
  std::map<std::string, Handler> handlers_;
};

// The error object of an answer, from the exception in flight.
json errorFromCurrentException();

}  // namespace quorbit
