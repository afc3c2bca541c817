// The settings screen: every change is saved on the spot through the core's
// settings update (no save button). Sections in order: Personal, Appearance,
// Date & time, Money, Security, Modules, Sidebar order, Data; then the footer.
// Locking stays in the sidebar and on More, one place per layout.
import { useState, type ReactNode } from 'react';
import { Link } from 'react-router';
import { useMutation, useQuery } from '@tanstack/react-query';
import { call } from '../bridge';
import { ANY_TABLE, bridgeQuery, queryClient } from '../queries';
import type { BridgeAnswer, SettingsChoices, SettingsRecord } from '../generated/views';
import { ChoiceField, type Choice } from '../ui/ChoiceField';
import { Switch } from '../ui/Switch';
import { useNotices } from '../ui/Notices';
import { ConfirmDialog } from '../ui/ConfirmDialog';
import { LoadedPage } from '../ui/PageState';
import { ChangePasswordDialog } from '../session/ChangePasswordDialog';
import { NavOrderEditor } from '../shell/NavOrderEditor';
import { NameField, AccentPicker } from './SettingsFields';
import { SampleDataButton } from './SampleDataButton';

const THEMES: Choice<SettingsRecord['theme']>[] = [
  { value: 'light', label: 'Light' },
  { value: 'dark', label: 'Dark' },
  { value: 'system', label: 'Auto' },
];
const WEEK_STARTS: Choice<number>[] = [
  { value: 1, label: 'Monday' },
  { value: 0, label: 'Sunday' },
];
const TIME_FORMATS: Choice<SettingsRecord['timeFormat']>[] = [
  { value: '24h', label: '24-hour' },
  { value: '12h', label: '12-hour' },
];

type ModuleField =
  | 'businessEnabled'
  | 'goalsEnabled'
  | 'mealsEnabled'
  | 'careerEnabled'
  | 'homeEnabled'
  | 'travelEnabled'
  | 'wishlistEnabled';
const MODULES: { field: ModuleField; label: string; hint: string; name: string }[] = [
  {
    field: 'businessEnabled',
    label: 'Business admin (ZZP)',
    hint: 'Clients, time tracking, invoices, expenses and BTW',
    name: 'Business admin',
  },
  {
    field: 'goalsEnabled',
    label: 'Dreams & Goals',
    hint: 'Goals, dreams, vision, Wheel of Life, check-ins and letters',
    name: 'Dreams & Goals',
  },
  {
    field: 'mealsEnabled',
    label: 'Meals & groceries',
    hint: 'Recipes, weekly meal plan and shopping list',
    name: 'Meals',
  },
  {
    field: 'careerEnabled',
    label: 'Career & learning',
    hint: 'Job applications, education (PE) log, courses and certifications',
    name: 'Career',
  },
  { field: 'homeEnabled', label: 'Home', hint: 'Maintenance, appliances, meter readings and contracts', name: 'Home' },
  {
    field: 'travelEnabled',
    label: 'Travel',
    hint: 'Trips, bookings, itinerary, packing lists and passport checks',
    name: 'Travel',
  },
  {
    field: 'wishlistEnabled',
    label: 'Wishlist',
    hint: 'Big purchases with savings progress and an optional cooling-off period',
    name: 'Wishlist',
  },
];

const settingsQuery = () => bridgeQuery('settings.get', {}, ['settings']);

export function SettingsPage() {
  const settings = useQuery(settingsQuery());
  const choices = useQuery(bridgeQuery('settings.choices', {}, ['settings']));
  const page = useQuery(bridgeQuery('settings.page', {}, [ANY_TABLE]));
  const loaded = { loading: 'Loading settings', errorTitle: "Couldn't load your settings" };
  return (
    <LoadedPage query={settings} {...loaded}>
      {(record) => (
        <LoadedPage query={choices} {...loaded}>
          {(options) => (
            <LoadedPage query={page} {...loaded}>
              {(info) => <SettingsView record={record} options={options} info={info} />}
            </LoadedPage>
          )}
        </LoadedPage>
      )}
    </LoadedPage>
  );
}

