// A horizontal bar filled to a percentage the core computed, named for
// screen readers; `complete` draws it in the success colour.
//   <ProgressBar label="Saved for Road bike" percent={40} />
interface ProgressBarProps {
  label: string;
  percent: number;
  complete?: boolean;
  className?: string;
}

export function ProgressBar({ label, percent, complete, className }: ProgressBarProps) {
  const width = Math.max(0, Math.min(100, percent));
  return (
    <div
      className={`progress-bar${complete ? ' progress-bar-complete' : ''}${className ? ` ${className}` : ''}`}
      role="progressbar"
      aria-label={label}
      aria-valuenow={width}
      aria-valuemin={0}
      aria-valuemax={100}
    >
      <span style={{ width: `${width}%` }} />
    </div>
  );
}
