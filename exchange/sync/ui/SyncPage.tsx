// The Sync page: connect (and join another device's data), or, once
// connected, the status, the readable copy and the connection. Every rule and
// wording of the state comes from the core.
import { useState, type FormEvent } from 'react';
import { call } from '@web/bridge';
import { BusyButton } from '@web/ui/BusyButton';
import { BusyIndicator } from '@web/ui/Spinner';
import { ConfirmDialog } from '@web/ui/ConfirmDialog';
import { PasswordField } from '@web/ui/PasswordField';
import { Switch } from '@web/ui/Switch';
import { WordConfirmDialog } from '@web/ui/WordConfirmDialog';
import { useNotices } from '@web/ui/Notices';
import { errorField, errorMessage } from '@web/ui/errorMessage';
import type { SyncState } from '@web/generated/views';
import { ServerFields, useServerForm, type FieldErrors } from './ServerFields';
import { storeSyncState, useSyncState } from './syncApi';
import { SyncStatusIcon } from './SyncStatusBadge';
import './sync.css';

export function SyncPage() {
  const sync = useSyncState(30000);
  const state = sync.data;
  return (
    <section className="page" aria-labelledby="sync-title">
      <h1 id="sync-title" className="page-title">
        Sync
      </h1>
      <p className="page-lead muted">
        {state?.connected ? `This device: ${state.deviceName}` : 'Keep your devices in step through your own server'}
      </p>
      {!state ? (
        <BusyIndicator label="Loading sync" />
      ) : (
        <div className="sync-cards">
          {state.connected ? (
            <>
              <StatusCard state={state} />
              <MirrorCard state={state} />
              <ConnectionCard />
            </>
          ) : (
            <ConnectCard />
          )}
          <SafetyCard />
        </div>
      )}
    </section>
  );
}

// Field errors from the core go to their field; anything else is a notice.
function useFormFailure(fallback: string, fields: string[]) {
  const notices = useNotices();
  return (error: unknown, setErrors: (errors: FieldErrors) => void) => {
    const field = errorField(error);
    if (field && fields.includes(field)) setErrors({ [field]: errorMessage(error, fallback) });
    else notices.failure(error, fallback);
  };
}

function ConnectCard() {
  const [form, setForm] = useServerForm();
  const [joining, setJoining] = useState(false);
  const [password, setPassword] = useState('');
  const [errors, setErrors] = useState<FieldErrors>({});
  const [busy, setBusy] = useState(false);
  const notices = useNotices();
  const failed = useFormFailure('Could not connect to the sync server.', [
    'url',
    'token',
    'deviceName',
    'serverPassword',
  ]);

  const connect = async (serverPassword?: string) => {
    setErrors({});
    setBusy(true);
    try {
      const answer = await call('sync.connect', serverPassword === undefined ? form : { ...form, serverPassword });
      if (answer.kind === 'needsServerPassword') {
        setJoining(true);
      } else {
        notices.success(
          serverPassword === undefined
            ? 'Connected. Your data is syncing.'
            : 'Joined your sync server. Your data is merged.',
        );
        storeSyncState(await call('sync.status'));
      }
    } catch (error) {
      failed(error, setErrors);
    } finally {
      setBusy(false);
    }
  };
  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (!joining) return void connect();
    if (!password) return setErrors({ serverPassword: 'Enter the password you use on your other device.' });
    void connect(password);
  };

  if (joining)
    return (
      <form className="card" onSubmit={submit} noValidate aria-labelledby="join-title">
        <h2 id="join-title" className="card-title">
          Join your other devices
        </h2>
        <p className="muted">
          This server already holds Quorbit data from another device. Enter the password you use there. This device will
          switch to that password, and what you have here is merged with the server.
        </p>
        <PasswordField
          label="Password of your other device"
          value={password}
          onChange={setPassword}
          error={errors.serverPassword}
          autoFocus
        />
        <p className="lock-warning">
          After this, unlock Quorbit on this device with <em>that</em> password. Your current password here stops
          working.
        </p>
        {/* After a password change here and an erased server copy, a device still on the earlier password may
            have uploaded its key first: joining would bring that password back. */}
        <p className="muted">
          Changed your password on this device recently? Then the server may hold the key of a device that still uses
          your earlier password, and that earlier password is the one asked for here: joining with it makes it the
          password on this device again. To keep your new password, go back and first change the password on that other
          device to the new one.
        </p>
        <div className="settings-actions">
          <button type="button" className="button button-secondary" onClick={() => setJoining(false)} disabled={busy}>
            Back
          </button>
          <BusyButton type="submit" busy={busy} busyLabel="Joining">
            Join and merge
          </BusyButton>
        </div>
      </form>
    );

  return (
    <form className="card" onSubmit={submit} noValidate aria-labelledby="connect-title">
      <h2 id="connect-title" className="card-title">
        Connect a sync server
      </h2>
      <p className="muted">
        Use the address and token of the Quorbit sync server on your VPS or NAS. The setup guide explains how to start
        one.
      </p>
      <ServerFields form={form} onChange={setForm} errors={errors} />
      <BusyButton type="submit" busy={busy} busyLabel="Connecting">
        Connect
      </BusyButton>
    </form>
  );
}

