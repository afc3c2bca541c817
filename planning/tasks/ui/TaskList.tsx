// Task rows as a list. Where the view allows it they can be reordered by
// their handle (pointer, touch or keyboard); the new visible order goes to
// the core, and the rows go back if it cannot be saved.
import { call } from '@web/bridge';
import { useNotices } from '@web/ui/Notices';
import { SortableRows } from '@web/ui/SortableRows';
import type { TaskRowData } from './tasksApi';
import { TaskRow } from './TaskRow';

interface Props {
  tasks: TaskRowData[];
  reorderable?: boolean;
  label?: string;
  onTag?: (tag: string) => void;
}

export function TaskList({ tasks, reorderable, label, onTag }: Props) {
  const notices = useNotices();
  if (!reorderable)
    return (
      <ul className="task-list" aria-label={label}>
        {tasks.map((task) => (
          <li key={task.id}>
            <TaskRow task={task} onTag={onTag} />
          </li>
        ))}
      </ul>
    );

  const save = async (ids: string[]) => {
    try {
      await call('tasks.reorderTasks', { ids });
    } catch (error) {
      notices.failure(error, 'Could not save the new order.');
      throw error;
    }
  };
  return (
    <SortableRows
      label={label}
      className="task-list"
      rowClassName="task"
      onMove={({ order }) => save(order)}
      rows={tasks.map((task) => ({
        id: task.id,
        name: task.title,
        handleLabel: `Reorder “${task.title}”`,
        content: (handle) => <TaskRow task={task} onTag={onTag} handle={handle} />,
      }))}
    />
  );
}
