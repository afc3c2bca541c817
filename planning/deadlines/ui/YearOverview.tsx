// The year overview: the year between "Previous year" and "Next year" (with
// "This year" to go back), its count of dates, and twelve month cards with
// their occurrences; pressing one edits its deadline.
import { Check, ChevronLeft, ChevronRight } from 'lucide-react';
import type { DeadlinesPage } from '@web/generated/views';
import { deadlineDialog } from './deadlineDialog';

type Year = NonNullable<DeadlinesPage['year']>;

export function YearOverview({ year, onYear }: { year: Year; onYear: (year: number | null) => void }) {
  return (
    <section className="deadline-year" aria-label={`Year overview ${year.year}`}>
      <div className="deadline-year-head">
        <button type="button" className="icon-button" aria-label="Previous year" onClick={() => onYear(year.year - 1)}>
          <ChevronLeft size={18} aria-hidden="true" />
        </button>
        <h2 className="deadline-year-title">{year.year}</h2>
        <button type="button" className="icon-button" aria-label="Next year" onClick={() => onYear(year.year + 1)}>
          <ChevronRight size={18} aria-hidden="true" />
        </button>
        {!year.thisYear && (
          <button type="button" className="button button-secondary" onClick={() => onYear(null)}>
            This year
          </button>
        )}
        <span className="muted">{year.count}</span>
      </div>
      <div className="deadline-months">
        {year.months.map((month) => (
          <section
            key={month.name}
            className={`deadline-month${month.current ? ' deadline-month-current' : ''}`}
            aria-label={month.name}
          >
            <h3>
              {month.name} <span className="muted">{month.count}</span>
            </h3>
            {month.emptyText ? (
              <p className="muted">{month.emptyText}</p>
            ) : (
              <ul>
                {month.items.map((item) => (
                  <li key={`${item.id}-${item.day}`}>
                    <button
                      type="button"
                      className="deadline-occurrence"
                      aria-label={item.label}
                      onClick={() => deadlineDialog.open({ deadlineId: item.id })}
                    >
                      <span className="deadline-occurrence-day">{item.day}</span>
                      <span className="color-dot" style={{ background: item.color }} aria-hidden="true" />
                      <span className={item.done ? 'struck' : item.overdue ? 'deadline-overdue' : undefined}>
                        {item.title}
                      </span>
                      {item.done && <Check size={14} aria-hidden="true" />}
                    </button>
                  </li>
                ))}
              </ul>
            )}
          </section>
        ))}
      </div>
    </section>
  );
}