function StatusCard({ state }: { state: SyncState }) {
  const [busy, setBusy] = useState(false);
  const syncNow = async () => {
    setBusy(true);
    try {
      storeSyncState(await call('sync.syncNow'));
    } finally {
      setBusy(false);
    }
  };
  return (
    <section className="card" aria-labelledby="sync-status-title">
      <h2 id="sync-status-title" className="card-title">
        Status
      </h2>
      <p className={`sync-status-line sync-${state.colour}`} role="status">
        <SyncStatusIcon status={state.status} size={18} />
        {state.label}
      </p>
      <p className="muted">Last sync: {state.lastSync}</p>
      {(state.status === 'error' || state.status === 'idle') && state.error && (
        <p className="notice-error">{state.error}</p>
      )}
      {state.status === 'offline' && (
        <p className="muted">
          You can keep working. Changes are saved on this device and sent when the server can be reached again.
        </p>
      )}
      <dl className="sync-rows">
        <dt>Server</dt>
        <dd>{state.server}</dd>
        <dt>
          Waiting to be sent
          <span className="field-hint"> Changes on this device the server hasn't got yet</span>
        </dt>
        <dd aria-label="Waiting to be sent">{state.pending}</dd>
      </dl>
      <BusyButton
        type="button"
        busy={busy}
        busyLabel="Syncing"
        disabled={state.status === 'syncing'}
        onClick={() => void syncNow()}
      >
        Sync now
      </BusyButton>
    </section>
  );
}

function MirrorCard({ state }: { state: SyncState }) {
  const [asking, setAsking] = useState(false);
  const notices = useNotices();
  const change = async (on: boolean) => {
    try {
      storeSyncState(await call('sync.setMirror', { on }));
      notices.success(
        on
          ? 'Readable PostgreSQL copy turned on'
          : 'Readable PostgreSQL copy turned off. Data already there stays until you clear it on the server.',
      );
    } catch (error) {
      notices.failure(error, 'Could not change the PostgreSQL copy.');
    }
  };
  return (
    <section className="card" aria-labelledby="mirror-title">
      <h2 id="mirror-title" className="card-title">
        Readable PostgreSQL copy <span className="sync-badge">Not encrypted</span>
      </h2>
      <p className="muted">
        Optional. Also keeps a plain copy in the PostgreSQL database set on the server (MIRROR_DATABASE_URL, on your VPS
        or NAS), so you can query it with SQL tools. The encrypted sync is unaffected.
      </p>
      <Switch
        label="Keep a readable copy"
        name="Keep a readable PostgreSQL copy"
        checked={state.mirror}
        onChange={(on) => (on ? setAsking(true) : void change(false))}
        hint={
          state.mirror
            ? 'On: anyone with access to that database can read your data.'
            : 'Off: the server only holds encrypted data.'
        }
      />
      <ConfirmDialog
        open={asking}
        title="Keep a readable copy?"
        text="Your data will also be stored NOT encrypted in the PostgreSQL database set up on your server. Anyone who can open that database can read it. Your encrypted sync keeps working as before."
        confirmLabel="Turn on"
        onConfirm={() => change(true)}
        onClose={() => setAsking(false)}
        failureText="Could not change the PostgreSQL copy."
      />
    </section>
  );
}

function ConnectionCard() {
  const [dialog, setDialog] = useState<'disconnect' | 'erase' | null>(null);
  const notices = useNotices();
  const close = () => setDialog(null);
  const disconnect = async () => {
    storeSyncState(await call('sync.disconnect'));
    notices.success('Disconnected. Your data stays on this device.');
  };
  const erase = async () => {
    storeSyncState(await call('sync.eraseServer'));
    notices.success('Server copy erased. This device is disconnected.');
  };
  return (
    <section className="card" aria-labelledby="connection-title">
      <h2 id="connection-title" className="card-title">
        Connection
      </h2>
      <p className="muted">
        Disconnecting keeps all data on this device and on the server. Erasing removes the server copy for all devices;
        data on your devices stays.
      </p>
      <div className="settings-actions">
        <button type="button" className="button button-secondary" onClick={() => setDialog('disconnect')}>
          Disconnect this device
        </button>
        <button type="button" className="button button-danger" onClick={() => setDialog('erase')}>
          Erase server copy
        </button>
      </div>
      <ConfirmDialog
        open={dialog === 'disconnect'}
        title="Disconnect this device?"
        text="This device stops syncing. Nothing is deleted here or on the server. You can connect again later."
        confirmLabel="Disconnect"
        onConfirm={disconnect}
        onClose={close}
        failureText="Could not disconnect."
      />
      <WordConfirmDialog
        open={dialog === 'erase'}
        word="ERASE"
        title="Erase the server copy?"
        text="Deletes all Quorbit data on the sync server (and its readable copy) and disconnects this device. Data on your devices is kept. This cannot be undone."
        confirmLabel="Erase"
        busyLabel="Erasing"
        onConfirm={erase}
        onClose={close}
        failureText="Could not erase the server copy."
      />
    </section>
  );
}

function SafetyCard() {
  return (
    <section className="card" aria-labelledby="safety-title">
      <h2 id="safety-title" className="card-title">
        How sync keeps your data safe
      </h2>
      <ul className="sync-safety">
        <li>
          Everything is AES-256 encrypted on this device before it is sent. The server only stores locked data and can't
          read it.
        </li>
        <li>Only your own server is used. Nothing goes to anyone else.</li>
        <li>Works offline: changes wait on this device and are sent when you are back online.</li>
        <li>If the same item is changed on two devices, the most recent edit wins.</li>
      </ul>
    </section>
  );
}
