// The app's own answers (app.info, session.*, settings.*, format.*, images.*), called
// through the real router, answer exactly the shapes app_view_shapes.cpp
// declares.
#include "app/testing/view_contract_test.hpp"

#include <string>
#include <vector>

namespace quorbit {
namespace {

using AppContract = testing::ViewContractTest;

TEST_F(AppContract, EveryAnswerHasItsDeclaredShape) {
  view("session.status");
  view("session.init");
  view("session.setup", {{"password", "12345678"}});
  view("session.activity");
  view("session.visibility", {{"visible", true}});
  view("session.changePassword", {{"currentPassword", "12345678"}, {"newPassword", "abcdefgh"}});
  view("session.lock");
  view("session.unlock", {{"password", "abcdefgh"}});

  view("app.info");
  view("settings.get");
  view("settings.update", {{"theme", "dark"}, {"timeFormat", "12h"}});
  view("settings.appearance");
  view("settings.choices");
  view("settings.page");
  view("settings.reset");
  view("settings.setName", {{"name", "Sam"}});
  view("settings.setAccent", {{"accent", "#FF9F0A"}});
  call("tasks.quickAdd", {{"title", "Water the plants"}});
  view("settings.clearAll");
  view("settings.undoClear");
  // 4 × 4 pixels.
  view("images.shrink", {{"dataUrl",
                          "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAQAAAAEEAIAAAB2A9VqAAAAHElEQVR4nGNgYCg1YH7x/"
                          "z+IRGFjEWKAkKTqAAD9LSjxL1FJJAAAAABJRU5ErkJggg=="},
                         {"type", "image/png"},
                         {"format", "png"}});
  view("format.context");
  view("format.parseAmount", {{"text", "1.234,50"}});
  view("format.parseAmount", {{"text", "lots"}});
  view("format.money", {{"cents", 123450}});
  view("format.parseTime", {{"text", "2:30 pm"}});
  view("format.parseTime", {{"text", "soon"}});
  view("format.dateField", {{"date", "2026-03-10"}});
  view("format.dateField", {{"date", ""}});
  view("format.searchWords", {{"text", "Café  crème"}});
  view("format.calendar", {{"month", "2026-03"}});

  view("session.eraseEverything");
  for (const char* prefix : {"app.", "session.", "settings.", "format.", "images."}) expectEveryViewCalled(prefix);
}

// Every operation a module registers declares its answer, so a screen's
// `call` is typed and the contract tests can check it; the test hooks are
// not the screens' and answer as they like.
TEST_F(AppContract, EveryRegisteredMethodHasADeclaredAnswer) {
  std::vector<std::string> undeclared;
  for (const auto& method : app_.router().methods())
    if (!method.starts_with("test.") && !app_.router().declared().contains(method)) undeclared.push_back(method);
  EXPECT_EQ(undeclared, std::vector<std::string>{});
}

}  // namespace
}  // namespace quorbit
