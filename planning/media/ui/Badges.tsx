// The small pieces every Reading & Media screen draws: the kind badge in its
// colour and the five stars (read-only on cards, pressable on the item page).
import { Star } from 'lucide-react';
import type { MediaKindBadge } from '@web/generated/views';

export function KindBadge({ kind }: { kind: MediaKindBadge }) {
  return (
    <span className="media-badge" style={{ background: kind.color }}>
      {kind.label}
    </span>
  );
}

interface StarButton {
  value: number;
  label: string;
  on: boolean;
}

/** Pressable stars in a labelled group; `onPick` gets the star pressed. */
export function StarPicker({
  label,
  stars,
  onPick,
  disabled,
}: {
  label: string;
  stars: StarButton[];
  onPick: (value: number) => void;
  disabled?: boolean;
}) {
  return (
    <div className="media-stars" role="group" aria-label={label}>
      {stars.map((star) => (
        <button
          key={star.value}
          type="button"
          className={`media-star${star.on ? ' media-star-on' : ''}`}
          aria-label={star.label}
          aria-pressed={star.on}
          disabled={disabled}
          onClick={() => onPick(star.value)}
        >
          <Star size={20} aria-hidden="true" fill={star.on ? 'currentColor' : 'none'} />
        </button>
      ))}
    </div>
  );
}

export function StarsShown({ value, label }: { value: number; label: string }) {
  return (
    <span className="media-stars-shown" role="img" aria-label={label}>
      {'★'.repeat(value)}
      <span className="muted">{'★'.repeat(5 - value)}</span>
    </span>
  );
}
