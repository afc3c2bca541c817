// A run as a card: its colour tile with the percent (a check mark once
// finished), the name, how far it is and when; a progress bar while open.
// Pressing it opens the run. `compact` for the dashboard and the editor.
import { Check } from 'lucide-react';
import { Link } from 'react-router';
import type { ChecklistRunCard } from '@web/generated/views';

export function RunTile({ color, percent, finished }: { color: string; percent: number; finished: boolean }) {
  return (
    <span className="checklist-tile" style={{ background: color }} aria-hidden="true">
      {finished ? <Check size={18} /> : `${percent}%`}
    </span>
  );
}

export function RunCard({ run, compact = false }: { run: ChecklistRunCard; compact?: boolean }) {
  return (
    <Link
      to={run.to}
      className={`checklist-card checklist-run-card${compact ? ' checklist-card-compact' : ''}`}
      aria-label={run.label}
    >
      <RunTile color={run.color} percent={run.percent} finished={run.finished} />
      <span className="checklist-card-text">
        <span className="checklist-card-name">{run.name}</span>
        <span className="muted">
          {run.doneText} · {run.when}
          {!compact && run.took && ` · ${run.took}`}
        </span>
        {!compact && !run.finished && (
          <span className="checklist-bar" aria-hidden="true">
            <span style={{ width: `${run.percent}%`, background: run.color }} />
          </span>
        )}
      </span>
    </Link>
  );
}

export function RunCards({ runs, label, compact }: { runs: ChecklistRunCard[]; label: string; compact?: boolean }) {
  if (runs.length === 0) return null;
  return (
    <ul className="checklist-cards" aria-label={label}>
      {runs.map((run) => (
        <li key={run.id}>
          <RunCard run={run} compact={compact} />
        </li>
      ))}
    </ul>
  );
}
