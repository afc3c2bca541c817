#pragma once
// What the shell knows of the modules in this build. A module is present when
// it answers bridge methods under its prefix ("tasks.view"); its badge and
// availability figures come from its `<module>.counts` answer and its card
// from `<module>.dashboard`. The bridge side reads them from the router; tests
// give a table.
#include <optional>
#include <string_view>

namespace quorbit::shell {

class ModuleFacts {
 public:
  virtual ~ModuleFacts() = default;
  virtual bool present(std::string_view module) const = 0;
  // A figure from `<module>.counts`; nothing when the module or the figure is
  // missing or its store could not answer.
  virtual std::optional<int> figure(std::string_view module, std::string_view key) const = 0;

  int figureOr0(std::string_view module, std::string_view key) const { return figure(module, key).value_or(0); }
};

}  // namespace quorbit::shell
