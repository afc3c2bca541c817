// The calendar of past weeks on a habit card, as the core lays it out: a
// CSS grid with week columns, day rows, month labels above and Mon/Wed/Fri
// beside. The page's frame holds the days and their texts; the card holds
// each day's state. Past days of an active habit are buttons that toggle.
import type { CSSProperties } from 'react';
import type { HabitCalendar as CalendarData, HabitCalendarFrame } from '@web/generated/views';

interface Props {
  frame: HabitCalendarFrame;
  calendar: CalendarData;
  color: string;
  onToggle: (date: string) => void;
}

export function HabitCalendar({ frame, calendar, color, onToggle }: Props) {
  const style = { '--habit-color': color, '--habit-weeks': frame.weeks } as CSSProperties;
  return (
    <div role="group" aria-label={calendar.label} className="habit-calendar" style={style}>
      {frame.months.map(
        (month, column) =>
          month && (
            <span
              key={`m${column}`}
              className="habit-calendar-month"
              style={{ gridRow: 1, gridColumn: column + 2 }}
              aria-hidden="true"
            >
              {month}
            </span>
          ),
      )}
      {frame.rows.map((label, row) => (
        <span
          key={`r${row}`}
          className="habit-calendar-day"
          style={{ gridRow: row + 2, gridColumn: 1 }}
          aria-hidden="true"
        >
          {label}
        </span>
      ))}
      {frame.days.map((day, index) => {
        const state = calendar.states[index];
        const place = { gridRow: (index % 7) + 2, gridColumn: Math.floor(index / 7) + 2 };
        const className = `habit-square habit-square-${state}${day.today ? ' habit-square-today' : ''}`;
        const text = `${day.text}: ${frame.words[state]}`;
        return calendar.clickable && !day.future ? (
          <button
            key={day.date}
            type="button"
            className={className}
            style={place}
            aria-label={text + frame.clickHint}
            title={text + frame.clickHint}
            onClick={() => onToggle(day.date)}
          />
        ) : (
          <span key={day.date} role="img" className={className} style={place} aria-label={text} title={text} />
        );
      })}
    </div>
  );
}
