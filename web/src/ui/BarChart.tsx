// A bar chart in plain SVG, drawn from the core's view (core/views/bar_chart.hpp):
// bars of one or more series, stacked or side by side, a value axis, a
// tooltip on hover or focus, a description for screen readers, and the same
// figures as a table on request ("Show as table"/"Show chart").
import { useState } from 'react';
import type { BarChartView } from '@web/generated/views';

const WIDTH = 640;
const HEIGHT = 240;
const LEFT = 72;
const BOTTOM = 24;
const TOP = 8;

/** `startAsTable`: the table first (a chart with nothing to draw yet). */
export function BarChart({
  chart,
  caption,
  startAsTable = false,
}: {
  chart: BarChartView;
  caption: string;
  startAsTable?: boolean;
}) {
  const [asTable, setAsTable] = useState(startAsTable);
  const [hovered, setHovered] = useState<number | null>(null);
  const plotHeight = HEIGHT - TOP - BOTTOM;
  const slot = (WIDTH - LEFT) / Math.max(chart.bars.length, 1);
  const y = (value: number) => TOP + plotHeight - (chart.max > 0 ? value / chart.max : 0) * plotHeight;
  const shown = hovered === null ? null : chart.bars[hovered];
  const seriesCount = Math.max(chart.series.length, 1);

  return (
    <div className="bar-chart">
      <div className="bar-chart-legend">
        {chart.series.length > 1 &&
          chart.series.map((s) => (
            <span key={s.key}>
              <i style={{ background: s.color }} aria-hidden="true" />
              {s.label}
            </span>
          ))}
        <button type="button" className="button button-plain" onClick={() => setAsTable((t) => !t)}>
          {asTable ? 'Show chart' : 'Show as table'}
        </button>
      </div>
      {asTable ? (
        <table className="bar-chart-table">
          <caption>{caption}</caption>
          <thead>
            <tr>
              {chart.table.columns.map((column) => (
                <th key={column} scope="col">
                  {column}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {chart.table.rows.map((row) => (
              <tr key={row.cells[0]} className={row.current ? 'bar-chart-current' : undefined}>
                {row.cells.map((cell, i) =>
                  i === 0 ? (
                    <th key={i} scope="row">
                      {cell}
                    </th>
                  ) : (
                    <td key={i}>{cell}</td>
                  ),
                )}
              </tr>
            ))}
          </tbody>
        </table>
      ) : (
        <div className="bar-chart-frame">
          <svg viewBox={`0 0 ${WIDTH} ${HEIGHT}`} role="img" aria-label={chart.description}>
            {chart.ticks.map((tick) => (
              <g key={tick.value}>
                <line x1={LEFT} x2={WIDTH} y1={y(tick.value)} y2={y(tick.value)} className="bar-chart-grid" />
                <text x={LEFT - 6} y={y(tick.value) + 4} textAnchor="end" className="bar-chart-axis">
                  {tick.label}
                </text>
              </g>
            ))}
            {chart.bars.map((bar, i) => {
              const x = LEFT + i * slot + slot * 0.2;
              const width = slot * 0.6;
              let base = 0;
              return (
                <g
                  key={bar.title}
                  tabIndex={0}
                  aria-label={[bar.title, ...bar.lines].join(', ')}
                  onMouseEnter={() => setHovered(i)}
                  onMouseLeave={() => setHovered(null)}
                  onFocus={() => setHovered(i)}
                  onBlur={() => setHovered(null)}
                >
                  <rect x={LEFT + i * slot} y={TOP} width={slot} height={plotHeight} fill="transparent" />
                  {bar.values.map((value, s) => {
                    const color = chart.series[s]?.color;
                    if (chart.layout === 'grouped') {
                      const w = width / seriesCount;
                      return (
                        <rect key={s} x={x + s * w} y={y(value)} width={w} height={y(0) - y(value)} fill={color} />
                      );
                    }
                    const top = base + value;
                    const rect = <rect key={s} x={x} y={y(top)} width={width} height={y(base) - y(top)} fill={color} />;
                    base = top;
                    return rect;
                  })}
                  <text
                    x={x + width / 2}
                    y={HEIGHT - 6}
                    textAnchor="middle"
                    className={`bar-chart-axis${bar.current ? ' bar-chart-current' : ''}`}
                  >
                    {bar.label}
                  </text>
                </g>
              );
            })}
          </svg>
          {shown && (
            <div className="bar-chart-tooltip" role="status">
              <strong>{shown.title}</strong>
              {shown.lines.map((line) => (
                <div key={line}>{line}</div>
              ))}
            </div>
          )}
        </div>
      )}
    </div>
  );
}
