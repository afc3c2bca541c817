// "Backup & export" at /data: make a backup (sealed with a password or
// plain), restore or import a file with a preview, and the reminder switch.
// File actions are disabled while another runs.
import { useState, type FormEvent } from 'react';
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import { BusyButton } from '@web/ui/BusyButton';
import { LoadedPage } from '@web/ui/PageState';
import { PasswordField } from '@web/ui/PasswordField';
import { Switch } from '@web/ui/Switch';
import { useNotices } from '@web/ui/Notices';
import { errorField, errorMessage, errorName } from '@web/ui/errorMessage';
import { backupPageQuery, chooseBackupFile, makeBackup, type ImportPreview, type UnlockBackupStep } from './backupApi';
import { ExportCards } from '@exchange/export/ui/ExportCards';
import { ImportPreviewDialog } from './ImportPreviewDialog';
import { UnlockBackupDialog } from './UnlockBackupDialog';
import './backup.css';

type Running = 'sealed' | 'plain' | 'reading' | null;

export function BackupPage() {
  const page = useQuery(backupPageQuery());
  const notices = useNotices();
  const [encrypt, setEncrypt] = useState(true);
  const [password, setPassword] = useState('');
  const [confirm, setConfirm] = useState('');
  const [errors, setErrors] = useState<{ password?: string; confirm?: string }>({});
  const [running, setRunning] = useState<Running>(null);
  const [unlock, setUnlock] = useState<UnlockBackupStep | null>(null);
  const [preview, setPreview] = useState<ImportPreview | null>(null);

  // An export card's file is being made: the backup's buttons wait too.
  const [exporting, setExporting] = useState(false);
  const idle = running === null && !exporting;

  const backUp = async (event: FormEvent) => {
    event.preventDefault();
    // The core checks the password's length; matching the two boxes is the form's.
    if (encrypt && password !== confirm) {
      setErrors({ confirm: "The passwords don't match." });
      return;
    }
    setErrors({});
    setRunning(encrypt ? 'sealed' : 'plain');
    try {
      const notice = await makeBackup(encrypt ? password : null);
      if (notice === null) return; // the save dialog was cancelled: nothing was saved
      notices.success(notice);
      setPassword('');
      setConfirm('');
    } catch (error) {
      if (errorField(error) === 'password') setErrors({ password: errorMessage(error, '') });
      else notices.failure(error, 'Could not make the backup.');
    } finally {
      setRunning(null);
    }
  };

  // Busy from when a file was chosen: a chooser closed without a word (an
  // older browser sends no cancel) must not leave the page disabled.
  const readFile = async () => {
    try {
      const answer = await chooseBackupFile(() => setRunning('reading'));
      if (answer?.kind === 'needsPassword') setUnlock(answer);
      else if (answer) setPreview(answer);
    } catch (error) {
      if (errorName(error) === 'BackupFileError') notices.failure(error, '');
      else notices.error('Could not read that file.');
    } finally {
      setRunning(null);
    }
  };

  const setReminder = async (on: boolean) => {
    try {
      await call('settings.update', { backupReminder: on });
      notices.success(on ? 'Backup reminder on' : 'Backup reminder off');
    } catch (error) {
      notices.failure(error, 'Could not save settings.');
    }
  };

  const closeImport = () => {
    setUnlock(null);
    setPreview(null);
    void call('backup.cancel');
  };

  return (
    <LoadedPage query={page} loading="Loading Backup & export" errorTitle="Couldn't load Backup & export">
      {(data) => (
        <section className="page backup-page" aria-labelledby="backup-title">
          <header className="page-header">
            <div>
              <h1 id="backup-title" className="page-title">
                {data.title}
              </h1>
              <p className="muted">{data.subtitle}</p>
            </div>
          </header>

          <form className="card settings-card" aria-labelledby="full-backup-title" onSubmit={backUp} noValidate>
            <h2 id="full-backup-title" className="card-title">
              Full backup
            </h2>
            <p className="muted">
              A backup holds all your tasks, bills, habits, goals, journal, notes, checklists and vehicles, plus your
              settings. Keep it somewhere safe, like a USB stick or your NAS.
            </p>
            <Switch
              label="Encrypt the backup"
              checked={encrypt}
              onChange={setEncrypt}
              hint={
                encrypt
                  ? 'AES-256 encrypted with a password you choose. You need it to restore.'
                  : 'Anyone who gets the file can read everything in it.'
              }
            />
            {encrypt ? (
              <>
                <PasswordField
                  label="Backup password"
                  hint="It can differ from your app password."
                  value={password}
                  onChange={setPassword}
                  error={errors.password}
                  autoComplete="new-password"
                />
                <PasswordField
                  label="Confirm password"
                  value={confirm}
                  onChange={setConfirm}
                  error={errors.confirm}
                  autoComplete="new-password"
                />
                <p className="muted">There is no way to open the backup without this password, so store it safely.</p>
                <BusyButton
                  type="submit"
                  busy={running === 'sealed'}
                  busyLabel="Encrypting…"
                  disabled={!idle || !data.hasRecords}
                >
                  Download encrypted backup
                </BusyButton>
              </>
            ) : (
              <>
                <span className="badge badge-warning">Not encrypted</span>
                <BusyButton
                  type="submit"
                  busy={running === 'plain'}
                  busyLabel="Saving…"
                  disabled={!idle || !data.hasRecords}
                >
                  Download backup (not encrypted)
                </BusyButton>
              </>
            )}
          </form>

          <div className="card settings-card" role="group" aria-labelledby="restore-title">
            <h2 id="restore-title" className="card-title">
              Restore or import
            </h2>
            <p className="muted">
              Accepts Quorbit backups (.json, encrypted or not) and Quorbit SQLite files. You&apos;ll see a preview and
              can choose to merge or replace before anything changes.
            </p>
            <div className="settings-row">
              <div>
                <p className="field-label">Import a file</p>
                <p className="field-hint">Nothing changes until you confirm, and you can undo it afterwards.</p>
              </div>
              <BusyButton
                type="button"
                variant="secondary"
                busy={running === 'reading'}
                busyLabel="Reading…"
                disabled={!idle}
                onClick={() => void readFile()}
              >
                Choose file…
              </BusyButton>
            </div>
          </div>

          <div className="card settings-card" role="group" aria-labelledby="reminder-title">
            <h2 id="reminder-title" className="card-title">
              Reminder
            </h2>
            <Switch
              label="Remind me to back up"
              hint="Shows a reminder on Today when your last backup is 30 or more days old."
              checked={data.reminderOn}
              onChange={(on) => void setReminder(on)}
            />
          </div>

          <ExportCards hasRecords={data.hasRecords} busy={running !== null} onBusy={setExporting} />

          {unlock && (
            <UnlockBackupDialog
              step={unlock}
              onCancel={closeImport}
              onUnlocked={(answer) => {
                setUnlock(null);
                setPreview(answer);
              }}
            />
          )}
          {preview && (
            <ImportPreviewDialog
              preview={preview}
              onClose={() => {
                setPreview(null);
              }}
            />
          )}
        </section>
      )}
    </LoadedPage>
  );
}
