// The Habits page (/habits): today's count, the active habits as cards
// (reordered by their handles), the archived ones behind a button, and the
// empty states. The page measures the calendar's room on a card and lets
// the core say how many weeks fit.
import { useEffect, useRef, useState } from 'react';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { Repeat } from 'lucide-react';
import { call } from '@web/bridge';
import type { HabitCalendarFrame } from '@web/generated/views';
import { EmptyState } from '@web/ui/EmptyState';
import { useNotices } from '@web/ui/Notices';
import { PageFrame } from '@web/ui/PageFrame';
import { LoadedPage } from '@web/ui/PageState';
import { SortableRows } from '@web/ui/SortableRows';
import { HabitCard } from './HabitCard';
import { HabitDialogHost } from './HabitDialog';
import { habitDialog } from './habitDialog';
import { pageQuery, type HabitCardData } from './habitsApi';
import { useHabitActions, type HabitActions } from './useHabitActions';

export function HabitsPage() {
  const [width, setWidth] = useState<number | null>(null);
  const page = useQuery({ ...pageQuery(width), placeholderData: keepPreviousData });
  const { actions, dialog } = useHabitActions();
  const [showArchived, setShowArchived] = useState(false);
  const cards = useCalendarWidth(setWidth);

  return (
    <>
      <LoadedPage query={page} loading="Loading habits" errorTitle="Couldn't load your habits">
        {(data) => (
          <PageFrame
            className="habits-page"
            title={data.title}
            subtitle={data.subtitle}
            action={{ label: data.newLabel, run: () => habitDialog.open() }}
          >
            {data.empty && (
              <EmptyState
                icon={<Repeat size={28} aria-hidden="true" />}
                title={data.empty.title}
                text={data.empty.text}
                action={{ label: data.empty.action, onClick: () => habitDialog.open() }}
                primary
              />
            )}
            <div ref={cards}>
              <ActiveCards cards={data.cards} frame={data.calendar} reorderable={data.reorderable} actions={actions} />
            </div>
            {data.tip && <p className="habits-tip muted">{data.tip}</p>}
            {data.archived.length > 0 && (
              <div className="habits-archived">
                <button
                  type="button"
                  className="button button-plain"
                  aria-expanded={showArchived}
                  onClick={() => setShowArchived((s) => !s)}
                >
                  {showArchived ? data.hideArchivedLabel : data.showArchivedLabel}
                </button>
                {showArchived && (
                  <ul className="habit-cards" aria-label="Archived habits">
                    {data.archived.map((habit) => (
                      <li key={habit.id} className="habit-row habit-row-dimmed">
                        <HabitCard habit={habit} frame={data.calendar} actions={actions} />
                      </li>
                    ))}
                  </ul>
                )}
              </div>
            )}
          </PageFrame>
        )}
      </LoadedPage>
      <HabitDialogHost onDelete={(id) => void actions.requestDelete(id)} />
      {dialog}
    </>
  );
}

interface ActiveCardsProps {
  cards: HabitCardData[];
  frame: HabitCalendarFrame;
  reorderable: boolean;
  actions: HabitActions;
}

function ActiveCards({ cards, frame, reorderable, actions }: ActiveCardsProps) {
  const notices = useNotices();
  if (cards.length === 0) return null;
  if (!reorderable)
    return (
      <ul className="habit-cards" aria-label="Habits">
        {cards.map((habit) => (
          <li key={habit.id} className="habit-row">
            <HabitCard habit={habit} frame={frame} actions={actions} />
          </li>
        ))}
      </ul>
    );
  const save = async (ids: string[]) => {
    try {
      await call('habits.reorder', { ids });
    } catch (error) {
      notices.failure(error, 'Could not save the new order.');
      throw error;
    }
  };
  return (
    <SortableRows
      label="Habits"
      className="habit-cards"
      rowClassName="habit-row"
      onMove={({ order }) => save(order)}
      rows={cards.map((habit) => ({
        id: habit.id,
        name: habit.name,
        handleLabel: habit.handleLabel,
        content: (handle) => <HabitCard habit={habit} frame={frame} actions={actions} handle={handle} />,
      }))}
    />
  );
}

// Watches the room a calendar has on a card (the first card's calendar box)
// and reports its width in whole pixels.
function useCalendarWidth(report: (width: number) => void) {
  const [element, setElement] = useState<HTMLDivElement | null>(null);
  const last = useRef<number | null>(null);
  useEffect(() => {
    if (!element) return undefined;
    const measure = () => {
      const box = element.querySelector<HTMLElement>('.habit-calendar-box');
      if (!box) return;
      const width = Math.floor(box.clientWidth);
      if (width > 0 && width !== last.current) {
        last.current = width;
        report(width);
      }
    };
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    measure();
    return () => observer.disconnect();
  }, [element, report]);
  return setElement;
}
