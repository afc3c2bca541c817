// A minimal settings page until the full settings screen exists: theme,
// auto-lock, the password and the lock.
import { useState } from 'react';
import { useMutation, useQuery } from '@tanstack/react-query';
import { call } from '../bridge';
import { bridgeQuery, queryClient } from '../queries';
import { Field } from '../ui/Field';
import { useNotices } from '../ui/Notices';
import { ChangePasswordDialog } from '../session/ChangePasswordDialog';
import { sessionCall } from '../session/sessionState';

interface Choice {
  value: string | number;
  label: string;
}
interface SettingsRecord {
  theme: 'light' | 'dark' | 'system';
  autoLockMinutes: number;
  [field: string]: unknown;
}

const THEMES: Choice[] = [
  { value: 'system', label: 'System' },
  { value: 'light', label: 'Light' },
  { value: 'dark', label: 'Dark' },
];

export function SettingsPage() {
  const settings = useQuery(bridgeQuery<SettingsRecord>('settings.get', {}, ['settings']));
  const choices = useQuery(bridgeQuery<{ autoLockMinutes: Choice[] }>('settings.choices', {}, ['settings']));
  const [changingPassword, setChangingPassword] = useState(false);
  const notices = useNotices();
  const update = useMutation({
    mutationFn: (changes: Partial<SettingsRecord>) => call<SettingsRecord>('settings.update', changes),
    onSuccess: (record) => queryClient.setQueryData(bridgeQuery('settings.get', {}, ['settings']).queryKey, record),
    onError: (error) => notices.failure(error, 'Could not save the settings.'),
  });

  return (
    <section className="page" aria-labelledby="settings-title">
      <h1 id="settings-title" className="page-title">
        Settings
      </h1>
      {settings.data && (
        <div className="card settings-card">
          <h2 className="card-title">Appearance</h2>
          <Field label="Theme">
            {(props) => (
              <select
                {...props}
                className="input"
                value={settings.data.theme}
                onChange={(event) => update.mutate({ theme: event.target.value as SettingsRecord['theme'] })}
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
          <Field label="Auto-lock">
            {(props) => (
              <select
                {...props}
                className="input"
                value={settings.data.autoLockMinutes}
                onChange={(event) => update.mutate({ autoLockMinutes: Number(event.target.value) })}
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
      <ChangePasswordDialog open={changingPassword} onClose={() => setChangingPassword(false)} />
    </section>
  );
}
