#pragma once
// The modules of this build in the palette, one line each: a module's file
// modules/palette_<module>.cpp defines add<Module>ToPalette, declared here.
#include "core/session/session.hpp"
#include "shell/palette/palette_registry.hpp"

#define QUORBIT_PALETTE_MODULES(X) \
  X(Tasks)                         \
  X(Habits)                        \
  X(Goals)                         \
  X(Notes)                         \
  X(Journal)                       \
  X(Bills)                         \
  X(Deadlines)                     \
  X(Media)                         \
  X(Checklists)                    \
  X(Vehicles)                      \
  X(Meals)                         \
  X(Vault)                         \
  X(Business)                      \
  X(Home)                          \
  X(Travel)                        \
  X(Wishlist)                      \
  X(Career)

namespace quorbit::palette {

#define QUORBIT_PALETTE_DECLARE(Module) void add##Module##ToPalette(Registry& registry, session::Session& session);
QUORBIT_PALETTE_MODULES(QUORBIT_PALETTE_DECLARE)
#undef QUORBIT_PALETTE_DECLARE

// Every module above, in that order.
void addModulesToPalette(Registry& registry, session::Session& session);

}  // namespace quorbit::palette
