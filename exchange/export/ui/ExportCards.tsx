// The export cards on /data, after the backup's: the SQLite database (it
// counts as a backup), one CSV file per module and the calendar file. Every
// file is unencrypted, so each card says so. One file is made at a time.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { BusyButton } from '@web/ui/BusyButton';
import { useNotices } from '@web/ui/Notices';
import { Switch } from '@web/ui/Switch';
import {
  calendarCountQuery,
  exportsPageQuery,
  saveCalendar,
  saveCsv,
  saveSqlite,
  type CalendarSwitch,
  type CsvExportRow,
} from './exportsApi';

interface ExportCardsProps {
  hasRecords: boolean;
  // Another file action of the page runs.
  busy: boolean;
  // Tells the page while one of these cards makes a file.
  onBusy: (busy: boolean) => void;
}

type Running = 'sqlite' | 'calendar' | `csv:${string}` | null;

function NotEncrypted() {
  return <span className="badge badge-warning">Not encrypted</span>;
}

export function ExportCards({ hasRecords, busy, onBusy }: ExportCardsProps) {
  const page = useQuery(exportsPageQuery());
  const notices = useNotices();
  const [running, setRunning] = useState<Running>(null);
  const idle = running === null && !busy;

  const run = async (what: Exclude<Running, null>, make: () => Promise<string | null>, failure: string) => {
    setRunning(what);
    onBusy(true);
    try {
      const notice = await make();
      if (notice !== null) notices.success(notice);
    } catch (error) {
      notices.failure(error, failure);
    } finally {
      setRunning(null);
      onBusy(false);
    }
  };

  return (
    <>
      <div className="card settings-card" role="group" aria-labelledby="sqlite-export-title">
        <h2 id="sqlite-export-title" className="card-title">
          SQL database (SQLite)
        </h2>
        <NotEncrypted />
        <p className="muted">
          One table per module, readable in any SQL tool such as DB Browser for SQLite, DBeaver or TablePlus. Rows you
          add or edit there can be imported back above. A live PostgreSQL copy on your VPS or NAS comes with sync in
          Phase 6.
        </p>
        <div className="settings-row">
          <div>
            <p className="field-label">Download SQLite file</p>
            <p className="field-hint">Counts as a full backup.</p>
          </div>
          <BusyButton
            type="button"
            variant="secondary"
            busy={running === 'sqlite'}
            busyLabel="Building…"
            disabled={!idle || !hasRecords}
            onClick={() => void run('sqlite', saveSqlite, 'Could not make the SQLite file.')}
          >
            Download .sqlite
          </BusyButton>
        </div>
      </div>

      {page.data && (
        <>
          <CsvCard
            intro={page.data.csv.intro}
            rows={page.data.csv.rows}
            running={running}
            idle={idle}
            onDownload={(key) => void run(`csv:${key}`, () => saveCsv(key), 'Could not make the CSV file.')}
          />
          <CalendarCard
            switches={page.data.calendar.switches}
            idle={idle}
            busy={running === 'calendar'}
            onDownload={(on) => void run('calendar', () => saveCalendar(on), 'Could not make the calendar file.')}
          />
        </>
      )}
    </>
  );
}

interface CsvCardProps {
  intro: string;
  rows: CsvExportRow[];
  running: Running;
  idle: boolean;
  onDownload: (key: string) => void;
}

function CsvCard({ intro, rows, running, idle, onDownload }: CsvCardProps) {
  return (
    <div className="card settings-card" role="group" aria-labelledby="csv-export-title">
      <h2 id="csv-export-title" className="card-title">
        Spreadsheets (CSV)
      </h2>
      <NotEncrypted />
      <p className="muted">{intro}</p>
      <p className="muted">One file per module.</p>
      {rows.map((row) => (
        <div key={row.key} className="settings-row">
          <div>
            <p className="field-label">{row.label}</p>
            <p className="field-hint">{row.countLine}</p>
          </div>
          <BusyButton
            type="button"
            variant="secondary"
            aria-label={row.downloadName}
            busy={running === `csv:${row.key}`}
            busyLabel="Saving…"
            disabled={!idle || !row.hasRows}
            onClick={() => onDownload(row.key)}
          >
            CSV
          </BusyButton>
        </div>
      ))}
    </div>
  );
}

interface CalendarCardProps {
  switches: CalendarSwitch[];
  idle: boolean;
  busy: boolean;
  onDownload: (on: string[]) => void;
}

// Every switch is on when the page opens; the count comes from the core.
function CalendarCard({ switches, idle, busy, onDownload }: CalendarCardProps) {
  const [on, setOn] = useState<string[]>(() => switches.map((item) => item.key));
  const count = useQuery(calendarCountQuery(on));
  const toggle = (key: string, checked: boolean) =>
    setOn(switches.map((item) => item.key).filter((k) => (k === key ? checked : on.includes(k))));

  return (
    <div className="card settings-card" role="group" aria-labelledby="calendar-export-title">
      <h2 id="calendar-export-title" className="card-title">
        Calendar (.ics)
      </h2>
      <NotEncrypted />
      <p className="muted">
        Import into Apple Calendar, Google Calendar or Outlook. Repeating tasks, bills and deadlines keep repeating
        there, and deadline reminders become calendar alerts. This is a one-time copy: later changes in Quorbit are not
        sent.
      </p>
      {switches.map((item) => (
        <Switch
          key={item.key}
          label={item.label}
          name={item.accessibleName !== item.label ? item.accessibleName : undefined}
          hint={item.hint || undefined}
          checked={on.includes(item.key)}
          onChange={(checked) => toggle(item.key, checked)}
        />
      ))}
      <div className="settings-row">
        <p className="field-label" aria-live="polite">
          {count.data?.countLine ?? ''}
        </p>
        <BusyButton
          type="button"
          variant="secondary"
          busy={busy}
          busyLabel="Saving…"
          disabled={!idle || !count.data || count.data.count === 0}
          onClick={() => onDownload(on)}
        >
          Download .ics
        </BusyButton>
      </div>
    </div>
  );
}
