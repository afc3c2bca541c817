// The Time page: the timer bar, then the entries as a list grouped by week
// (a page of entries at a time) or as a one-week timesheet. Durations are
// re-queried every 30 seconds while a timer runs.
import { useState } from 'react';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { Trash2 } from 'lucide-react';
import { call } from '@web/bridge';
import { EmptyState } from '@web/ui/EmptyState';
import { ShowMore } from '@web/ui/ShowMore';
import { LoadedPage } from '@web/ui/PageState';
import { useNotices } from '@web/ui/Notices';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import type { BusinessTime } from '@web/generated/views';
import { BUSINESS_PAGE, timePageQuery } from './businessApi';
import { BusinessFrame } from './BusinessFrame';
import { TimeDialog } from './TimeDialog';
import { TimerBar } from './TimerBar';

type Editing = { entryId?: string } | null;

export function TimePage() {
  const [weekOf, setWeekOf] = useState('');
  const [mode, setMode] = useState<'list' | 'timesheet'>('list');
  const [editing, setEditing] = useState<Editing>(null);
  const [limit, setLimit] = useState(BUSINESS_PAGE);
  const query = useQuery({
    ...timePageQuery(weekOf, limit),
    placeholderData: keepPreviousData,
    refetchInterval: (q) => (q.state.data?.timer.running ? 30000 : false),
  });
  return (
    <LoadedPage query={query} loading="Loading hours" errorTitle="Could not load your hours">
      {(data) => (
        <BusinessFrame
          title="Time"
          subtitle="Business admin"
          action={{ label: 'Add time', name: 'Add time manually', run: () => setEditing({}) }}
        >
          <TimerBar timer={data.timer} fetchedAt={query.dataUpdatedAt} />
          {data.empty ? (
            <EmptyState
              title="No hours yet"
              text="Start the timer above, or add hours you already worked."
              action={{ label: 'Add time', onClick: () => setEditing({}) }}
            />
          ) : (
            <>
              <div className="business-switch" role="radiogroup" aria-label="View">
                {(['list', 'timesheet'] as const).map((value) => (
                  <label key={value}>
                    <input type="radio" name="time-view" checked={mode === value} onChange={() => setMode(value)} />
                    {value === 'list' ? 'List' : 'Timesheet'}
                  </label>
                ))}
              </div>
              {mode === 'list' ? (
                <>
                  <TimeList data={data} onEdit={(entryId) => setEditing({ entryId })} />
                  {data.shown < data.total && (
                    <ShowMore key={data.shown} onMore={() => setLimit(limit + BUSINESS_PAGE)} />
                  )}
                </>
              ) : (
                <Timesheet data={data} onWeek={setWeekOf} />
              )}
            </>
          )}
          {editing && <TimeDialog entryId={editing.entryId} onClose={() => setEditing(null)} />}
        </BusinessFrame>
      )}
    </LoadedPage>
  );
}

function TimeList({ data, onEdit }: { data: BusinessTime; onEdit: (id: string) => void }) {
  const deleteWithUndo = useUndoableDelete();
  const notices = useNotices();
  const remove = (id: string) =>
    deleteWithUndo(
      () => call('business.deleteTimeEntry', { id }),
      (removed) => call('business.restoreTimeEntry', { undo: removed.undo }),
      'Time entry restored',
    ).catch((error: unknown) => notices.failure(error, 'Could not delete the time entry.'));
  return (
    <>
      {data.groups.map((group) => (
        <section key={group.title} className="business-week" aria-label={group.title}>
          <h2 className="business-week-title">
            {group.title} <span className="muted">{group.total}</span>
          </h2>
          <ul className="business-rows">
            {group.rows.map((row) => (
              <li key={row.id} className="business-row">
                <button
                  type="button"
                  className="button-plain business-row-main"
                  disabled={row.running}
                  onClick={() => onEdit(row.id)}
                >
                  <strong>{row.title}</strong>
                  <span className="muted">{row.subtitle}</span>
                </button>
                <span className={row.running ? 'business-running' : undefined}>{row.duration}</span>
                <button
                  type="button"
                  className="icon-button"
                  aria-label={`Delete ${row.title}`}
                  title={row.invoiced ? 'Remove it from its invoice first' : 'Delete'}
                  disabled={row.invoiced}
                  onClick={() => void remove(row.id)}
                >
                  <Trash2 size={16} aria-hidden="true" />
                </button>
              </li>
            ))}
          </ul>
        </section>
      ))}
    </>
  );
}

function Timesheet({ data, onWeek }: { data: BusinessTime; onWeek: (day: string) => void }) {
  const sheet = data.timesheet;
  return (
    <section aria-label={sheet.title}>
      <div className="business-year">
        <button type="button" className="button button-secondary" onClick={() => onWeek(sheet.previous)}>
          Previous week
        </button>
        <h2>{sheet.title}</h2>
        <button type="button" className="button button-secondary" onClick={() => onWeek(sheet.next)}>
          Next week
        </button>
      </div>
      {/* A narrow window scrolls the week inside its frame. */}
      <div className="business-sheet-frame">
        <table className="business-sheet">
          <thead>
            <tr>
              <th scope="col">Client · project</th>
              {sheet.days.map((day) => (
                <th key={day.label} scope="col" className={day.today ? 'business-today' : undefined}>
                  {day.label}
                </th>
              ))}
              <th scope="col">Total</th>
            </tr>
          </thead>
          <tbody>
            {sheet.rows.length === 0 ? (
              <tr>
                <td colSpan={9}>No hours this week.</td>
              </tr>
            ) : (
              [...sheet.rows, sheet.footer].map((row) => (
                <tr key={row.label}>
                  <th scope="row">{row.label}</th>
                  {row.cells.map((cell, index) => (
                    <td key={index}>{cell}</td>
                  ))}
                  <td>{row.total}</td>
                </tr>
              ))
            )}
          </tbody>
        </table>
      </div>
    </section>
  );
}
