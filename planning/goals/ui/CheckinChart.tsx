// The check-ins as a line chart on a 0 … 100 scale, three series drawn as
// plain SVG from the points the core places (x from 0 to 1 across the dates).
import type { GoalChart } from '@web/generated/views';

const WIDTH = 320;
const HEIGHT = 120;
const SERIES_CLASS = ['goal-chart-progress', 'goal-chart-ideal', 'goal-chart-confidence'];

export function CheckinChart({ chart }: { chart: GoalChart }) {
  const at = (p: { x: number; y: number }) =>
    `${(p.x * WIDTH).toFixed(1)},${(HEIGHT - (p.y / 100) * HEIGHT).toFixed(1)}`;
  return (
    <figure className="goal-chart">
      <svg viewBox={`-4 -4 ${WIDTH + 8} ${HEIGHT + 8}`} role="img" aria-label={chart.label}>
        <line x1={0} y1={HEIGHT} x2={WIDTH} y2={HEIGHT} className="goal-chart-axis" />
        {chart.series.map((series, index) =>
          series.points.length > 0 ? (
            <polyline
              key={series.name}
              points={series.points.map(at).join(' ')}
              className={SERIES_CLASS[index]}
              fill="none"
            />
          ) : null,
        )}
      </svg>
      <figcaption className="goal-chart-legend muted">
        <span>{chart.from}</span>
        {chart.series.map((series, index) => (
          <span key={series.name} className={`goal-chart-key ${SERIES_CLASS[index]}`}>
            {series.name}
          </span>
        ))}
        <span>{chart.to}</span>
      </figcaption>
    </figure>
  );
}
