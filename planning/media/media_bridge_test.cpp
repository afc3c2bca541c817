// The Reading & Media bridge methods through the real router and core thread,
// on a pinned day (1 July 2026) so the reading pace has a known day.
#include <gtest/gtest.h>

#include "app/testing/bridge_test.hpp"

namespace quorbit {
namespace {

// Each test starts with an unlocked session and a clock fixed on 1 July 2026, so dates and paces
// can be compared as exact texts.
class MediaBridge : public testing::BridgeTest {
 protected:
  MediaBridge() : BridgeTest(pinnedAt("2026-07-01T10:00:00Z")) { setUpUnlocked(); }
  // Adds an item the way the dialog does: asks the editor for a blank form of that kind, fills in
  // the title and saves it. Returns the new id; the kind is a book unless the test says otherwise.
  std::string add(const std::string& title, const std::string& kind = "book") {
    json form = result("media.editor", {{"kind", kind}})["form"];
    form["title"] = title;
    return result("media.saveForm", {{"form", form}})["id"];
  }
  // Asks for the item afresh on each call, so a check made after a change sees the stored state
  // and not an earlier answer.
  json item(const std::string& id) { return result("media.item", {{"id", id}})["item"]; }
};

TEST_F(MediaBridge, TheDialogRefusesAndTakesDatesFromTheCore) {
  json form = result("media.editor")["form"];
  EXPECT_EQ(form["kind"], "book");
  EXPECT_EQ(error("media.saveForm", {{"form", form}})["message"], "Give it a title.");
  form["title"] = "Dune";
  // Choosing a status only reworks the form and hands it back; nothing is stored until
  // media.saveForm. The finish date comes from the pinned clock.
  form = result("media.formStatus", {{"form", form}, {"status", "done"}})["form"];
  EXPECT_EQ(form["finishedOn"], "2026-07-01");
  form["startedOn"] = "2026-07-05";
  // A check answers its errors as a normal result, keyed by field, whereas a refused save arrives
  // through error(). Here the start, 5 July, lies after the finish, 1 July.
  EXPECT_EQ(result("media.checkForm", {{"form", form}})["errors"]["finishedOn"],
            "The finish date is before the start date.");
  form["startedOn"] = "2026-06-01";
  // The two spellings differ only in the hash sign and letter case.
  form["tags"] = {"#Sci-Fi", "sci-fi"};
  const json saved = result("media.saveForm", {{"form", form}});
  EXPECT_EQ(saved["notice"], "“Dune” added");
  // Both end days count: 30 days of June plus 1 July make 31.
  EXPECT_EQ(item(saved["id"])["dateLine"], "Started 01-06-2026 · Finished 01-07-2026 · in 31 days");
  EXPECT_EQ(item(saved["id"])["tags"][0]["label"], "#Sci-Fi");
}

TEST_F(MediaBridge, FinishingABookCountsTowardsTheReadingGoalAndUndoPutsItBack) {
  EXPECT_EQ(result("media.saveReadingGoal", {{"form", {{"target", "2"}, {"goalId", ""}}}})["notice"],
            "Reading goal for 2026: 2 books");
  const std::string dune = add("Dune");
  EXPECT_EQ(result("media.setStatus", {{"id", dune}, {"status", "inProgress"}})["notice"], "Marked as reading");
  // This answer is kept because its `before` is what media.restoreStatus needs further down.
  const json done = result("media.setStatus", {{"id", dune}, {"status", "done"}});
  EXPECT_EQ(done["notice"], "Book 1 of 2 for 2026");
  const json card = result("media.library")["goal"]["progress"];
  EXPECT_EQ(card["heading"], "1 of 2 books in 2026");
  // With a target of 2, floor(2 × 182 ÷ 365) = 0 books are expected by day 182, so one finished
  // book is on track.
  EXPECT_EQ(card["line"], "On track · 1 to go");
  EXPECT_EQ(result("media.restoreStatus", {{"id", dune}, {"before", done["before"]}})["notice"], "Restored");
  // The undo goes back to the reading state, not to the one before it: the start date stays and
  // only the finish date is gone.
  EXPECT_EQ(item(dune)["dateLine"], "Started 01-07-2026");
  EXPECT_EQ(result("media.library")["goal"]["progress"]["heading"], "0 of 2 books in 2026");

  // Added with the default kind, so it is a book and can fill the second place in the goal.
  const std::string arrival = add("Arrival");
  result("media.setStatus", {{"id", dune}, {"status", "done"}});
  EXPECT_EQ(result("media.setStatus", {{"id", arrival}, {"status", "done"}})["notice"],
            "Book 2 of 2 for 2026. Reading goal reached! 🎉");
  EXPECT_EQ(result("media.library")["goal"]["progress"]["line"], "Goal reached. Well done!");
  EXPECT_EQ(result("media.library")["subtitle"], "Finished this year: 2 books");
}

TEST_F(MediaBridge, BehindPaceSaysHowManyByNow) {
  EXPECT_EQ(result("media.library")["goal"]["empty"]["text"],
            "Set a goal for how many books you want to read in 2026.");
  result("media.saveReadingGoal", {{"form", {{"target", "12"}, {"goalId", ""}}}});
  // Day 182 of 365: floor(12 × 182 ÷ 365) = 5 expected, none done.
  const json progress = result("media.library")["goal"]["progress"];
  EXPECT_EQ(progress["line"], "Behind pace · 12 to go (about 5 by now)");
  EXPECT_TRUE(progress["behind"]);
  // One above the upper limit of 1000.
  EXPECT_EQ(error("media.saveReadingGoal", {{"form", {{"target", "1001"}, {"goalId", ""}}}})["message"],
            "Enter a whole number from 1 to 1000.");
}

TEST_F(MediaBridge, ALinkedReadingGoalCountsInTheGoalsProgress) {
  json goalForm = result("goals.editor")["form"];
  goalForm["title"] = "Read more";
  // The id is needed twice below: to hang the key result on the goal, and to link the reading goal
  // to it.
  const std::string goalId = result("goals.saveForm", {{"form", goalForm}})["id"];
  result("goals.saveKeyResult",
         {{"goalId", goalId},
          {"form", {{"title", "Books"}, {"source", "books"}, {"target", "4"}, {"weight", "1"}, {"unit", ""}}}});
  // Links the reading goal to the goal above; the earlier test passes an empty goalId and stays
  // unlinked.
  result("media.saveReadingGoal", {{"form", {{"target", "4"}, {"goalId", goalId}}}});
  const std::string dune = add("Dune");
  add("Arrival", "film");
  result("media.setStatus", {{"id", dune}, {"status", "done"}});

  // One finished book feeds two separate rows, the linked reading goal and the key result whose
  // source is books. Each shows 1 of 4.
  const json goal = result("goals.page", {{"id", goalId}})["goal"];
  EXPECT_EQ(goal["keyResults"]["reading"]["title"], "Books read in 2026");
  EXPECT_EQ(goal["keyResults"]["reading"]["value"], "1 / 4");
  EXPECT_EQ(goal["keyResults"]["items"][0]["value"], "1 / 4");
  // The reading goal (1 of 4) and the key result (1 of 4), weight 1 each.
  EXPECT_EQ(goal["percent"], 25);
  const json linked = result("media.library")["goal"]["linked"];
  EXPECT_EQ(linked["title"], "Read more");
  EXPECT_FALSE(linked["canMark"]);
  EXPECT_EQ(result("media.readingGoalEditor")["form"]["goalId"], goalId);

  const json removed = result("media.removeReadingGoal");
  EXPECT_EQ(removed["notice"], "Reading goal for 2026 removed");
  // Removing the reading goal also takes its row off the linked goal's page.
  EXPECT_TRUE(result("goals.page", {{"id", goalId}})["goal"]["keyResults"]["reading"].is_null());
  EXPECT_EQ(result("media.restoreReadingGoal", {{"goal", removed["removed"]}})["notice"], "Reading goal restored");
}

TEST_F(MediaBridge, HighlightsAndDeleteUndo) {
  const std::string dune = add("Dune");
  EXPECT_EQ(error("media.saveHighlight", {{"id", dune}, {"text", "  "}})["message"], "A highlight needs some text.");
  EXPECT_EQ(result("media.saveHighlight",
                   {{"id", dune}, {"text", "Fear is the mind-killer."}, {"location", "p. 8"}})["notice"],
            "Highlight added");
  // The id is read before the delete, so that the restored highlight can be shown to be the same
  // one and not a new copy.
  const std::string hid = item(dune)["highlights"]["rows"][0]["id"];
  const json removed = result("media.deleteHighlight", {{"id", dune}, {"highlightId", hid}});
  EXPECT_EQ(item(dune)["highlights"]["title"], "Highlights 0");
  result("media.restoreHighlight", {{"id", dune}, {"highlight", removed["removed"]}});
  EXPECT_EQ(item(dune)["highlights"]["rows"][0]["id"], hid);

  EXPECT_EQ(result("media.deleteConfirmation", {{"id", dune}})["text"],
            "This book and its notes and highlights will be deleted. You can undo straight after.");
  const json deleted = result("media.delete", {{"id", dune}});
  EXPECT_EQ(deleted["notice"], "“Dune” deleted");
  // A missing item is an ordinary answer with `notFound` filled when read, but an error when
  // changed, as the last check shows.
  EXPECT_FALSE(result("media.item", {{"id", dune}})["notFound"].is_null());
  result("media.restore", {{"item", deleted["removed"]}});
  // The removed item carries its highlights with it, so a single restore brings both back.
  EXPECT_EQ(item(dune)["highlights"]["title"], "Highlights 1");
  EXPECT_EQ(error("media.setStatus", {{"id", "gone"}, {"status", "done"}})["message"], "That item no longer exists.");
}

TEST_F(MediaBridge, TheLibraryFiltersAndSaysWhatIsLeft) {
  EXPECT_FALSE(result("media.library")["empty"].is_null());
  add("Dune");
  // The library isn't empty here, so the answer uses `noMatch`, not `empty`. Its sentence quotes
  // the search text when there is one and speaks only of filters otherwise.
  const json none = result("media.library", {{"query", "zzz"}});
  EXPECT_EQ(none["noMatch"]["text"], "No items match “zzz” with these filters.");
  EXPECT_EQ(none["noMatch"]["clear"], "Clear filters");
  const json films = result("media.library", {{"kind", "film"}});
  EXPECT_EQ(films["noMatch"]["text"], "No items with these filters yet.");
  // Status labels follow the chosen kind: the film filter says "Watching".
  EXPECT_EQ(films["filters"]["statuses"]["chips"][1]["label"], "Watching");
  EXPECT_EQ(result("media.library")["cards"][0]["name"], "Dune, Book, Want to read");
  add("Arrival", "film");
  add("Shōgun", "series");
  const json first = result("media.library", {{"limit", 2}});
  // The limit cuts the cards but not the total: 2 of 3 are sent.
  EXPECT_EQ(first["cards"].size(), 2u);
  EXPECT_EQ(first["total"], 3);
}

}  // namespace
}  // namespace quorbit
