// A goal's progress as a ring in its colour with the percent inside, or a
// trophy once achieved.
import { Trophy } from 'lucide-react';

interface ProgressRingProps {
  percent: number;
  color: string;
  achieved: boolean;
  label: string;
  size?: number;
}

export function ProgressRing({ percent, color, achieved, label, size = 48 }: ProgressRingProps) {
  const radius = 42;
  const length = 2 * Math.PI * radius;
  const shown = Math.max(0, Math.min(100, percent));
  return (
    <span className="goal-ring" style={{ width: size, height: size }} role="img" aria-label={label}>
      {achieved ? (
        <Trophy size={size * 0.55} color={color} aria-hidden="true" />
      ) : (
        <>
          <svg viewBox="0 0 100 100" aria-hidden="true">
            <circle cx="50" cy="50" r={radius} className="goal-ring-track" />
            <circle
              cx="50"
              cy="50"
              r={radius}
              stroke={color}
              className="goal-ring-value"
              strokeDasharray={`${(length * shown) / 100} ${length}`}
            />
          </svg>
          <span className="goal-ring-text" aria-hidden="true">
            {percent}%
          </span>
        </>
      )}
    </span>
  );
}
