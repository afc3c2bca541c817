// A vertical list reordered by drag handles: pointer (after 4 px), touch
// (after holding 150 ms) and keyboard (space picks up, arrows move, space
// drops). The new place is reported as "moved onto target"; the caller saves.
import { useEffect, useState, type ReactNode } from 'react';
import {
  DndContext, KeyboardSensor, PointerSensor, TouchSensor, closestCenter, useSensor, useSensors, type DragEndEvent,
} from '@dnd-kit/core';
import {
  SortableContext, arrayMove, sortableKeyboardCoordinates, useSortable, verticalListSortingStrategy,
} from '@dnd-kit/sortable';
import { CSS } from '@dnd-kit/utilities';
import { GripVertical } from 'lucide-react';

export interface SortableRow {
  id: string;
  handleLabel: string;
  content: ReactNode;
  dimmed?: boolean;
}

interface SortableRowsProps {
  rows: SortableRow[];
  label: string;
  onMove: (id: string, onto: string) => void;
}

export function SortableRows({ rows, label, onMove }: SortableRowsProps) {
  // Shown at once in the new order; the core's answer follows.
  const [order, setOrder] = useState(() => rows.map((r) => r.id));
  const incoming = rows.map((r) => r.id).join('\n');
  useEffect(() => setOrder(incoming ? incoming.split('\n') : []), [incoming]);

  const sensors = useSensors(
    useSensor(PointerSensor, { activationConstraint: { distance: 4 } }),
    useSensor(TouchSensor, { activationConstraint: { delay: 150, tolerance: 6 } }),
    useSensor(KeyboardSensor, { coordinateGetter: sortableKeyboardCoordinates }),
  );
  const onDragEnd = ({ active, over }: DragEndEvent) => {
    if (!over || active.id === over.id) return;
    const from = order.indexOf(String(active.id));
    const to = order.indexOf(String(over.id));
    if (from < 0 || to < 0) return;
    setOrder(arrayMove(order, from, to));
    onMove(String(active.id), String(over.id));
  };
  const byId = new Map(rows.map((r) => [r.id, r]));

  return (
    <DndContext sensors={sensors} collisionDetection={closestCenter} onDragEnd={onDragEnd}>
      <SortableContext items={order} strategy={verticalListSortingStrategy}>
        <ul className="sortable-rows" aria-label={label}>
          {order.map((id) => {
            const row = byId.get(id);
            return row ? <Row key={id} row={row} /> : null;
          })}
        </ul>
      </SortableContext>
    </DndContext>
  );
}

function Row({ row }: { row: SortableRow }) {
  const { attributes, listeners, setNodeRef, setActivatorNodeRef, transform, transition, isDragging } = useSortable({
    id: row.id,
  });
  const style = { transform: CSS.Transform.toString(transform), transition };
  const className = ['sortable-row', row.dimmed ? 'dimmed' : '', isDragging ? 'dragging' : ''].join(' ').trim();
  return (
    <li ref={setNodeRef} style={style} className={className} data-row-id={row.id}>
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
      {row.content}
    </li>
  );
}
