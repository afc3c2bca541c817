// The command palette ("Search and quick actions"): one box that searches
// every collection, creates from the typed text and goes to any page. The
// core answers the whole list for each query; the arrows move through it and
// wrap, Enter or a click closes the palette, then runs the entry's action.
// It hosts its own task editor for "New task" and task results.
import { useEffect, useId, useState, type KeyboardEvent } from 'react';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { Search } from 'lucide-react';
import { call } from '@web/bridge';
import type { PaletteAction, PaletteEntry } from '@web/generated/views';
import { ANY_TABLE, bridgeQuery } from '@web/queries';
import { Dialog } from '@web/ui/Dialog';
import { errorMessage } from '@web/ui/errorMessage';
import { useNotices } from '@web/ui/Notices';
import { useKeyedState } from '@web/ui/useKeyedState';
import { useStableNavigate } from '@web/ui/useStableNavigate';
import { useLock } from '@web/shell/useLock';
import { TasksProvider, useTasks } from '@planning/tasks/ui/TasksContext';
import { PALETTE_EDITORS } from './paletteEditors';
import { palette } from './paletteState';
import { usePaletteShortcut } from './usePaletteShortcut';
import './palette.css';

type Run = (action: PaletteAction, query: string) => Promise<void>;

/** The palette and what it runs; mounted once in the unlocked frame. */
export function CommandPaletteHost() {
  usePaletteShortcut();
  // The frame goes at the lock, and the palette with it: closed, its query gone.
  useEffect(() => palette.close, []);
  return (
    <TasksProvider>
      <PaletteWithActions />
    </TasksProvider>
  );
}

function PaletteWithActions() {
  const state = palette.use();
  const run = usePaletteActions();
  return state.open ? <CommandPalette key={state.opening} initial={state.query} run={run} /> : null;
}

// Runs after the palette closed, so it lives outside it. A failed core
// operation shows its sentence and opens the palette again with the query.
function usePaletteActions(): Run {
  const tasks = useTasks();
  const notices = useNotices();
  const navigate = useStableNavigate();
  const { lock } = useLock();
  return async (action, query) => {
    try {
      if (action.run === 'lock') return lock();
      if (action.run) {
        const answer = await call('palette.run', { run: action.run, text: action.text ?? '' });
        const undo = answer.undo;
        if (undo) notices.undoable(answer.notice ?? '', () => call('palette.run', undo));
        else if (answer.notice) notices.success(answer.notice);
        if (answer.to) navigate(answer.to);
        return;
      }
      if (action.to) navigate(action.to);
      if (action.editor === 'task') tasks.openEditor({ taskId: action.id });
      else if (action.editor) PALETTE_EDITORS[action.editor]?.({ id: action.id, title: action.title });
    } catch (error) {
      notices.failure(error, 'Could not do that.');
      if (action.run) palette.open(query);
    }
  };
}

function CommandPalette({ initial, run }: { initial: string; run: Run }) {
  const [text, setText] = useState(initial);
  const query = text.trim();
  // Asked again on every change of any collection while open; an answer for
  // an older query never shows over the latest one's.
  const answer = useQuery({
    ...bridgeQuery('palette.search', { q: query }, [ANY_TABLE]),
    placeholderData: keepPreviousData,
    staleTime: 0,
  });
  const data = answer.data;
  const current = data && data.query === query ? data : undefined;
  const entries = current ? current.groups.flatMap((group) => group.entries) : [];
  const [active, setActive] = useKeyedState(query, 0);
  const listId = useId();
  const optionId = (index: number) => `${listId}-${index}`;

  const choose = (entry: PaletteEntry) => {
    palette.close();
    void run(entry.action, query);
  };
  const move = (step: number) => {
    if (entries.length === 0) return;
    const next = (active + step + entries.length) % entries.length;
    setActive(next);
    document.getElementById(optionId(next))?.scrollIntoView({ block: 'nearest' });
  };
  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      move(event.key === 'ArrowDown' ? 1 : -1);
    } else if (event.key === 'Enter') {
      event.preventDefault();
      const entry = entries[active];
      if (entry) choose(entry);
    }
  };

  let index = 0;
  return (
    <Dialog open title="Search and quick actions" onClose={palette.close}>
      <div className="palette">
        <div className="palette-box">
          <Search size={18} aria-hidden="true" />
          <input
            data-autofocus
            type="text"
            role="combobox"
            aria-label="Search everything"
            aria-expanded="true"
            aria-controls={listId}
            aria-autocomplete="list"
            aria-activedescendant={entries.length > 0 ? optionId(active) : undefined}
            placeholder="Search everything, or type to create…"
            autoComplete="off"
            spellCheck={false}
            value={text}
            onChange={(event) => setText(event.target.value)}
            onKeyDown={onKeyDown}
          />
          <kbd className="palette-hint">Esc</kbd>
        </div>
        {answer.isError && (
          <p className="palette-none" role="alert">
            {errorMessage(answer.error, 'Could not search.')}
          </p>
        )}
        {current?.noResults && <p className="palette-none">{current.noResults}</p>}
        <div className="palette-list" id={listId} role="listbox" aria-label="Results">
          {current?.groups.map((group) => (
            <div key={group.heading} role="group" aria-label={group.heading} className="palette-group">
              <div className="palette-heading" aria-hidden="true">
                {group.heading}
              </div>
              {group.entries.map((entry) => {
                const at = index++;
                return (
                  <div
                    key={entry.key}
                    id={optionId(at)}
                    role="option"
                    aria-selected={at === active}
                    className={at === active ? 'palette-entry palette-entry-active' : 'palette-entry'}
                    onMouseMove={() => at !== active && setActive(at)}
                    onClick={() => choose(entry)}
                  >
                    <span className="palette-label">{entry.label}</span>
                    {entry.subtitle && <span className="palette-subtitle muted">{entry.subtitle}</span>}
                  </div>
                );
              })}
            </div>
          ))}
        </div>
        <footer className="palette-footer muted">
          <span>↑↓ to move</span>
          <span>Enter to open</span>
          <span>Esc to close</span>
        </footer>
      </div>
    </Dialog>
  );
}
