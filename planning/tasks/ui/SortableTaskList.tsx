// Rows that can be reordered by dragging their handle with a pointer (after
// 4 px of movement), by touch, or with the keyboard (Space on the handle,
// arrow keys, Space again). The new visible order goes to the core.
import { useEffect, useState } from 'react';
import {
  DndContext,
  KeyboardSensor,
  PointerSensor,
  TouchSensor,
  closestCenter,
  useSensor,
  useSensors,
  type DragEndEvent,
  type UniqueIdentifier,
} from '@dnd-kit/core';
import { SortableContext, arrayMove, sortableKeyboardCoordinates, useSortable, verticalListSortingStrategy } from '@dnd-kit/sortable';
import { CSS } from '@dnd-kit/utilities';
import { GripVertical } from 'lucide-react';
import { call } from '@web/bridge';
import { useNotices } from '@web/ui/Notices';
import type { TaskRowData } from './tasksApi';
import { TaskRow } from './TaskRow';

interface Props {
  tasks: TaskRowData[];
  reorderable: boolean;
  onTag: (tag: string) => void;
}

export function SortableTaskList({ tasks, reorderable, onTag }: Props) {
  const notices = useNotices();
  // Shown at once in the new order; the core's answer follows with the change event.
  const [order, setOrder] = useState(tasks);
  useEffect(() => setOrder(tasks), [tasks]);
  const sensors = useSensors(
    useSensor(PointerSensor, { activationConstraint: { distance: 4 } }),
    useSensor(TouchSensor, { activationConstraint: { delay: 150, tolerance: 6 } }),
    useSensor(KeyboardSensor, { coordinateGetter: sortableKeyboardCoordinates }),
  );

  if (!reorderable) {
    return (
      <ul className="task-list">
        {tasks.map((task) => (
          <li key={task.id}>
            <TaskRow task={task} onTag={onTag} />
          </li>
        ))}
      </ul>
    );
  }

  const titleOf = (id: UniqueIdentifier) => order.find((t) => t.id === id)?.title ?? '';
  const positionOf = (id: UniqueIdentifier) => order.findIndex((t) => t.id === id) + 1;

  const onDragEnd = async ({ active, over }: DragEndEvent) => {
    if (!over || active.id === over.id) return;
    const from = order.findIndex((t) => t.id === active.id);
    const to = order.findIndex((t) => t.id === over.id);
    const next = arrayMove(order, from, to);
    setOrder(next);
    try {
      await call('tasks.reorderTasks', { ids: next.map((t) => t.id) });
    } catch (error) {
      setOrder(tasks);
      notices.failure(error, 'Could not save the new order.');
    }
  };

  return (
    <DndContext
      sensors={sensors}
      collisionDetection={closestCenter}
      onDragEnd={(e) => void onDragEnd(e)}
      accessibility={{
        screenReaderInstructions: {
          draggable: 'To move a task, press Space, use the arrow keys, then press Space again to drop it.',
        },
        announcements: {
          onDragStart: ({ active }) => `Picked up “${titleOf(active.id)}”.`,
          onDragOver: ({ active, over }) =>
            over ? `“${titleOf(active.id)}” was moved into position ${positionOf(over.id)} of ${order.length}.` : undefined,
          onDragEnd: ({ active, over }) =>
            over ? `“${titleOf(active.id)}” was dropped at position ${positionOf(over.id)} of ${order.length}.` : undefined,
          onDragCancel: ({ active }) => `Moving “${titleOf(active.id)}” was cancelled.`,
        },
      }}
    >
      <SortableContext items={order.map((t) => t.id)} strategy={verticalListSortingStrategy}>
        <ul className="task-list">
          {order.map((task) => (
            <SortableRow key={task.id} task={task} onTag={onTag} />
          ))}
        </ul>
      </SortableContext>
    </DndContext>
  );
}

function SortableRow({ task, onTag }: { task: TaskRowData; onTag: (tag: string) => void }) {
  const { attributes, listeners, setNodeRef, setActivatorNodeRef, transform, transition, isDragging } = useSortable({
    id: task.id,
  });
  return (
    <li
      ref={setNodeRef}
      style={{ transform: CSS.Transform.toString(transform), transition }}
      className={isDragging ? 'task-dragging' : undefined}
    >
      <TaskRow
        task={task}
        onTag={onTag}
        handle={
          <button
            type="button"
            ref={setActivatorNodeRef}
            className="drag-handle"
            {...attributes}
            {...listeners}
            aria-label={`Reorder “${task.title}”`}
          >
            <GripVertical size={16} aria-hidden="true" />
          </button>
        }
      />
    </li>
  );
}
