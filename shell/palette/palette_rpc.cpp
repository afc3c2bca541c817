/*
 * Connects the palette registry to the router. Modules fill one registry at start, and both
 * handlers share it through a shared_ptr that lives as long as they do. Each handler calls
 * requireUnlocked before anything else. Session and router are captured by reference, so they must
 * outlive the handlers.
 */
#include "shell/palette/palette_rpc.hpp"

#include <memory>
#include <set>

#include "app/params.hpp"
#include "core/errors.hpp"
#include "shell/palette/palette_answer.hpp"
#include "shell/palette/palette_modules.hpp"
#include "shell/palette/palette_view_shapes.hpp"

namespace quorbit {

void registerPalette(Router& router, AppContext& context) {
  auto& session = context.session;
  router.declare(palette::viewShapes());
  auto registry = std::make_shared<palette::Registry>();
  palette::addModulesToPalette(*registry, session);

  const Router& routes = router;
  router.add("palette.search", [&session, &routes, registry](const json& params) {
    session.requireUnlocked();
    // The modules of this build, by their bridge prefixes ("shell" is the frame's own).
    std::set<std::string, std::less<>> prefixes{"shell"};
    // Read anew for each search, so methods added after registerPalette count too. "palette.run"
    // gives "palette"; a name without a dot is taken whole.
    for (const auto& method : routes.methods()) prefixes.insert(method.substr(0, method.find('.')));
    const palette::AnswerContext answerContext{
        *registry, session.stores(), session.settings(), session.formatter(),
        [&prefixes](std::string_view module) { return prefixes.contains(module); }};
    return palette::paletteAnswer(answerContext, Params(params).optionalText("q"));
  });
  // params: run (an operation an entry named) and text.
  router.add("palette.run", [&session, registry](const json& params) {
    session.requireUnlocked();
    const Params p(params);
    const auto* operation = registry->findOperation(p.optionalText("run"));
    if (!operation) throw UserError("That action is not available.");
    return (*operation)(p.optionalText("text"));
  });
}

}  // namespace quorbit
