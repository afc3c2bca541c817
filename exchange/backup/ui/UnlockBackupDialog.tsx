// The step between choosing a sealed backup and its preview: its password.
import { useState, type FormEvent } from 'react';
import { call } from '@web/bridge';
import { Dialog } from '@web/ui/Dialog';
import { BusyButton } from '@web/ui/BusyButton';
import { PasswordField } from '@web/ui/PasswordField';
import { errorField, errorMessage } from '@web/ui/errorMessage';
import type { ImportPreview, UnlockBackupStep } from './backupApi';

interface UnlockBackupDialogProps {
  step: UnlockBackupStep;
  onUnlocked: (preview: ImportPreview) => void;
  onCancel: () => void;
}

export function UnlockBackupDialog({ step, onUnlocked, onCancel }: UnlockBackupDialogProps) {
  const [password, setPassword] = useState('');
  const [error, setError] = useState<string>();
  const [busy, setBusy] = useState(false);

  const unlock = async (event: FormEvent) => {
    event.preventDefault();
    if (!password) {
      setError('Enter the password of this backup.');
      return;
    }
    setBusy(true);
    try {
      onUnlocked(await call('backup.unlock', { password }));
    } catch (failure) {
      setError(errorField(failure) === 'password' ? errorMessage(failure, '') : 'Could not open this backup.');
    } finally {
      setBusy(false);
    }
  };

  return (
    <Dialog open title={step.title} description={step.text} onClose={onCancel} dismissible={!busy}>
      <form onSubmit={unlock} noValidate>
        <PasswordField
          label="Password of this backup"
          value={password}
          onChange={setPassword}
          error={error}
          autoFocus
        />
        <div className="dialog-actions">
          <button type="button" className="button button-secondary" onClick={onCancel} disabled={busy}>
            Cancel
          </button>
          <BusyButton type="submit" busy={busy} busyLabel="Unlocking…">
            Unlock
          </BusyButton>
        </div>
      </form>
    </Dialog>
  );
}
