// A vertical list reordered by drag handles: pointer (after 4 px), touch
// (after holding 150 ms) and keyboard (Space picks up, arrows move, Space
// drops), with spoken announcements that name the row and its place. The new
// order shows at once; the caller saves it, and when that fails (onMove
// rejects or answers false) the rows go back until the core's order arrives.
//   <SortableRows label="Shown widgets" rows={[{ id, name, handleLabel, content }]}
//                 onMove={({ id, onto, order }) => call('shell.moveSection', { id, onto })} />
import { useEffect, useState, type ReactNode } from 'react';
import {
  DndContext,
  KeyboardSensor,
  PointerSensor,
  TouchSensor,
  closestCenter,
  useSensor,
  useSensors,
  type Announcements,
  type DragEndEvent,
  type UniqueIdentifier,
} from '@dnd-kit/core';
import {
  SortableContext,
  arrayMove,
  sortableKeyboardCoordinates,
  useSortable,
  verticalListSortingStrategy,
} from '@dnd-kit/sortable';
import { CSS } from '@dnd-kit/utilities';
import { GripVertical } from 'lucide-react';
import { useKeyedState } from './useKeyedState';

export interface SortableRow {
  id: string;
  /** What the announcements call the row ("Buy milk"). */
  name: string;
  handleLabel: string;
  dimmed?: boolean;
  /** The row's content; a function gets the drag handle to place itself. */
  content: ReactNode | ((handle: ReactNode) => ReactNode);
}

export interface RowMove {
  id: string;
  onto: string;
  /** Every row's id in the new order. */
  order: string[];
}

interface SortableRowsProps {
  rows: SortableRow[];
  label?: string;
  /** Class of the list (default "sortable-rows"). */
  className?: string;
  /** Class of each row (default "sortable-row"); "-dragging" and "-dimmed" are added to it. */
  rowClassName?: string;
  onMove: (move: RowMove) => Promise<unknown> | void;
}

const INSTRUCTIONS = 'To move an item, press Space, use the arrow keys, then press Space again to drop it.';

export function SortableRows({
  rows,
  label,
  className = 'sortable-rows',
  rowClassName = 'sortable-row',
  onMove,
}: SortableRowsProps) {
  const ids = rows.map((r) => r.id);
  const incoming = ids.join('\n');
  // A move shown before the core's answer; any new answer replaces it.
  const [moved, setMoved] = useKeyedState<string[] | null>(incoming, null);
  const order = moved ?? ids;

  const sensors = useSensors(
    useSensor(PointerSensor, { activationConstraint: { distance: 4 } }),
    useSensor(TouchSensor, { activationConstraint: { delay: 150, tolerance: 6 } }),
    useSensor(KeyboardSensor, { coordinateGetter: sortableKeyboardCoordinates }),
  );
  const byId = new Map(rows.map((r) => [r.id, r]));
  const nameOf = (id: UniqueIdentifier) => byId.get(String(id))?.name ?? '';
  const place = (id: UniqueIdentifier) => `position ${order.indexOf(String(id)) + 1} of ${order.length}`;
  const announcements: Announcements = {
    onDragStart: ({ active }) => `Picked up “${nameOf(active.id)}”.`,
    onDragOver: ({ active, over }) => (over ? `“${nameOf(active.id)}” was moved into ${place(over.id)}.` : undefined),
    onDragEnd: ({ active, over }) => (over ? `“${nameOf(active.id)}” was dropped at ${place(over.id)}.` : undefined),
    onDragCancel: ({ active }) => `Moving “${nameOf(active.id)}” was cancelled.`,
  };

  const onDragEnd = ({ active, over }: DragEndEvent) => {
    if (!over || active.id === over.id) return;
    const from = order.indexOf(String(active.id));
    const to = order.indexOf(String(over.id));
    if (from < 0 || to < 0) return;
    const next = arrayMove(order, from, to);
    setMoved(next);
    Promise.resolve(onMove({ id: String(active.id), onto: String(over.id), order: next }))
      .then((saved) => saved !== false)
      .catch(() => false)
      .then((saved) => saved || setMoved(null));
  };

  return (
    <DndContext
      sensors={sensors}
      collisionDetection={closestCenter}
      onDragEnd={onDragEnd}
      accessibility={{ announcements, screenReaderInstructions: { draggable: INSTRUCTIONS } }}
    >
      <SortableContext items={order} strategy={verticalListSortingStrategy}>
        <ul className={className} aria-label={label}>
          {order.map((id) => {
            const row = byId.get(id);
            return row ? <Row key={id} row={row} className={rowClassName} /> : null;
          })}
        </ul>
      </SortableContext>
    </DndContext>
  );
}

function Row({ row, className }: { row: SortableRow; className: string }) {
  const { attributes, listeners, setNodeRef, setActivatorNodeRef, transform, transition, isDragging } = useSortable({
    id: row.id,
  });
  const style = { transform: CSS.Transform.toString(transform), transition };
  const lifted = useLiftedOnceListening(isDragging);
  const classes = [className, row.dimmed && `${className}-dimmed`, lifted && `${className}-dragging`];
  const handle = (
    <button
      ref={setActivatorNodeRef}
      type="button"
      className="drag-handle icon-button"
      {...attributes}
      {...listeners}
      aria-label={row.handleLabel}
      title={row.handleLabel}
    >
      <GripVertical size={16} aria-hidden="true" />
    </button>
  );
  return (
    <li ref={setNodeRef} style={style} className={classes.filter(Boolean).join(' ')} data-row-id={row.id}>
      {typeof row.content === 'function' ? (
        row.content(handle)
      ) : (
        <>
          {handle}
          {row.content}
        </>
      )}
    </li>
  );
}

// dnd-kit's keyboard sensor starts listening for the arrow keys one timer
// tick after the pick-up, and a busy browser runs a queued key press before
// timers, so an arrow pressed at once could go nowhere. The row looks lifted
// from the tick after the sensor's: once it does, the arrow keys move it.
function useLiftedOnceListening(dragging: boolean): boolean {
  const [listening, setListening] = useState(false);
  useEffect(() => {
    if (!dragging) return undefined;
    const timer = setTimeout(() => setListening(true));
    return () => {
      clearTimeout(timer);
      setListening(false);
    };
  }, [dragging]);
  return dragging && listening;
}
