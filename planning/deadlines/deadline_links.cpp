/*
 * Creates a note or task from a deadline and links the two, in that order because the link needs
 * the new id; if linking throws, the new item is deleted and the caller gets the error.
 */
#include "planning/deadlines/deadline_links.hpp"

namespace quorbit::deadlines {
namespace {

// The bare throw passes on the original exception, unless undo itself throws, in which case that
// one replaces it.
template <class Made, class Undo>
void linkOrUndo(DeadlinesStore& deadlines, const std::string& id, DeadlinesStore::LinkKind kind, const Made& made,
                Undo undo) {
  try {
    deadlines.link(id, kind, made.id);
  } catch (...) {
    undo();
    throw;
  }
}

}  // namespace

notes::Note newLinkedNote(DeadlinesStore& deadlines, notes::NotesStore& notes, const std::string& id) {
  const Deadline& deadline = deadlines.get(id);
  notes::NoteInput input;
  input.title = deadline.title;
  input.tags = {"deadline"};
  notes::Note note = notes.createNote(std::move(input));
  linkOrUndo(deadlines, id, DeadlinesStore::LinkKind::Note, note, [&] { notes.deleteNote(note.id); });
  return note;
}

tasks::Task newLinkedTask(DeadlinesStore& deadlines, tasks::TasksStore& tasks, const std::string& id) {
  const Deadline& deadline = deadlines.get(id);
  tasks::TaskInput input;
  input.title = deadline.title;
  input.dueDate = deadline.date;
  tasks::Task task = tasks.createTask(std::move(input));
  // The span views the single id inside the local task, which outlives the call.
  linkOrUndo(deadlines, id, DeadlinesStore::LinkKind::Task, task,
             [&] { tasks.deleteTasks(std::span<const std::string>(&task.id, 1)); });
  return task;
}

}  // namespace quorbit::deadlines
