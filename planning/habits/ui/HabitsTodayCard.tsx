// The dashboard's Habits card: today's due habits with a small check
// button each, the progress of the day, and "Add a habit" when there are none.
import { Check } from 'lucide-react';
import type { BridgeAnswer } from '@web/generated/views';
import { CardFrame, type CardProps } from '@web/ui/CardFrame';
import { EmptyState } from '@web/ui/EmptyState';
import { HabitDialogHost } from './HabitDialog';
import { habitDialog } from './habitDialog';
import { useHabitActions } from './useHabitActions';

export function HabitsTodayCard({ card, ...heading }: CardProps<BridgeAnswer<'habits.dashboard'>>) {
  const { actions, dialog } = useHabitActions();
  const link = card.data?.link;
  return (
    <>
      <CardFrame
        {...heading}
        query={card}
        subtitle={card.data?.subtitle}
        link={link ?? undefined}
        className="habits-today-card"
      >
        {(data) =>
          data.empty ? (
            <EmptyState
              text={data.empty.text}
              action={data.empty.action ? { label: data.empty.action, onClick: () => habitDialog.open() } : null}
            />
          ) : (
            <>
              {data.progress && (
                <div
                  role="progressbar"
                  aria-label={data.progress.label}
                  aria-valuenow={data.progress.percent}
                  aria-valuemin={0}
                  aria-valuemax={100}
                  className="habits-progress"
                >
                  <span style={{ width: `${data.progress.percent}%` }} />
                </div>
              )}
              <ul className="habits-today" aria-label={data.listLabel}>
                {data.habits.map((habit) => (
                  <li key={habit.id} className="habits-today-row">
                    <button
                      type="button"
                      className={`habit-check habit-check-small${habit.done ? ' habit-check-done' : ''}`}
                      style={{ borderColor: habit.color, background: habit.done ? habit.color : undefined }}
                      aria-label={habit.checkLabel}
                      title={habit.checkLabel}
                      onClick={() => void actions.toggle(habit.id)}
                    >
                      {habit.done && <Check size={14} aria-hidden="true" />}
                    </button>
                    <div className="habits-today-text">
                      <span className={habit.done ? 'habits-today-done' : undefined}>{habit.name}</span>
                      <span className="muted">{habit.line}</span>
                    </div>
                    {habit.streak && (
                      <span className="habit-streak-badge" title={habit.streak.label} aria-label={habit.streak.label}>
                        {habit.streak.value}
                      </span>
                    )}
                  </li>
                ))}
              </ul>
            </>
          )
        }
      </CardFrame>
      <HabitDialogHost onDelete={(id) => void actions.requestDelete(id)} />
      {dialog}
    </>
  );
}
