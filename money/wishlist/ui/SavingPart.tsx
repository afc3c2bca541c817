// How far the user has saved for a wish: the bar when it has a price, and
// the core's line ("€ 250,00 saved of € 1.000,00 · 25%").
import type { WishSaving } from '@web/generated/views';
import { ProgressBar } from '@web/ui/ProgressBar';

export function SavingPart({ saving, compact }: { saving: WishSaving; compact?: boolean }) {
  return (
    <div className={`wish-saving${compact ? ' wish-saving-compact' : ''}`}>
      {saving.percent !== null && (
        <ProgressBar label={saving.barLabel} percent={saving.percent} complete={saving.complete} />
      )}
      <span className="muted">{saving.text}</span>
    </div>
  );
}
