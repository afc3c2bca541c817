// First run: choose the password that encrypts everything on this device.
import { useState, type FormEvent } from 'react';
import { BusyButton } from '../ui/BusyButton';
import { PasswordField } from '../ui/PasswordField';
import { useNotices } from '../ui/Notices';
import { errorField, errorMessage } from '../ui/errorMessage';
import { LockFrame } from './LockFrame';
import { JoinScreen } from '@exchange/sync/ui/JoinScreen';
import { newPasswordProblem } from './passwordRules';
import { sessionCall } from './sessionState';
import { loadApp } from '../appChunk';

export function SetupScreen() {
  const [joining, setJoining] = useState(false);
  const [password, setPassword] = useState('');
  const [confirm, setConfirm] = useState('');
  const [revealed, setRevealed] = useState(false);
  const [errors, setErrors] = useState<{ password?: string; confirm?: string }>({});
  const [busy, setBusy] = useState(false);
  const notices = useNotices();

  if (joining) return <JoinScreen onBack={() => setJoining(false)} />;

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const problems = {
      password: newPasswordProblem(password),
      confirm: confirm !== password ? "The passwords don't match." : undefined,
    };
    setErrors(problems);
    if (problems.password || problems.confirm) return;
    setBusy(true);
    try {
      await sessionCall('session.setup', { password });
      notices.success('Your encrypted vault is ready');
    } catch (error) {
      if (errorField(error) === 'password')
        setErrors({ password: errorMessage(error, 'Could not set up encryption.') });
      notices.failure(error, 'Could not set up encryption.');
      setBusy(false);
    }
  };

  return (
    <LockFrame
      title="Welcome to Quorbit"
      subtitle="Choose a password. Everything you store is encrypted with it on this device."
    >
      <form className="lock-form" onSubmit={submit} noValidate>
        <PasswordField
          label="Password"
          value={password}
          onChange={(value) => {
            setPassword(value);
            void loadApp();
          }}
          error={errors.password}
          revealed={revealed}
          onToggleReveal={() => setRevealed(!revealed)}
          autoComplete="new-password"
          autoFocus
        />
        <PasswordField
          label="Confirm password"
          value={confirm}
          onChange={setConfirm}
          error={errors.confirm}
          revealed={revealed}
          autoComplete="new-password"
        />
        <p className="lock-warning">
          <strong>Keep this password safe.</strong> There is no way to recover it — without it, your data can't be
          decrypted.
        </p>
        <BusyButton type="submit" busy={busy} busyLabel="Setting up" className="button-wide">
          Create vault
        </BusyButton>
      </form>
      <button type="button" className="button button-plain button-wide" onClick={() => setJoining(true)}>
        I already use Quorbit with a sync server
      </button>
    </LockFrame>
  );
}
