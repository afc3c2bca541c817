// Which modules this build has. Each module adds one line here.
#include "app/app.hpp"
#include "app/app_view_shapes.hpp"
#include "app/attachments_rpc.hpp"
#include "app/format_rpc.hpp"
#include "app/images_rpc.hpp"
#include "app/info_rpc.hpp"
#include "app/session_rpc.hpp"
#include "app/settings_rpc.hpp"
#include "app/test_hooks_rpc.hpp"
#include "exchange/backup/backup_rpc.hpp"
#include "exchange/export/exports_rpc.hpp"
#include "exchange/sync/sync_rpc.hpp"
#include "household/career/career_rpc.hpp"
#include "household/home/home_rpc.hpp"
#include "household/meals/meals_rpc.hpp"
#include "household/travel/travel_rpc.hpp"
#include "household/vault/vault_rpc.hpp"
#include "household/vehicles/vehicles_rpc.hpp"
#include "money/bills/bills_rpc.hpp"
#include "money/business/business_rpc.hpp"
#include "money/overview/overview_rpc.hpp"
#include "money/wishlist/wishlist_rpc.hpp"
#include "planning/checklists/checklists_rpc.hpp"
#include "planning/deadlines/deadlines_rpc.hpp"
#include "planning/goals/goals_rpc.hpp"
#include "planning/habits/habits_rpc.hpp"
#include "planning/journal/journal_rpc.hpp"
#include "planning/media/media_reading.hpp"
#include "planning/media/media_rpc.hpp"
#include "planning/notes/notes_rpc.hpp"
#include "planning/tasks/tasks_rpc.hpp"
#include "planning/vision/vision_rpc.hpp"
#include "shell/palette/palette_rpc.hpp"
#include "shell/sample/sample_rpc.hpp"
#include "shell/settings_page_rpc.hpp"
#include "shell/shell_rpc.hpp"

namespace quorbit {

// The order follows the handles: a module that returns one runs before those that take it. The
// handlers of registerFormat keep a reference to context.session, so the context must outlive the
// router's use. If two modules add the same method name, Router::add throws and the remaining
// modules are not registered.
void registerModules(Router& router, AppContext& context) {
  router.declare(appViewShapes());
  registerAppInfo(router);
  registerSession(router, context);
  registerSettings(router, context);
  registerFormat(router, context);
  registerImages(router);
  const auto tasks = registerTasks(router, context);
  const auto habits = registerHabits(router, context);
  const auto vision = registerVision(router, context);
  // The media store is made ahead of its bridge methods: registerGoals needs to read it, while
  // registerMedia needs the goals handle. Doing both in one step would leave a circle.
  const auto media = addMediaStore(context);
  const auto goals =
      registerGoals(router, context, tasks, habits, vision, std::make_shared<const media::StoreReading>(media));
  // Vision takes two steps for the same reason: goals needs the vision handle, and these pages
  // need goals.
  registerVisionPages(router, context, vision, goals);
  registerJournal(router, context);
  const auto notes = registerNotes(router, context);
  registerDeadlines(router, context, notes, tasks);
  registerChecklists(router, context);
  registerMedia(router, context, media, goals);
  // The finance handle made here is passed to the overview, business, vehicles and travel, so
  // bills stays ahead of those four.
  const auto finance = registerBills(router, context);
  registerFinanceOverview(router, context, finance);
  registerBusiness(router, context, finance);
  registerVehicles(router, context, finance);
  // Vault takes attachments, and travel and home take both, so these two lines keep their order
  // and stay above them.
  const auto attachments = registerAttachments(router, context);
  const auto vault = registerVault(router, context, attachments);
  registerTravel(router, context, finance, attachments, vault);
  registerHome(router, context, attachments, vault);
  registerMeals(router, context);
  registerWishlist(router, context);
  registerCareer(router, context, tasks);
  registerShell(router, context);
  registerPalette(router, context);
  registerBackup(router, context);
  registerExports(router, context);
  registerSettingsPage(router, context);
  registerSample(router, context);
  registerSync(router, context);

  // Without testHooks no answer is compared with the shapes declared at the top, so a stray key
  // reaches the page unnoticed.
  if (context.testHooks) {
    registerTestHooks(router, context);
    // End-to-end runs also catch an answer that strays from its declared shape.
    router.checkAnswers();
  }
}

}  // namespace quorbit
