// Seven journal days of the last nine; a day that already has an entry is
// the user's and is skipped.
#include "shell/sample/sample_steps.hpp"

namespace quorbit::sample {
namespace {

struct SampleDay {
  // Days from today, so -1 is yesterday. No row has -5, -8 or 0: those days get no sample entry.
  int offset;
  int mood;
  std::vector<const char*> gratitude;
  // Empty in the -4 row, which makes an entry of mood and gratitude alone.
  const char* text;
};

void addJournalSample(SampleDraft& draft) {
  const SampleDay days[] = {
      {-1, 4, {"A long walk in the sun", "Dinner with friends"}, "Productive day. Finished the report early."},
      {-2, 3, {"Good coffee"}, "A slow start, but the afternoon went well."},
      {-3, 5, {"Family call", "New running shoes", "Quiet evening"}, "Ran further than ever before."},
      {-4, 2, {"A warm bed"}, ""},
      {-6, 4, {"Helpful colleague", "Fresh bread"}, "Cleared the inbox and planned the week."},
      {-7, 3, {"Rain on the windows"}, "Read most of the day."},
      {-9, 4, {"Finished a book", "Time in the garden"}, "Started a new habit of writing each evening."},
  };
  for (const SampleDay& day : days) {
    // One value serves both timestamps, so the entry reads as written that evening and not edited
    // since.
    const std::string written = draft.at(day.offset, "20:30");
    // The day doubles as the record id, which limits the journal to one entry a day and lets the
    // presence check find an existing one.
    draft.addUnlessPresent("journal", {{"id", draft.day(day.offset)},
                                       {"mood", day.mood},
                                       {"gratitude", day.gratitude},
                                       {"text", day.text},
                                       {"createdAt", written},
                                       {"updatedAt", written}});
  }
}

}  // namespace

SampleStep journalSample() { return {"journal", addJournalSample}; }

}  // namespace quorbit::sample
