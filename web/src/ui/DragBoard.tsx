// Dragging pieces onto drop targets (a recipe onto a day's meal, a card onto
// a column): pointer after `pointerDistance` px, touch after holding
// `touchDelay` ms within `touchTolerance` px, and the keyboard (Space picks
// up, the arrow keys go to the next or previous target in page order, Space
// drops, Escape cancels), with spoken announcements naming the piece and the
// target. The board only reports what went where; the caller saves it.
// SortableRows reorders one list; this moves between places.
//   <DragBoard onDrop={({ item, target }) => …}>
//     <DragItem id="r1" name="Soup" label="Drag Soup onto a day">{(handle) => <span {...handle}>Soup</span>}</DragItem>
//     <DropTarget id="2025-03-12|dinner" name="dinner, Wednesday">…</DropTarget>
//   </DragBoard>
import { useState, type HTMLAttributes, type ReactNode } from 'react';
import {
  DndContext,
  KeyboardSensor,
  PointerSensor,
  TouchSensor,
  pointerWithin,
  rectIntersection,
  useDraggable,
  useDroppable,
  useSensor,
  useSensors,
  type Active,
  type Announcements,
  type CollisionDetection,
  type DragEndEvent,
  type KeyboardCoordinateGetter,
  type Over,
} from '@dnd-kit/core';
import { CSS } from '@dnd-kit/utilities';

export interface DragDrop {
  item: string;
  target: string;
}

interface DragBoardProps {
  onDrop: (drop: DragDrop) => unknown;
  pointerDistance?: number;
  touchDelay?: number;
  touchTolerance?: number;
  children: ReactNode;
}

const INSTRUCTIONS =
  'To move an item, press Space, use the arrow keys to choose where it goes, then press Space again to drop it.';

const nameOf = (entry: Active | Over | null) => String(entry?.data.current?.name ?? '');

const announcements: Announcements = {
  onDragStart: ({ active }) => `Picked up ${nameOf(active)}.`,
  onDragOver: ({ active, over }) =>
    over ? `${nameOf(active)} is over ${nameOf(over)}.` : `${nameOf(active)} is over no place.`,
  onDragEnd: ({ active, over }) =>
    over ? `${nameOf(active)} was dropped on ${nameOf(over)}.` : `${nameOf(active)} was dropped.`,
  onDragCancel: ({ active }) => `Moving was cancelled. ${nameOf(active)} stays where it was.`,
};

// The target under the pointer; for the keyboard, the one the piece covers
// (none until the first arrow key), so nothing is announced as "over" that is not.
const collision: CollisionDetection = (args) =>
  args.pointerCoordinates ? pointerWithin(args) : rectIntersection(args);

// Arrow keys step through the targets in page order, so each press lands on
// one. The step is counted here, not read from the board's "over" (that
// follows a render behind, and quick presses would land on the same target);
// a piece that sits on a target starts from it.
class KeyboardSteps {
  private place: number | null = null;

  reset() {
    this.place = null;
  }

  readonly coordinates: KeyboardCoordinateGetter = (event, { context }) => {
    const forward = event.code === 'ArrowDown' || event.code === 'ArrowRight';
    const back = event.code === 'ArrowUp' || event.code === 'ArrowLeft';
    if (!forward && !back) return undefined;
    event.preventDefault();
    const { active, collisionRect, droppableRects, droppableContainers } = context;
    if (!collisionRect) return undefined;
    const targets = droppableContainers
      .getEnabled()
      .filter((t) => t.node.current && droppableRects.get(t.id))
      .sort((a, b) =>
        a.node.current!.compareDocumentPosition(b.node.current!) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1,
      );
    if (targets.length === 0) return undefined;
    if (this.place === null) {
      const from = targets.findIndex((t) => t.id === active?.data.current?.from);
      this.place = from >= 0 ? from : forward ? -1 : targets.length;
    }
    this.place = Math.min(Math.max(this.place + (forward ? 1 : -1), 0), targets.length - 1);
    const rect = droppableRects.get(targets[this.place].id)!;
    return {
      x: rect.left + rect.width / 2 - collisionRect.width / 2,
      y: rect.top + rect.height / 2 - collisionRect.height / 2,
    };
  };
}

export function DragBoard({
  onDrop,
  pointerDistance = 5,
  touchDelay = 180,
  touchTolerance = 6,
  children,
}: DragBoardProps) {
  const [keyboard] = useState(() => new KeyboardSteps());
  const sensors = useSensors(
    useSensor(PointerSensor, { activationConstraint: { distance: pointerDistance } }),
    useSensor(TouchSensor, { activationConstraint: { delay: touchDelay, tolerance: touchTolerance } }),
    useSensor(KeyboardSensor, { coordinateGetter: keyboard.coordinates }),
  );
  const onDragEnd = ({ active, over }: DragEndEvent) => {
    if (over) onDrop({ item: String(active.id), target: String(over.id) });
  };
  return (
    <DndContext
      sensors={sensors}
      collisionDetection={collision}
      onDragStart={() => keyboard.reset()}
      onDragEnd={onDragEnd}
      accessibility={{ announcements, screenReaderInstructions: { draggable: INSTRUCTIONS } }}
    >
      {children}
    </DndContext>
  );
}

interface DragItemProps {
  id: string;
  /** What the announcements call it ("Soup"). */
  name: string;
  /** The drag handle's accessible name ("Drag Soup onto a day"). */
  label: string;
  /** The target it sits on, where the keyboard starts from. */
  from?: string;
  className?: string;
  /** Gets the handle's props: spread them on the element that starts a drag. */
  children: (handle: HTMLAttributes<HTMLElement>) => ReactNode;
}

export function DragItem({ id, name, label, from, className, children }: DragItemProps) {
  const { attributes, listeners, setNodeRef, transform, isDragging } = useDraggable({ id, data: { name, from } });
  return (
    <span
      ref={setNodeRef}
      className={`${className ?? ''}${isDragging ? ' drag-item-dragging' : ''}`}
      style={{ transform: CSS.Translate.toString(transform) }}
    >
      {children({ ...attributes, ...listeners, 'aria-label': label, title: label })}
    </span>
  );
}

interface DropTargetProps {
  id: string;
  /** What the announcements call it ("dinner, Wednesday"). */
  name: string;
  className?: string;
  children: ReactNode;
}

export function DropTarget({ id, name, className, children }: DropTargetProps) {
  const { setNodeRef, isOver } = useDroppable({ id, data: { name } });
  return (
    <div ref={setNodeRef} className={`${className ?? ''}${isOver ? ' drop-target-over' : ''}`}>
      {children}
    </div>
  );
}
