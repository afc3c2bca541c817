#include "shell/palette/palette_modules.hpp"

namespace quorbit::palette {

void addModulesToPalette(Registry& registry, session::Session& session) {
  addTasksToPalette(registry, session);
  addHabitsToPalette(registry, session);
  addGoalsToPalette(registry, session);
  addNotesToPalette(registry, session);
  addJournalToPalette(registry, session);
  addBillsToPalette(registry, session);
  addDeadlinesToPalette(registry, session);
  addMediaToPalette(registry, session);
  addChecklistsToPalette(registry, session);
  addVehiclesToPalette(registry, session);
  addMealsToPalette(registry, session);
  addVaultToPalette(registry, session);
  addBusinessToPalette(registry, session);
}

}  // namespace quorbit::palette