function SettingsView({
  record,
  options,
  info,
}: {
  record: SettingsRecord;
  options: SettingsChoices;
  info: BridgeAnswer<'settings.page'>;
}) {
  const [changingPassword, setChangingPassword] = useState(false);
  const [confirming, setConfirming] = useState<'reset' | 'clear' | null>(null);
  const notices = useNotices();
  const update = useMutation({
    mutationFn: ({ changes }: { changes: Partial<SettingsRecord>; notice: string; failure?: string }) =>
      call('settings.update', changes),
    onSuccess: (record, { notice }) => {
      queryClient.setQueryData(settingsQuery().queryKey, record);
      notices.success(notice);
    },
    onError: (error, { failure }) => notices.failure(error, failure ?? 'Could not save settings.'),
  });
  const save = (changes: Partial<SettingsRecord>, notice: string) => update.mutate({ changes, notice });

  const presetName = (accent: string) =>
    options.accentPresets.find((preset) => preset.value === accent)?.label ?? accent;

  const reset = async () => {
    const { previous } = await call('settings.reset');
    notices.undoable('Settings reset', () => call('settings.update', previous), { restored: 'Settings restored' });
  };
  const clearAll = async () => {
    const { notice } = await call('settings.clearAll');
    notices.undoable(notice, () => call('settings.undoClear'));
  };

  return (
    <section className="page settings-page" aria-labelledby="settings-title">
      <header className="page-header">
        <div>
          <h1 id="settings-title" className="page-title">
            Settings
          </h1>
          <p className="muted">Changes are saved automatically.</p>
        </div>
      </header>

      <SettingsCard title="Personal">
        <NameField saved={record.displayName} />
      </SettingsCard>

      <SettingsCard title="Appearance">
        <ChoiceField
          label="Theme"
          hint="Auto follows your device setting."
          choices={THEMES}
          value={record.theme}
          onChange={(theme) => save({ theme }, 'Theme updated')}
        />
        <AccentPicker
          accent={record.accent}
          presets={options.accentPresets}
          onPreset={(accent) => save({ accent }, `Accent colour set to ${presetName(accent)}`)}
        />
      </SettingsCard>

      <SettingsCard title="Date & time" note={info.dateNote}>
        <ChoiceField
          label="Time zone"
          hint="Decides what “today” means."
          choices={options.timeZones}
          value={record.timeZone}
          onChange={(timeZone) => save({ timeZone }, 'Time zone updated')}
        />
        <ChoiceField
          label="Week starts on"
          choices={WEEK_STARTS}
          value={record.weekStartsOn}
          onChange={(weekStartsOn) => save({ weekStartsOn }, 'Settings saved')}
        />
        <ChoiceField
          label="Time format"
          choices={TIME_FORMATS}
          value={record.timeFormat}
          onChange={(timeFormat) => save({ timeFormat }, 'Settings saved')}
        />
        <ChoiceField
          label="Date format"
          choices={options.dateFormats as Choice<SettingsRecord['dateFormat']>[]}
          value={record.dateFormat}
          onChange={(dateFormat) => save({ dateFormat }, 'Settings saved')}
        />
      </SettingsCard>

      <SettingsCard title="Money" note={info.moneyNote}>
        <ChoiceField
          label="Currency"
          choices={options.currencies}
          value={record.currency}
          onChange={(currency) => save({ currency }, 'Settings saved')}
        />
        <ChoiceField
          label="Number format"
          choices={options.numberFormats}
          value={record.numberLocale}
          onChange={(numberLocale) => save({ numberLocale }, 'Settings saved')}
        />
      </SettingsCard>

      <SettingsCard
        title="Security"
        note="Your data is encrypted on this device with AES-256-GCM. Only your password can unlock it, and it can't be recovered if forgotten."
      >
        <ChoiceField
          label="Auto-lock"
          hint="Lock after this long without activity."
          choices={options.autoLockMinutes}
          value={record.autoLockMinutes}
          onChange={(autoLockMinutes) => save({ autoLockMinutes }, 'Auto-lock updated')}
        />
        <SettingsRow label="Password">
          <button type="button" className="button button-secondary" onClick={() => setChangingPassword(true)}>
            Change password
          </button>
        </SettingsRow>
      </SettingsCard>

      <SettingsCard
        title="Modules"
        note="Switching a module off hides it everywhere. Its data is kept and still included in backups."
      >
        {MODULES.map((module) => (
          <Switch
            key={module.field}
            label={module.label}
            hint={module.hint}
            checked={record[module.field]}
            onChange={(on) => save({ [module.field]: on }, `${module.name} switched ${on ? 'on' : 'off'}`)}
          />
        ))}
        {record.wishlistEnabled && (
          <ChoiceField
            label="Cooling-off period"
            hint="How long a wish waits before you can mark it bought"
            choices={options.wishlistCoolingDays}
            value={record.wishlistCoolingDays}
            onChange={(wishlistCoolingDays) => save({ wishlistCoolingDays }, 'Cooling-off period saved')}
          />
        )}
        <SettingsRow label="Business profile" hint="Company name, KvK, BTW number, IBAN, logo and invoice numbering">
          <Link to="/business/profile" className="button button-secondary">
            Open business profile
          </Link>
        </SettingsRow>
      </SettingsCard>

      <NavOrderEditor />

      <SettingsCard title="Data" note={info.dataNote}>
        <SettingsRow label="Backup & export" hint="Back up, restore, or export to CSV, calendar and SQLite.">
          <Link to="/data" className="button button-secondary">
            Open backup & export
          </Link>
        </SettingsRow>
        <SettingsRow
          label="Load sample data"
          hint="Adds example tasks, habits, goals, journal entries, notes, deadlines, books & media, checklists, bills, budgets and vehicles to explore. Your own data is kept."
        >
          <SampleDataButton />
        </SettingsRow>
        <SettingsRow
          label="Clear all data"
          hint="Deletes all tasks, habits, goals, journal entries, notes, deadlines, books & media, checklists, bills, budgets and vehicles. Settings and password stay."
        >
          <button
            type="button"
            className="button button-danger"
            disabled={!info.canClear}
            onClick={() => setConfirming('clear')}
          >
            Clear all data
          </button>
        </SettingsRow>
        <SettingsRow label="Reset settings" hint="Restore the default look, locale and formats.">
          <button type="button" className="button button-secondary" onClick={() => setConfirming('reset')}>
            Reset settings
          </button>
        </SettingsRow>
      </SettingsCard>

      <p className="muted settings-footer">{info.footer}</p>

      <ChangePasswordDialog open={changingPassword} onClose={() => setChangingPassword(false)} />
      <ConfirmDialog
        open={confirming === 'reset'}
        title="Reset settings?"
        text="Your name, theme, accent colour, time zone, formats, auto-lock and the dashboard layout go back to their defaults. Your data is not affected."
        confirmLabel="Reset"
        busyLabel="Resetting…"
        onConfirm={reset}
        onClose={() => setConfirming(null)}
        failureText="Could not save settings."
      />
      <ConfirmDialog
        open={confirming === 'clear'}
        title="Clear all data?"
        text={info.clearText}
        confirmLabel="Clear all"
        busyLabel="Clearing…"
        onConfirm={clearAll}
        onClose={() => setConfirming(null)}
        failureText="Could not clear your data."
      />
    </section>
  );
}

function SettingsCard({ title, note, children }: { title: string; note?: string; children: ReactNode }) {
  const id = `settings-${title.toLowerCase().replace(/[^a-z]+/g, '-')}`;
  return (
    <div className="card settings-card" role="group" aria-labelledby={id}>
      <h2 id={id} className="card-title">
        {title}
      </h2>
      {note && <p className="muted">{note}</p>}
      {children}
    </div>
  );
}

function SettingsRow({ label, hint, children }: { label: string; hint?: string; children: ReactNode }) {
  return (
    <div className="settings-row">
      <div>
        <p className="field-label">{label}</p>
        {hint && <p className="field-hint">{hint}</p>}
      </div>
      {children}
    </div>
  );
}
