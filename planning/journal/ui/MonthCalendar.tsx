// The journal's month calendar: whole weeks, neighbouring months dimmed, each
// day tinted with its mood or dotted when written; future days disabled.
import { useNavigate } from 'react-router';
import { ChevronLeft, ChevronRight } from 'lucide-react';
import type { JournalCalendar } from '@web/generated/views';

export function MonthCalendar({ calendar, onMonth }: { calendar: JournalCalendar; onMonth: (month: string) => void }) {
  const navigate = useNavigate();
  return (
    <section className="journal-calendar card" aria-labelledby="journal-month-title">
      <div className="journal-calendar-head">
        <button
          type="button"
          className="icon-button"
          aria-label="Previous month"
          onClick={() => onMonth(calendar.previousMonth)}
        >
          <ChevronLeft size={18} aria-hidden="true" />
        </button>
        <h2 id="journal-month-title">{calendar.title}</h2>
        <button
          type="button"
          className="icon-button"
          aria-label="Next month"
          disabled={!calendar.nextMonth}
          onClick={() => calendar.nextMonth && onMonth(calendar.nextMonth)}
        >
          <ChevronRight size={18} aria-hidden="true" />
        </button>
      </div>
      <div role="group" aria-label={calendar.label} className="journal-calendar-grid">
        {calendar.heads.map((head, i) => (
          <span key={i} className="journal-calendar-weekday" aria-hidden="true">
            {head}
          </span>
        ))}
        {calendar.weeks.flat().map((day) => (
          <button
            key={day.date}
            type="button"
            className={[
              'journal-calendar-day',
              day.inMonth ? '' : 'journal-calendar-dim',
              day.today ? 'journal-calendar-today' : '',
              day.shown ? 'journal-calendar-shown' : '',
            ].join(' ')}
            style={day.color ? { backgroundColor: day.color } : undefined}
            aria-label={day.label}
            aria-current={day.shown ? 'date' : undefined}
            disabled={day.future}
            onClick={() => navigate(day.to)}
          >
            {day.number}
            {day.dot && <span className="journal-calendar-dot" aria-hidden="true" />}
          </button>
        ))}
      </div>
    </section>
  );
}
