#include "app/settings_rpc.hpp"

#include "app/params.hpp"
#include "core/errors.hpp"
#include "core/settings/settings_choices.hpp"
#include "core/settings/settings_input.hpp"
#include "core/settings/theme_palette.hpp"

namespace quorbit {

namespace {

SettingsStore& storeOf(const session::Session& session) {
  if (auto* store = session.settingsStore()) return *store;
  throw UserError("Quorbit could not open its local database.");
}

}  // namespace

void registerSettings(Router& router, AppContext& context) {
  auto& session = context.session;

  router.add("settings.get", [&](const json&) { return toJson(session.settings()); });

  // params: the fields to change; an invalid value takes that field's fallback.
  // A failed write puts the previous record back and reports the failure.
  router.add("settings.update", [&](const json& params) {
    if (!params.is_object()) throw UserError("Give the settings to change.");
    return toJson(storeOf(session).update(params));
  });

  // What the user typed, checked first: a refused value keeps the field as it was.
  router.add("settings.setName", [&](const json& params) {
    const std::string name = checkedDisplayName(Params(params).optionalText("name"));
    storeOf(session).update({{"displayName", name}});
    return json{{"notice", name.empty() ? "Name removed" : "Hello, " + name + "! Name saved"}};
  });
  router.add("settings.setAccent", [&](const json& params) {
    storeOf(session).update({{"accent", checkedAccentInput(Params(params).optionalText("accent"))}});
    return json{{"notice", "Custom accent colour saved"}};
  });

  // Answers the defaults now in force and the record they replaced, for "Undo".
  router.add("settings.reset", [&](const json&) {
    const Settings previous = storeOf(session).reset();
    return json{{"settings", toJson(session.settings())}, {"previous", toJson(previous)}};
  });

  // Both palettes with the accent applied; the page picks one for `system`
  // from the device preference, which only it can see.
  router.add("settings.appearance", [&](const json&) {
    const Settings& settings = session.settings();
    return json{{"theme", themeName(settings.theme)},
                {"light", toJson(paletteFor(settings, false))},
                {"dark", toJson(paletteFor(settings, true))}};
  });

  router.add("settings.choices", [&](const json&) { return settingsChoicesJson(session.formatter()); });
}

}  // namespace quorbit
