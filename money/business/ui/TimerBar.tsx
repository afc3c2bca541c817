// The timer bar: while a timer runs, its title, client and project, a clock
// ticking every second from the elapsed time the core answered, and "Stop";
// otherwise a one-line form to start one. Nothing is written until Stop.
import { useEffect, useState } from 'react';
import { call } from '@web/bridge';
import type { BusinessTimerBar } from '@web/generated/views';
import { useNotices } from '@web/ui/Notices';

function clock(seconds: number) {
  const h = Math.floor(seconds / 3600);
  const m = Math.floor((seconds % 3600) / 60);
  const s = seconds % 60;
  return `${h}:${String(m).padStart(2, '0')}:${String(s).padStart(2, '0')}`;
}

function RunningClock({ elapsedSeconds, since }: { elapsedSeconds: number; since: number }) {
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    const timer = setInterval(() => setNow(Date.now()), 1000);
    return () => clearInterval(timer);
  }, []);
  const seconds = elapsedSeconds + Math.max(0, Math.floor((now - since) / 1000));
  const minutes = Math.floor(seconds / 60);
  const spoken = `${Math.floor(minutes / 60)}:${String(minutes % 60).padStart(2, '0')}`;
  return (
    <span className="business-timer-clock" role="timer" aria-label={`Running for ${spoken} hours`}>
      {clock(seconds)}
    </span>
  );
}

export function TimerBar({ timer, fetchedAt }: { timer: BusinessTimerBar; fetchedAt: number }) {
  const notices = useNotices();
  const [description, setDescription] = useState('');
  const [clientId, setClientId] = useState('');
  const [project, setProject] = useState('');
  const [busy, setBusy] = useState(false);
  const running = timer.running;

  const act = async (work: () => Promise<{ notice: string | null }>, fallback: string) => {
    setBusy(true);
    try {
      const answer = await work();
      if (answer.notice) notices.success(answer.notice);
      return true;
    } catch (error) {
      notices.failure(error, fallback);
      return false;
    } finally {
      setBusy(false);
    }
  };

  if (running)
    return (
      <div className="card business-timer business-timer-running">
        <div className="business-timer-text">
          <strong>{running.title}</strong>
          {running.subtitle && <span className="muted">{running.subtitle}</span>}
        </div>
        <RunningClock key={`${running.id}-${fetchedAt}`} elapsedSeconds={running.elapsedSeconds} since={fetchedAt} />
        <button
          type="button"
          className="button button-primary"
          disabled={busy}
          onClick={() => void act(() => call('business.stopTimer', { id: running.id }), 'Could not stop the timer.')}
        >
          Stop
        </button>
      </div>
    );

  const start = async () => {
    const started = await act(
      () => call('business.startTimer', { description, clientId, project }),
      'Could not start the timer.',
    );
    if (started) setDescription('');
  };
  return (
    <form
      className="card business-timer"
      onSubmit={(event) => {
        event.preventDefault();
        void start();
      }}
    >
      <input
        className="input business-timer-what"
        aria-label="What are you working on?"
        placeholder="What are you working on?"
        maxLength={500}
        value={description}
        onChange={(event) => setDescription(event.target.value)}
      />
      <select
        className="input"
        aria-label="Client"
        value={clientId}
        onChange={(event) => setClientId(event.target.value)}
      >
        {timer.clients.map((choice) => (
          <option key={choice.value} value={choice.value}>
            {choice.label}
          </option>
        ))}
      </select>
      <input
        className="input"
        aria-label="Project"
        placeholder="Project"
        maxLength={120}
        value={project}
        onChange={(event) => setProject(event.target.value)}
      />
      <button type="submit" className="button button-primary" disabled={busy}>
        Start
      </button>
    </form>
  );
}
