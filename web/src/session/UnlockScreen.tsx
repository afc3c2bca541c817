// The unlock screen, with "Forgot password?" leading to the erase confirmation.
import { useRef, useState, type FormEvent } from 'react';
import { BusyButton } from '../ui/BusyButton';
import { PasswordField } from '../ui/PasswordField';
import { useNotices } from '../ui/Notices';
import { errorMessage, errorName } from '../ui/errorMessage';
import { LockFrame } from './LockFrame';
import { EraseDialog } from './EraseDialog';
import { sessionCall } from './sessionState';
import { loadApp } from '../appChunk';

export function UnlockScreen() {
  const [password, setPassword] = useState('');
  const [revealed, setRevealed] = useState(false);
  const [error, setError] = useState<string>();
  const [busy, setBusy] = useState(false);
  const [erasing, setErasing] = useState(false);
  const input = useRef<HTMLInputElement>(null);
  const notices = useNotices();

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!password) {
      setError('Enter your password.');
      input.current?.focus();
      return;
    }
    setError(undefined);
    setBusy(true);
    try {
      await sessionCall('session.unlock', { password });
    } catch (failure) {
      setBusy(false);
      if (errorName(failure) === 'WrongPasswordError') {
        setError('That password is not correct.');
      } else {
        notices.failure(failure, 'Could not unlock.');
        setError(errorMessage(failure, 'Could not unlock.'));
      }
      input.current?.focus();
    }
  };

  return (
    <LockFrame title="Quorbit is locked" subtitle="Enter your password to unlock your data.">
      <form className="lock-form" onSubmit={submit} noValidate>
        <PasswordField
          label="Password"
          value={password}
          onChange={(value) => {
            setPassword(value);
            void loadApp();
          }}
          error={error}
          revealed={revealed}
          onToggleReveal={() => setRevealed(!revealed)}
          inputRef={input}
          autoFocus
        />
        <BusyButton type="submit" busy={busy} busyLabel="Unlocking" className="button-wide">
          Unlock
        </BusyButton>
      </form>
      <button type="button" className="button button-plain button-wide" onClick={() => setErasing(true)}>
        Forgot password?
      </button>
      <EraseDialog open={erasing} onClose={() => setErasing(false)} />
    </LockFrame>
  );
}
