// Every vision view, called through the real router in the states its
// screens meet, answers exactly the shape vision_view_shapes.cpp declares.
#include "app/testing/view_contract_test.hpp"

namespace quorbit {
namespace {

class VisionContract : public testing::ViewContractTest {
 protected:
  // Runs before the test body, so the calls below find a session already set up.
  VisionContract() { call("session.setup", {{"password", "12345678"}}); }
};

TEST_F(VisionContract, EveryViewAnswersItsDeclaredShape) {
  // These come first, while there are no dreams or letters, to check the answers of empty pages.
  view("vision.dreams");
  view("vision.letters");
  view("vision.achievements");
  view("vision.page");
  // The editor's own form is filled in and sent back, so what the editor answers must also be
  // accepted by the save.
  json form = view("vision.dreamEditor")["form"];
  form["title"] = "Walk the Camino";
  form["areaId"] = "area-health";
  form["targetYear"] = "2028";
  form["cost"] = "€ 2.500";
  const std::string id = call("vision.saveDream", {{"form", form}})["id"];
  // Has only a title, which covers a dream whose optional fields were never sent.
  const std::string aurora = call("vision.saveDream", {{"form", {{"title", "See the aurora"}}}})["id"];
  call("vision.letGo", {{"id", aurora}, {"reason", "Too cold"}});
  call("vision.backOnList", {{"id", aurora}});
  // The record that the delete answers is passed back unchanged as the one to restore.
  call("vision.restoreDream", {{"dream", call("vision.deleteDream", {{"id", aurora}})["removed"]}});
  view("vision.dreamEditor", {{"id", id}});
  call("vision.turnIntoGoal", {{"id", id}});
  // The sheet is checked twice, once with a goal made from the dream and once after it is
  // achieved.
  view("vision.dream", {{"id", id}});
  call("vision.achieveDream", {{"id", id}, {"date", "2026-05-01"}, {"reflection", "Blisters"}});
  view("vision.dream", {{"id", id}});
  for (const char* group : {"none", "area", "status"}) view("vision.dreams", {{"group", group}});
  view("vision.achievements");

  const json page = view("vision.page");
  // The month is taken from the page's answer, so the test doesn't depend on the day it runs.
  const std::string month = page["wheel"]["month"];
  for (const char* area : {"area-health", "area-career", "area-home"})
    call("vision.rate", {{"month", month}, {"areaId", area}, {"score", 6}, {"note", ""}});
  // A rating in the previous month gives the wheel two months with data; this one is sent without
  // a note.
  call("vision.rate", {{"month", page["wheel"]["previousMonth"]}, {"areaId", "area-health"}, {"score", 4}});
  call("vision.setTheme", {{"year", page["theme"]["year"]}, {"text", "Year of courage"}});
  view("vision.page", {{"month", month}});
  json area = view("vision.areaEditor")["form"];
  area["name"] = "Music";
  call("vision.saveArea", {{"form", area}});
  view("vision.areaEditor", {{"id", "area-health"}});
  view("vision.page", {{"month", page["wheel"]["previousMonth"]}});

  json letter = view("vision.letterEditor")["form"];
  letter["body"] = "Hello, future me";
  call("vision.createLetter", {{"form", letter}});
  view("vision.letters");
  // A letter whose day has come, brought back by a restore.
  json backup = json::parse(call("backup.make")["text"].get<std::string>());
  // vision.letter refuses a sealed letter, so the opening day is moved into the past in the backup
  // and imported in place of the current data.
  for (auto& letterRecord : backup["data"]["futureLetters"]) letterRecord["openOn"] = "2020-01-01";
  call("backup.read", {{"upload", app_.inbox().put(backup.dump())}, {"name", "b.json"}});
  call("backup.import", {{"mode", "replace"}});
  const json ready = view("vision.letters");
  view("vision.letter", {{"id", ready["sections"][0]["letters"][0]["id"]}});
  call("vision.deleteLetter", {{"id", ready["sections"][0]["letters"][0]["id"]}});
  // Has to stay last, after all the calls it looks back on. A new view under this prefix needs its
  // own call above.
  expectEveryViewCalled("vision.");
}

}  // namespace
}  // namespace quorbit
