// The export cards on /data, after the backup's: the SQLite database (it
// counts as a backup). Every file is unencrypted, so each card says so.
import { useState } from 'react';
import { BusyButton } from '@web/ui/BusyButton';
import { useNotices } from '@web/ui/Notices';
import { saveSqlite } from './exportsApi';

interface ExportCardsProps {
  hasRecords: boolean;
  // Another file action of the page runs.
  busy: boolean;
}

export function ExportCards({ hasRecords, busy }: ExportCardsProps) {
  const notices = useNotices();
  const [running, setRunning] = useState<'sqlite' | null>(null);
  const idle = running === null && !busy;

  const downloadSqlite = async () => {
    setRunning('sqlite');
    try {
      const notice = await saveSqlite();
      if (notice !== null) notices.success(notice);
    } catch (error) {
      notices.failure(error, 'Could not make the SQLite file.');
    } finally {
      setRunning(null);
    }
  };

  return (
    <div className="card settings-card" role="group" aria-labelledby="sqlite-export-title">
      <h2 id="sqlite-export-title" className="card-title">
        SQL database (SQLite)
      </h2>
      <span className="badge badge-warning">Not encrypted</span>
      <p className="muted">
        One table per module, readable in any SQL tool such as DB Browser for SQLite, DBeaver or TablePlus. Rows you add
        or edit there can be imported back above. A live PostgreSQL copy on your VPS or NAS comes with sync in Phase 6.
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
          onClick={() => void downloadSqlite()}
        >
          Download .sqlite
        </BusyButton>
      </div>
    </div>
  );
}
