#pragma once
// "New linked note" and "New linked task": each one operation that creates
// the note or task and links it to the deadline; when the link cannot be
// written, the new note or task is taken away again.
#include <string>

#include "planning/deadlines/deadlines_store.hpp"
#include "planning/notes/notes_store.hpp"
#include "planning/tasks/tasks_store.hpp"

namespace quorbit::deadlines {

// A note titled like the deadline, tagged "deadline".
notes::Note newLinkedNote(DeadlinesStore& deadlines, notes::NotesStore& notes, const std::string& id);
// An inbox task titled like the deadline, due on its date.
tasks::Task newLinkedTask(DeadlinesStore& deadlines, tasks::TasksStore& tasks, const std::string& id);

}  // namespace quorbit::deadlines
