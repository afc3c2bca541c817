// Change the password that unlocks the data; the data key and every record
// stay as they are.
import { useState, type FormEvent } from 'react';
import { Dialog } from '../ui/Dialog';
import { BusyButton } from '../ui/BusyButton';
import { PasswordField } from '../ui/PasswordField';
import { useNotices } from '../ui/Notices';
import { errorField, errorName } from '../ui/errorMessage';
import { newPasswordProblem } from './passwordRules';
import { sessionCall } from './sessionState';

type Errors = { current?: string; next?: string; confirm?: string };

export function ChangePasswordDialog({ open, onClose }: { open: boolean; onClose: () => void }) {
  const [current, setCurrent] = useState('');
  const [next, setNext] = useState('');
  const [confirm, setConfirm] = useState('');
  const [errors, setErrors] = useState<Errors>({});
  const [busy, setBusy] = useState(false);
  const notices = useNotices();

  const close = () => {
    setCurrent('');
    setNext('');
    setConfirm('');
    setErrors({});
    onClose();
  };

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const problems: Errors = {
      current: current ? undefined : 'Enter your current password.',
      next: newPasswordProblem(next),
      confirm: confirm !== next ? "The passwords don't match." : undefined,
    };
    setErrors(problems);
    if (problems.current || problems.next || problems.confirm) return;
    setBusy(true);
    try {
      await sessionCall('session.changePassword', { currentPassword: current, newPassword: next });
      notices.success('Password changed');
      setBusy(false);
      close();
    } catch (error) {
      setBusy(false);
      if (errorName(error) === 'WrongPasswordError') {
        setErrors({ current: 'Your current password is not correct.' });
      } else if (errorField(error) === 'newPassword' && error instanceof Error) {
        setErrors({ next: error.message });
      } else {
        notices.failure(error, 'Could not change the password.');
      }
    }
  };

  return (
    <Dialog
      open={open}
      title="Change password"
      description="Your data stays encrypted; only the password that unlocks it changes."
      onClose={close}
      dismissible={!busy}
    >
      <form onSubmit={submit} noValidate>
        <PasswordField label="Current password" value={current} onChange={setCurrent} error={errors.current} />
        <PasswordField
          label="New password"
          value={next}
          onChange={setNext}
          error={errors.next}
          hint="At least 8 characters."
          autoComplete="new-password"
        />
        <PasswordField
          label="Confirm new password"
          value={confirm}
          onChange={setConfirm}
          error={errors.confirm}
          autoComplete="new-password"
        />
        <div className="dialog-actions">
          <button type="button" className="button button-secondary" onClick={close} disabled={busy}>
            Cancel
          </button>
          <BusyButton type="submit" busy={busy} busyLabel="Saving…">
            Change password
          </BusyButton>
        </div>
      </form>
    </Dialog>
  );
}
