// The week's figures inside a weekly review, worded by the core.
import type { JournalWeekSummary } from '@web/generated/views';

export function WeekSummary({ summary }: { summary: JournalWeekSummary }) {
  return (
    <section className="journal-summary" aria-label={summary.title}>
      <p className="journal-summary-title">{summary.title}</p>
      <dl className="journal-summary-figures">
        {summary.figures.map((figure) => (
          <div key={figure.label}>
            <dt>{figure.label}</dt>
            <dd>{figure.value}</dd>
          </div>
        ))}
      </dl>
      <ul className="journal-summary-moods" aria-label={summary.moodLabel}>
        {summary.days.map((day) => (
          <li key={day.label} aria-label={day.label} style={day.color ? { color: day.color } : undefined}>
            <span aria-hidden="true">{day.emoji}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}
