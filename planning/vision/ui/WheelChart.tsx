// The Wheel of Life as plain SVG, from the points the core places in a
// 300 x 300 drawing: grid rings, spokes, last month dashed, this month filled.
import type { WheelChart as Chart, WheelPoint } from '@web/generated/views';

const CENTRE = 150;
const at = (points: WheelPoint[]) => points.map((p) => `${p.x.toFixed(1)},${p.y.toFixed(1)}`).join(' ');

export function WheelChart({ chart }: { chart: Chart }) {
  return (
    <figure className="wheel-chart">
      <svg viewBox="0 0 300 300" role="img" aria-label={chart.label}>
        {chart.rings.map((r) => (
          <circle key={r} cx={CENTRE} cy={CENTRE} r={r} className="wheel-ring" />
        ))}
        {chart.spokes.map((spoke) => (
          <line key={spoke.areaId} x1={CENTRE} y1={CENTRE} x2={spoke.end.x} y2={spoke.end.y} className="wheel-spoke" />
        ))}
        {chart.previous && <polygon points={at(chart.previous)} className="wheel-previous" />}
        <polygon points={at(chart.shape)} className="wheel-shape" />
        {chart.spokes.map((spoke) =>
          spoke.dot ? (
            <circle key={spoke.areaId} cx={spoke.dot.at.x} cy={spoke.dot.at.y} r={4} className="wheel-dot">
              <title>{spoke.dot.label}</title>
            </circle>
          ) : null,
        )}
        {chart.spokes.map((spoke) => (
          <text key={spoke.areaId} x={spoke.iconAt.x} y={spoke.iconAt.y} textAnchor="middle" dominantBaseline="central">
            {spoke.icon}
          </text>
        ))}
      </svg>
      <figcaption className="wheel-legend muted">
        {chart.legend.map((name, i) => (
          <span key={name} className={i === 0 ? 'wheel-key-now' : 'wheel-key-last'}>
            {name}
          </span>
        ))}
      </figcaption>
    </figure>
  );
}
