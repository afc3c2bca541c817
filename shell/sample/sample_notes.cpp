// Note folders and notes. A folder whose name the user already has (ignoring
// case) is theirs: the sample notes go into it and undo leaves it. A created
// folder stays at undo while notes the load did not add are in it.
#include "shell/sample/sample_steps.hpp"

namespace quorbit::sample {
namespace {

// Returns the id of the folder to file notes in. The order moves on only when a folder is created:
// starting at 3 with Work already there, Home gets 3.
std::string folderNamed(SampleDraft& draft, const char* name, double& order) {
  if (const json* folder = draft.currentNamed("noteFolders", "name", name)) return textOf(*folder, "id");
  return draft.add("noteFolders", {{"name", name}, {"order", order++}});
}

// The heading follows the opening parenthesis directly, because a raw string would keep a line
// break there as part of the note.
constexpr const char* kMovingChecklist = R"(# Moving checklist

- [x] Give notice on the old flat
- [ ] Book the van
- [ ] Forward the post

| Room | Boxes | Done |
|---|---|---|
| Kitchen | 8 | no |
| Living room | 5 | yes |
| Bedroom | 6 | no |
)";

constexpr const char* kMeetingNotes = R"(# Project kick-off

**Attendees:** the whole team

## Decisions
- Weekly check-in on Monday
- First delivery at the end of the month

## Actions
1. Share the planning
2. Set up the shared folder
)";

constexpr const char* kRecipe = R"(# Weekday pancakes

- 250 g flour
- 2 eggs
- 500 ml milk
- a pinch of salt

Whisk everything, rest 10 minutes, bake in a hot pan.
)";

constexpr const char* kIdeas = R"(# Ideas

- A newsletter for clients
- Offer a fixed-price workshop
- Write down the onboarding steps
)";

void addNotesSample(SampleDraft& draft) {
  double order = draft.nextOrder("noteFolders");
  const std::string work = folderNamed(draft, "Work", order);
  const std::string home = folderNamed(draft, "Home", order);
  struct SampleNote {
    const char* title;
    const char* body;
    // Refers to the id strings above, which outlive the array.
    const std::string& folder;
    bool pinned;
    // Age of the last edit; creation is put an hour earlier, so 30 means created 90 minutes ago
    // and updated 30 minutes ago.
    std::int64_t minutesAgo;
    std::vector<const char*> tags;
  };
  const SampleNote notes[] = {
      {"Moving checklist", kMovingChecklist, home, true, 30, {"home"}},
      {"Project kick-off", kMeetingNotes, work, false, 240, {"meeting"}},
      {"Weekday pancakes", kRecipe, home, false, 1500, {"recipe"}},
      {"Ideas", kIdeas, work, false, 3000, {"ideas"}},
  };
  for (const SampleNote& note : notes)
    draft.add("notes", {{"title", note.title},
                        {"body", note.body},
                        {"folderId", note.folder},
                        {"pinned", note.pinned},
                        {"tags", note.tags},
                        {"createdAt", draft.minutesAgo(note.minutesAgo + 60)},
                        {"updatedAt", draft.minutesAgo(note.minutesAgo)}});
}

// Runs before anything is removed. It only marks folders as kept; undoSample then skips those ids
// when it collects the removals.
void undoNotesSample(UndoDraft& undo) {
  // When both folders were the user's own there is nothing to protect, and the notes need not be
  // read.
  if (undo.record().addedTo("noteFolders").empty()) return;
  for (const json& note : undo.current("notes"))
    if (!undo.record().wasAdded("notes", textOf(note, "id")))
      if (std::string folder = textOf(note, "folderId"); undo.record().wasAdded("noteFolders", folder))
        undo.keep("noteFolders", folder);
}

}  // namespace

SampleStep notesSample() { return {"notes", addNotesSample, undoNotesSample}; }

}  // namespace quorbit::sample
