// The calendar of past weeks on a habit card, as the core lays it out: a
// CSS grid with week columns, day rows, month labels above and Mon/Wed/Fri
// beside. Squares the core marks as buttons toggle their day.
import type { CSSProperties } from 'react';
import type { HabitCalendar as CalendarData } from '@web/generated/views';

interface Props {
  calendar: CalendarData;
  color: string;
  onToggle: (date: string) => void;
}

export function HabitCalendar({ calendar, color, onToggle }: Props) {
  const style = { '--habit-color': color, '--habit-weeks': calendar.weeks.length } as CSSProperties;
  return (
    <div role="group" aria-label={calendar.label} className="habit-calendar" style={style}>
      {calendar.weeks.map(
        (week, column) =>
          week.month && (
            <span key={`m${column}`} className="habit-calendar-month" style={{ gridRow: 1, gridColumn: column + 2 }} aria-hidden="true">
              {week.month}
            </span>
          ),
      )}
      {calendar.rows.map((label, row) => (
        <span key={`r${row}`} className="habit-calendar-day" style={{ gridRow: row + 2, gridColumn: 1 }} aria-hidden="true">
          {label}
        </span>
      ))}
      {calendar.weeks.flatMap((week, column) =>
        week.days.map((square, row) => {
          const place = { gridRow: row + 2, gridColumn: column + 2 };
          const className = `habit-square habit-square-${square.state}${square.today ? ' habit-square-today' : ''}`;
          return square.button ? (
            <button
              key={square.date}
              type="button"
              className={className}
              style={place}
              aria-label={square.label}
              title={square.label}
              onClick={() => onToggle(square.date)}
            />
          ) : (
            <span key={square.date} role="img" className={className} style={place} aria-label={square.label} title={square.label} />
          );
        }),
      )}
    </div>
  );
}
