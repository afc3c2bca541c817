// One habit on the Habits page: the check button in its colour, the name
// (opens the dialog) with its line, the menu, three figures and the calendar.
import { useId, type ReactNode } from 'react';
import { Check, Flame, MoreHorizontal } from 'lucide-react';
import { PopupMenu } from '@web/ui/PopupMenu';
import type { HabitCalendarFrame } from '@web/generated/views';
import type { HabitCardData } from './habitsApi';
import { HabitCalendar } from './HabitCalendar';
import { habitDialog } from './habitDialog';
import type { HabitActions } from './useHabitActions';

interface Props {
  habit: HabitCardData;
  /** The page's calendar days, shared by every card. */
  frame: HabitCalendarFrame;
  actions: HabitActions;
  handle?: ReactNode;
}

export function HabitCard({ habit, frame, actions, handle }: Props) {
  const nameId = useId();
  const run = {
    edit: () => habitDialog.open({ habitId: habit.id }),
    toggleToday: () => void actions.toggle(habit.id),
    archive: () => void actions.setArchived(habit.id, true),
    restore: () => void actions.setArchived(habit.id, false),
    delete: () => void actions.requestDelete(habit.id),
  };
  const checkStyle = { borderColor: habit.color, background: habit.doneToday ? habit.color : undefined };
  return (
    <article className={`card habit-card${habit.archived ? ' habit-card-archived' : ''}`} aria-labelledby={nameId}>
      <div className="habit-card-top">
        {handle}
        {habit.archived ? (
          <span className="habit-check" aria-hidden="true">
            {habit.icon}
          </span>
        ) : (
          <button
            type="button"
            className={`habit-check${habit.doneToday ? ' habit-check-done' : ''}`}
            style={checkStyle}
            aria-label={habit.checkLabel}
            title={habit.checkLabel}
            onClick={run.toggleToday}
          >
            {habit.doneToday ? <Check size={20} aria-hidden="true" /> : <span aria-hidden="true">{habit.icon}</span>}
          </button>
        )}
        <div className="habit-card-heading">
          <h2 className="habit-name">
            <button type="button" id={nameId} className="button-plain habit-name-button" onClick={run.edit}>
              {habit.name}
            </button>
          </h2>
          <p className="habit-line muted">{habit.line}</p>
        </div>
        <PopupMenu
          label={habit.menuLabel}
          icon={<MoreHorizontal size={18} aria-hidden="true" />}
          items={habit.menu.map((item) => ({
            label: item.label,
            danger: item.action === 'delete',
            run: run[item.action],
          }))}
        />
      </div>
      <dl className="habit-figures">
        {habit.figures.map((figure, index) => (
          <div key={figure.label} className="habit-figure">
            <dt>{figure.label}</dt>
            <dd>
              {index === 0 && (
                <Flame
                  size={14}
                  aria-hidden="true"
                  className={habit.flameLit ? 'habit-flame habit-flame-lit' : 'habit-flame'}
                />
              )}
              {figure.value}
              <span className="habit-figure-unit">{figure.unit}</span>
            </dd>
          </div>
        ))}
      </dl>
      <div className="habit-calendar-box">
        <HabitCalendar
          frame={frame}
          calendar={habit.calendar}
          color={habit.color}
          onToggle={(date) => void actions.toggle(habit.id, date)}
        />
      </div>
    </article>
  );
}
