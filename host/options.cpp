/*
 * Reads the arguments once from left to right. A leading serve selects the mode, and the mode
 * decides which options are known; a repeated option overwrites the earlier value.
 */
#include "host/options.hpp"

#include <charconv>
#include <stdexcept>

namespace quorbit {

HostOptions parseOptions(const std::vector<std::string>& args) {
  HostOptions options;
  size_t i = 0;
  if (!args.empty() && args[0] == "serve") {
    options.serve = true;
    i = 1;
  }
  // Moves i onto the value, which the loop's own ++i then passes: in serve --port 8123, i goes
  // from 1 to 2 here, then to 3.
  auto value = [&](const std::string& name) -> const std::string& {
    if (i + 1 >= args.size()) throw std::invalid_argument(name + " needs a value.");
    return args[++i];
  };
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--data-dir") {
      options.dataDir = value(arg);
    } else if (arg == "--port" && options.serve) {
      const std::string& text = value(arg);
      int port = -1;
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
      // from_chars stops at the first foreign character: 80x gives 80 with end at the x and is
      // refused.
      if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535) {
        throw std::invalid_argument("--port needs a number from 0 to 65535.");
      }
      options.port = port;
    } else if (arg == "--test-hooks" && options.serve) {
      options.testHooks = true;
    } else if (arg == "--web-dir" && options.serve) {
      options.webDir = value(arg);
    } else if (arg == "--self-test" && !options.serve) {
      options.selfTest = true;
    } else if (arg == "--screenshot" && !options.serve) {
      options.screenshot = value(arg);
    } else {
      throw std::invalid_argument("Unknown option " + arg + ".");
    }
  }
  return options;
}

}  // namespace quorbit
