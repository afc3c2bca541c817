// A minimal settings page until the full settings screen exists: theme,
// auto-lock, the password and resetting the settings (the lock is in the
// sidebar and on More).
import { useState } from 'react';
import { useMutation, useQuery } from '@tanstack/react-query';
import { call } from '../bridge';
import { bridgeQuery, queryClient } from '../queries';
import type { SettingsRecord } from '../generated/views';
import { ChoiceField, type Choice } from '../ui/ChoiceField';
import { useNotices } from '../ui/Notices';
import { ConfirmDialog } from '../ui/ConfirmDialog';
import { ChangePasswordDialog } from '../session/ChangePasswordDialog';
import { NavOrderEditor } from '../shell/NavOrderEditor';

const THEMES: Choice<SettingsRecord['theme']>[] = [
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
          <ChoiceField
            label="Theme"
            hint="Auto follows your device setting."
            choices={THEMES}
            value={settings.data.theme}
            onChange={(theme) => update.mutate({ changes: { theme }, notice: 'Theme updated' })}
          />
        </div>
      )}
      <div className="card settings-card">
        <h2 className="card-title">Security</h2>
        {settings.data && choices.data && (
          <ChoiceField
            label="Auto-lock"
            hint="Lock after this long without activity."
            choices={choices.data.autoLockMinutes}
            value={settings.data.autoLockMinutes}
            onChange={(autoLockMinutes) => update.mutate({ changes: { autoLockMinutes }, notice: 'Auto-lock updated' })}
          />
        )}
        <div className="settings-actions">
          <button type="button" className="button button-secondary" onClick={() => setChangingPassword(true)}>
            Change password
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
