#pragma once
// Each module's palette registrations (shell/palette/palette_<module>.cpp).
#include "core/session/session.hpp"
#include "shell/palette/palette_registry.hpp"

namespace quorbit::palette {

void addTasksToPalette(Registry& registry, session::Session& session);
void addHabitsToPalette(Registry& registry, session::Session& session);
void addGoalsToPalette(Registry& registry, session::Session& session);
void addNotesToPalette(Registry& registry, session::Session& session);
void addJournalToPalette(Registry& registry, session::Session& session);
void addBillsToPalette(Registry& registry, session::Session& session);
void addDeadlinesToPalette(Registry& registry, session::Session& session);
void addMediaToPalette(Registry& registry, session::Session& session);
void addChecklistsToPalette(Registry& registry, session::Session& session);
void addVehiclesToPalette(Registry& registry, session::Session& session);
void addMealsToPalette(Registry& registry, session::Session& session);
void addVaultToPalette(Registry& registry, session::Session& session);
void addBusinessToPalette(Registry& registry, session::Session& session);

// Every module of this build, one line each.
void addModulesToPalette(Registry& registry, session::Session& session);

}  // namespace quorbit::palette
