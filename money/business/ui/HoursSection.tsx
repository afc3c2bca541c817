// A year's hours against the target, with twelve monthly bars.
import type { BusinessHoursSection } from '@web/generated/views';

export function HoursSection({ hours }: { hours: BusinessHoursSection }) {
  return (
    <section className="card business-hours" aria-label={hours.title}>
      <h2>{hours.title}</h2>
      <p>
        {hours.line}
        {hours.remark && (
          <>
            {' ('}
            <span className={`business-${hours.remark.tone}`}>{hours.remark.text}</span>)
          </>
        )}
      </p>
      <progress max={100} value={hours.percent} aria-label={hours.progressLabel} />
      <div className="business-months" role="group" aria-label="Hours per month">
        {hours.months.map((month) => (
          <span key={month.label} className="business-month" title={month.tooltip} aria-label={month.tooltip}>
            <span className="business-month-bar" style={{ height: `${month.height}%` }} />
            <span aria-hidden="true">{month.label}</span>
          </span>
        ))}
      </div>
      <p className="muted">{hours.note}</p>
    </section>
  );
}
