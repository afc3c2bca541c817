// The run page (/checklists/run/:runId): the header with its menu, the
// progress, Finish, the sections with their round check boxes and the note,
// which saves as the user types.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { ChevronLeft, MoreHorizontal } from 'lucide-react';
import { Link, useNavigate, useParams } from 'react-router';
import { call } from '@web/bridge';
import type { ChecklistRunPage } from '@web/generated/views';
import { useNotices } from '@web/ui/Notices';
import { LoadedPage, NotFoundState } from '@web/ui/PageState';
import { PopupMenu } from '@web/ui/PopupMenu';
import { SaveStatusText } from '@web/ui/SaveStatusText';
import { TextField } from '@web/ui/TextField';
import { useAutosave } from '@web/ui/useAutosave';
import { runQuery, saveNote } from './checklistsApi';
import { RunTile } from './RunCard';
import { useChecklistActions } from './useChecklistActions';

type RunItem = ChecklistRunPage['sections'][number]['items'][number];

export function RunPage() {
  const { runId = '' } = useParams();
  const run = useQuery(runQuery(runId));
  return (
    <LoadedPage query={run} loading="Loading checklist" errorTitle="Couldn't load your checklists">
      {(data) =>
        data.notFound ? (
          <NotFoundState notFound={data.notFound} to="/checklists" label={data.notFound.action?.label ?? ''} />
        ) : (
          <RunView key={runId} run={data} />
        )
      }
    </LoadedPage>
  );
}

function RunView({ run }: { run: ChecklistRunPage }) {
  const navigate = useNavigate();
  const notices = useNotices();
  const { actions, dialog } = useChecklistActions();
  const id = run.id;

  const tick = async (itemId: string, done: boolean) => {
    try {
      await call('checklists.tick', { id, itemId, done });
      return true;
    } catch (error) {
      notices.failure(error, 'Could not save that tick.');
      return false;
    }
  };
  const tickAll = async (done: boolean) => {
    try {
      const result = await call('checklists.tickAll', { id, done });
      notices.undoable(result.notice, () => call('checklists.restoreRun', { run: result.before }), {
        restored: 'Ticks restored',
      });
    } catch (error) {
      notices.failure(error, 'Could not update the checklist.');
    }
  };
  const reopen = () =>
    call('checklists.reopen', { id }).catch((error: unknown) =>
      notices.failure(error, 'Could not reopen the checklist.'),
    );
  const finish = async () => {
    try {
      const result = await call('checklists.finish', { id });
      notices.undoable(result.notice, () => call('checklists.reopen', { id }), { restored: 'Checklist reopened' });
      navigate(result.to);
    } catch (error) {
      notices.failure(error, 'Could not finish the checklist.');
    }
  };
  const menuActions: Record<ChecklistRunPage['menu'][number]['action'], () => void> = {
    tickAll: () => void tickAll(true),
    untickAll: () => void tickAll(false),
    reopen: () => void reopen(),
    editTemplate: () => run.templateTo && navigate(run.templateTo),
    delete: () => actions.deleteRun(id, run.backTo),
  };

  return (
    <section className="page checklist-run" aria-labelledby="checklist-run-title" style={{ accentColor: run.color }}>
      <Link to={run.backTo} className="checklist-back">
        <ChevronLeft size={16} aria-hidden="true" /> Checklists
      </Link>
      <header className="checklist-run-header">
        <RunTile color={run.color} percent={run.percent} finished={run.finished} />
        <div>
          <h1 id="checklist-run-title" className="page-title">
            {run.name}
          </h1>
          <p className="muted">{run.line}</p>
        </div>
        <PopupMenu
          label="Checklist options"
          icon={<MoreHorizontal size={18} aria-hidden="true" />}
          items={run.menu.map((entry) => ({
            label: entry.label,
            disabled: entry.disabled,
            danger: entry.action === 'delete',
            run: menuActions[entry.action],
          }))}
        />
      </header>
      <div className="checklist-progress">
        <div
          role="progressbar"
          aria-label={run.progressLabel}
          aria-valuenow={run.percent}
          aria-valuemin={0}
          aria-valuemax={100}
          className="checklist-bar"
        >
          <span style={{ width: `${run.percent}%`, background: run.color }} />
        </div>
        <span className="muted">{run.progressText}</span>
      </div>
      {run.finish && (
        <button
          type="button"
          className={`button ${run.finish.emphasised ? 'button-primary' : 'button-secondary'}`}
          onClick={() => void finish()}
        >
          {run.finish.label}
        </button>
      )}
      {run.finishedText && <p className="muted">{run.finishedText}</p>}
      {run.noItemsText && <p className="muted">{run.noItemsText}</p>}
      {run.sections.map((section) => (
        <section key={section.id} className="checklist-run-section" aria-label={section.title ?? undefined}>
          {section.title && (
            <h2 className="section-title">
              {section.title} <span className="muted">{section.count}</span>
            </h2>
          )}
          {section.emptyText && <p className="muted">{section.emptyText}</p>}
          <ul className="checklist-run-items">
            {section.items.map((item) => (
              <li key={item.id}>
                <RunItemCheck key={`${item.id}-${item.done}`} item={item} onTick={(done) => tick(item.id, done)} />
              </li>
            ))}
          </ul>
        </section>
      ))}
      <RunNote runId={id} note={run.note} />
      {dialog}
    </section>
  );
}

// A tick shows at once; the run's next answer (a new key) or a failed save
// puts it to what the core has.
function RunItemCheck({ item, onTick }: { item: RunItem; onTick: (done: boolean) => Promise<boolean> }) {
  const [done, setDone] = useState(item.done);
  const change = async (next: boolean) => {
    setDone(next);
    if (!(await onTick(next))) setDone(item.done);
  };
  return (
    <label className={`checklist-run-item${done ? ' checklist-run-item-done' : ''}`}>
      <input type="checkbox" checked={done} onChange={(event) => void change(event.target.checked)} />
      <span>{item.text}</span>
    </label>
  );
}

function RunNote({ runId, note }: { runId: string; note: ChecklistRunPage['note'] }) {
  const [initial] = useState(note.value);
  const [text, setText] = useState(note.value);
  const tooLong = [...text].length > note.max;
  const autosave = useAutosave({
    value: text,
    saved: initial,
    valid: !tooLong,
    save: (value, options) => saveNote(runId, value, options),
  });
  return (
    <div className="checklist-run-note">
      <SaveStatusText status={autosave.status} />
      <TextField
        label="Note"
        rows={3}
        placeholder={note.placeholder}
        value={text}
        onChange={setText}
        error={tooLong ? note.tooLong : undefined}
      />
    </div>
  );
}
