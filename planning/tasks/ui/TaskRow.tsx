// One task as a row: check box, title and notes line, the detail line
// (priority, due, repeat, list, subtasks, notes mark, tags) and a menu with
// Edit, Duplicate and Delete. Everything shown comes ready from the core.
import { memo, useState, type ReactNode } from 'react';
import { Flag, MoreHorizontal, NotebookText, Repeat } from 'lucide-react';
import { PopupMenu } from '@web/ui/PopupMenu';
import type { TaskRowData } from './tasksApi';
import { useTasks } from './TasksContext';

interface Props {
  task: TaskRowData;
  onTag?: (tag: string) => void;
  /** The drag handle, when the row can be reordered. */
  handle?: ReactNode;
}

// A search or a new page answers rows the core made again: a row whose text
// is the same as before is not drawn again (a keystroke otherwise redraws
// every row of the page).
export const TaskRow = memo(
  TaskRowView,
  (before, after) =>
    before.onTag === after.onTag &&
    before.handle === after.handle &&
    JSON.stringify(before.task) === JSON.stringify(after.task),
);

function TaskRowView({ task, onTag, handle }: Props) {
  const tasks = useTasks();
  const [expanded, setExpanded] = useState(false);
  const edit = () => tasks.openEditor({ taskId: task.id });

  return (
    <div className={`task-row${task.completed ? ' task-row-done' : ''}`}>
      {handle}
      <input
        type="checkbox"
        className="task-check"
        style={task.priority ? { borderColor: task.priority.color } : undefined}
        checked={task.completed}
        aria-label={task.checkLabel}
        onChange={() => void tasks.toggle(task.id)}
      />
      <div className="task-main">
        <button type="button" className="task-title" onClick={edit}>
          {task.title}
        </button>
        {task.notesLine && <p className="task-notes">{task.notesLine}</p>}
        <div className="task-details">
          {task.priority && (
            <span className="task-detail" style={{ color: task.priority.color }}>
              <Flag size={12} aria-hidden="true" /> {task.priority.label}
            </span>
          )}
          {task.due && <span className={`task-detail${task.due.overdue ? ' task-overdue' : ''}`}>{task.due.text}</span>}
          {task.repeat && (
            <span className="task-detail">
              <Repeat size={12} aria-hidden="true" /> {task.repeat}
            </span>
          )}
          {task.list && (
            <span className="task-detail">
              <span className="list-dot" style={{ background: task.list.color }} aria-hidden="true" /> {task.list.name}
            </span>
          )}
          {task.subtaskText && (
            <button
              type="button"
              className="task-detail task-detail-button"
              aria-expanded={expanded}
              aria-label={`Subtasks ${task.subtaskText}`}
              onClick={() => setExpanded((e) => !e)}
            >
              {task.subtaskText}
            </button>
          )}
          {task.hasNotes && <NotebookText size={12} aria-label="Has notes" className="task-detail" />}
          {task.tags.map((tag) => (
            <button key={tag} type="button" className="task-tag" onClick={() => onTag?.(tag)}>
              #{tag}
            </button>
          ))}
        </div>
        {expanded && (
          <ul className="subtask-list">
            {task.subtasks.map((subtask) => (
              <li key={subtask.id}>
                <label className={subtask.done ? 'subtask-done' : undefined}>
                  <input
                    type="checkbox"
                    checked={subtask.done}
                    aria-label={subtask.checkLabel}
                    onChange={() => void tasks.toggleSubtask(task.id, subtask.id)}
                  />
                  {subtask.title}
                </label>
              </li>
            ))}
          </ul>
        )}
      </div>
      <PopupMenu
        label={`Actions for “${task.title}”`}
        icon={<MoreHorizontal size={18} aria-hidden="true" />}
        items={[
          { label: 'Edit', run: edit },
          { label: 'Duplicate', run: () => void tasks.duplicate(task.id) },
          { label: 'Delete', danger: true, run: () => void tasks.requestDelete([task.id]) },
        ]}
      />
    </div>
  );
}
