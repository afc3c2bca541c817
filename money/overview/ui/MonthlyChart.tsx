// The monthly-totals chart as plain SVG: a stacked bar per month (paid below,
// still to pay above and lighter), a dashed line at the total budget, a
// tooltip on hover or focus, and the same figures as a table on request.
import { useState } from 'react';
import type { MonthlyChart as ChartData } from '@web/generated/views';

const WIDTH = 640;
const HEIGHT = 240;
const LEFT = 72;
const BOTTOM = 24;
const TOP = 8;

export function MonthlyChart({ chart }: { chart: ChartData }) {
  const [asTable, setAsTable] = useState(false);
  const [hovered, setHovered] = useState<number | null>(null);
  const plotHeight = HEIGHT - TOP - BOTTOM;
  const slot = (WIDTH - LEFT) / chart.months.length;
  const y = (cents: number) => TOP + plotHeight - (cents / chart.max) * plotHeight;
  const shown = hovered === null ? null : chart.months[hovered];

  return (
    <div className="monthly-chart">
      <div className="chart-legend">
        <span className="legend-paid">Paid</span>
        <span className="legend-due">Still to pay</span>
        {chart.budget !== null && <span className="legend-budget">Total budget</span>}
        <button type="button" className="button button-plain" onClick={() => setAsTable((t) => !t)}>
          {asTable ? 'Show chart' : 'Show as table'}
        </button>
      </div>
      {asTable ? (
        <table className="chart-table">
          <caption>Monthly bill totals</caption>
          <thead>
            <tr>
              <th scope="col">Month</th>
              <th scope="col">Paid</th>
              <th scope="col">Still to pay</th>
              <th scope="col">Total</th>
            </tr>
          </thead>
          <tbody>
            {chart.months.map((m) => (
              <tr key={m.month} className={m.current ? 'chart-current' : undefined}>
                <th scope="row">{m.title}</th>
                <td>{m.paidText}</td>
                <td>{m.dueText}</td>
                <td>{m.totalText}</td>
              </tr>
            ))}
          </tbody>
        </table>
      ) : (
        <div className="chart-frame">
          <svg
            viewBox={`0 0 ${WIDTH} ${HEIGHT}`}
            role="img"
            aria-label={chart.description}
            onMouseLeave={() => setHovered(null)}
          >
            {chart.ticks.map((tick) => (
              <g key={tick.value}>
                <line x1={LEFT} x2={WIDTH} y1={y(tick.value)} y2={y(tick.value)} className="chart-grid" />
                <text x={LEFT - 6} y={y(tick.value) + 4} textAnchor="end" className="chart-axis">
                  {tick.label}
                </text>
              </g>
            ))}
            {chart.months.map((m, i) => {
              const x = LEFT + i * slot + slot * 0.2;
              const width = slot * 0.6;
              return (
                <g key={m.month} onMouseEnter={() => setHovered(i)}>
                  <rect x={LEFT + i * slot} y={TOP} width={slot} height={plotHeight} fill="transparent" />
                  <rect x={x} y={y(m.paid)} width={width} height={y(0) - y(m.paid)} className="chart-paid" />
                  <rect
                    x={x}
                    y={y(m.paid + m.due)}
                    width={width}
                    height={y(m.paid) - y(m.paid + m.due)}
                    className="chart-due"
                  />
                  <text
                    x={x + width / 2}
                    y={HEIGHT - 6}
                    textAnchor="middle"
                    className={`chart-axis${m.current ? ' chart-current' : ''}`}
                  >
                    {m.label}
                  </text>
                </g>
              );
            })}
            {chart.budget !== null && (
              <line x1={LEFT} x2={WIDTH} y1={y(chart.budget)} y2={y(chart.budget)} className="chart-budget" />
            )}
          </svg>
          {shown && (
            <div className="chart-tooltip" role="status">
              {shown.tooltip.map((line) => (
                <div key={line}>{line}</div>
              ))}
            </div>
          )}
        </div>
      )}
    </div>
  );
}
