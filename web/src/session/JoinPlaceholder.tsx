// Stands in for the join screen until sync is part of this build: says so
// plainly and leads back to the first-run screen.
import { LockFrame } from './LockFrame';

export function JoinPlaceholder({ onBack }: { onBack: () => void }) {
  return (
    <LockFrame title="Join your sync server" subtitle="Joining an existing sync server comes with sync, which this version of Quorbit does not have yet.">
      <p className="lock-note">For now, set up this device on its own. Your data stays encrypted on this device.</p>
      <button type="button" className="button button-primary button-wide" onClick={onBack} autoFocus>
        Back
      </button>
    </LockFrame>
  );
}
