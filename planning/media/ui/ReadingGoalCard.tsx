// The reading goal card for the current year: full on the library (edit
// button, linked goal, "Mark goal achieved"), compact on the dashboard.
import { Link } from 'react-router';
import { Pencil } from 'lucide-react';
import { call } from '@web/bridge';
import type { ReadingGoalCard as Card } from '@web/generated/views';
import { useNotices } from '@web/ui/Notices';
import { readingGoalDialog } from './mediaDialogs';

export function ReadingGoalCard({ card, compact = false }: { card: Card; compact?: boolean }) {
  const notices = useNotices();
  if (card.empty)
    return (
      <div className="media-goal card">
        <p className="muted">{card.empty.text}</p>
        <button type="button" className="button button-secondary" onClick={() => readingGoalDialog.open()}>
          {card.empty.action}
        </button>
      </div>
    );
  const progress = card.progress;
  if (!progress) return null;
  const linked = card.linked;
  const markAchieved = async (goalId: string) => {
    try {
      const done = await call('goals.setStatus', { id: goalId, status: 'achieved' });
      notices.undoable(done.notice, () => call('goals.restoreStatus', { id: goalId, before: done.before }));
    } catch (error) {
      notices.failure(error, 'Could not update the goal.');
    }
  };
  return (
    <div className={`media-goal${compact ? ' media-goal-compact' : ' card'}`}>
      <div className="media-goal-head">
        <strong>{progress.heading}</strong>
        {!compact && (
          <button
            type="button"
            className="button button-plain"
            aria-label={card.editLabel}
            onClick={() => readingGoalDialog.open()}
          >
            <Pencil size={16} aria-hidden="true" />
          </button>
        )}
      </div>
      <p className={progress.behind ? 'media-goal-behind' : 'muted'}>{progress.line}</p>
      <div
        className="media-bar"
        role="progressbar"
        aria-label={progress.barLabel}
        aria-valuetext={progress.barText}
        aria-valuenow={progress.percent}
        aria-valuemin={0}
        aria-valuemax={100}
      >
        <span style={{ width: `${progress.percent}%` }} />
      </div>
      {!compact && linked && (
        <p className="media-goal-linked">
          {linked.label} <Link to={linked.to}>{linked.title}</Link>
          {linked.achieved && <span className="media-achieved"> Achieved</span>}
          {linked.canMark && (
            <button type="button" className="button button-secondary" onClick={() => void markAchieved(linked.id)}>
              {linked.markLabel}
            </button>
          )}
        </p>
      )}
    </div>
  );
}
