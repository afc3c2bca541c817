/*
 * Expands the module list into one registration call per module, in the order of that list.
 */
#include "shell/palette/palette_modules.hpp"

namespace quorbit::palette {

void addModulesToPalette(Registry& registry, session::Session& session) {
#define QUORBIT_PALETTE_ADD(Module) add##Module##ToPalette(registry, session);
  QUORBIT_PALETTE_MODULES(QUORBIT_PALETTE_ADD)
#undef QUORBIT_PALETTE_ADD
}

}  // namespace quorbit::palette
