// A minimal settings page until the full settings screen exists: theme,
// auto-lock, the password, the lock and resetting the settings.
import { useState } from 'react';
import { useMutation, useQuery } from '@tanstack/react-query';
import { call } from '../bridge';
import { bridgeQuery, queryClient } from '../queries';
import type { SettingsRecord } from '../generated/views';
import { Field } from '../ui/Field';
import { useNotices } from '../ui/Notices';
import { ConfirmDialog } from '../ui/ConfirmDialog';
import { ChangePasswordDialog } from '../session/ChangePasswordDialog';
import { sessionCall } from '../session/sessionState';
import { NavOrderEditor } from '../shell/NavOrderEditor';

interface Choice {
  value: string | number;
  label: string;
}

const THEMES: Choice[] = [
  { value: 'light', label: 'Light' },
  { value: 'dark', label: 'Dark' },
  { value: 'system', label: 'Auto' },
];

export function SettingsPage() {
  const settings = useQuery(bridgeQuery('settings.get', {}, ['settings']));
  const choices = useQuery(bridgeQuery('settings.choices', {}, ['settings']));
  const [changingPassword, setChangingPassword] = useState(false);
  const [resetting, setResetting] = useState(false);
  const notices = useNotices();
  const update = useMutation({
    mutationFn: ({ changes }: { changes: Partial<SettingsRecord>; notice: string }) =>
      call<SettingsRecord>('settings.update', changes),
    onSuccess: (record, { notice }) => {
      queryClient.setQueryData(bridgeQuery('settings.get', {}, ['settings']).queryKey, record);
      notices.success(notice);
    },
    onError: (error) => notices.failure(error, 'Could not save the settings.'),
  });

  const reset = async () => {
    const { previous } = await call<{ previous: SettingsRecord }>('settings.reset');
    notices.undoable('Settings reset', () => call('settings.update', previous), { restored: 'Settings restored' });
  };

  return (
    <section className="page" aria-labelledby="settings-title">
      <h1 id="settings-title" className="page-title">
        Settings
      </h1>
      {settings.data && (
        <div className="card settings-card">
          <h2 className="card-title">Appearance</h2>
          <Field label="Theme" hint="Auto follows your device setting.">
            {(props) => (
              <select
                {...props}
                className="input"
                value={settings.data.theme}
                onChange={(event) =>
                  update.mutate({
                    changes: { theme: event.target.value as SettingsRecord['theme'] },
                    notice: 'Theme updated',
                  })
                }
              >
                {THEMES.map((t) => (
                  <option key={t.value} value={t.value}>
                    {t.label}
                  </option>
                ))}
              </select>
            )}
          </Field>
        </div>
      )}
      <div className="card settings-card">
        <h2 className="card-title">Security</h2>
        {settings.data && choices.data && (
          <Field label="Auto-lock" hint="Lock after this long without activity.">
            {(props) => (
              <select
                {...props}
                className="input"
                value={settings.data.autoLockMinutes}
                onChange={(event) =>
                  update.mutate({
                    changes: { autoLockMinutes: Number(event.target.value) },
                    notice: 'Auto-lock updated',
                  })
                }
              >
                {choices.data.autoLockMinutes.map((c) => (
                  <option key={c.value} value={c.value}>
                    {c.label}
                  </option>
                ))}
              </select>
            )}
          </Field>
        )}
        <div className="settings-actions">
          <button type="button" className="button button-secondary" onClick={() => setChangingPassword(true)}>
            Change password
          </button>
          <button type="button" className="button button-secondary" onClick={() => void sessionCall('session.lock')}>
            Lock Quorbit
          </button>
        </div>
      </div>
      <NavOrderEditor />
      <div className="card settings-card">
        <h2 className="card-title">Data</h2>
        <p className="muted">Restore the default look, locale and formats.</p>
        <button type="button" className="button button-secondary" onClick={() => setResetting(true)}>
          Reset settings
        </button>
      </div>
      <ChangePasswordDialog open={changingPassword} onClose={() => setChangingPassword(false)} />
      <ConfirmDialog
        open={resetting}
        title="Reset settings?"
        text="Your name, theme, accent colour, time zone, formats, auto-lock and the dashboard layout go back to their defaults. Your data is not affected."
        confirmLabel="Reset"
        busyLabel="Resetting"
        onConfirm={reset}
        onClose={() => setResetting(false)}
        failureText="Could not reset the settings."
      />
    </section>
  );
}
