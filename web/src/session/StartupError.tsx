// Start-up failed, or this page cannot reach the core: say why and offer to
// start again.
import { useState } from 'react';
import { call } from '../bridge';
import { BusyButton } from '../ui/BusyButton';

export function StartupError({ message, unreachable = false }: { message: string; unreachable?: boolean }) {
  const [busy, setBusy] = useState(false);
  const retry = async () => {
    setBusy(true);
    // Start-up runs again in the core, then the page starts from scratch.
    if (!unreachable) await call('session.init').catch(() => {});
    window.location.reload();
  };
  return (
    <main className="lock-page">
      <div className="lock-card">
        <h1 className="lock-title">{unreachable ? "Quorbit can't reach its core" : "Can't open your data"}</h1>
        <p className="lock-subtitle" role="alert">
          {message}
        </p>
        <BusyButton type="button" busy={busy} busyLabel="Opening Quorbit" onClick={() => void retry()}>
          Try again
        </BusyButton>
      </div>
    </main>
  );
}
