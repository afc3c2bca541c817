// A smart view (/tasks/:view) or a list (/tasks/list/:listId), with the
// search (`q`) and tag filter (`tag`) in the address.
import { useEffect, useRef, useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { Link, useNavigate, useParams, useSearchParams } from 'react-router';
import { ChevronLeft, MoreHorizontal, Plus, Search, X } from 'lucide-react';
import { BusyIndicator } from '@web/ui/Spinner';
import { viewQuery, type ViewPageData } from './tasksApi';
import { SortableTaskList } from './SortableTaskList';
import { QuickAdd } from './QuickAdd';
import { TaskRow } from './TaskRow';
import { useTasks } from './TasksContext';
import { useTaskKeys } from './useTaskKeys';

const PAGE = 200;

export function TaskViewPage() {
  const { view, listId } = useParams();
  const [search, setSearch] = useSearchParams();
  const q = search.get('q') ?? '';
  const tag = search.get('tag') ?? '';
  const [limit, setLimit] = useState(PAGE);
  const target = listId ? { listId } : { view };
  const page = useQuery({ ...viewQuery({ ...target, q, tag, limit }), placeholderData: (previous) => previous });
  const tasks = useTasks();
  const searchBox = useRef<HTMLInputElement>(null);
  const [showCompleted, setShowCompleted] = useState(false);

  const setParam = (name: string, value: string) =>
    setSearch(
      (current) => {
        const next = new URLSearchParams(current);
        if (value) next.set(name, value);
        else next.delete(name);
        return next;
      },
      { replace: true },
    );

  // The box keeps what is typed; the address follows it (a controlled input
  // bound straight to the address would drop fast keystrokes).
  const [text, setText] = useState(q);
  useEffect(() => setText(q), [view, listId]);
  const typeSearch = (value: string) => {
    setText(value);
    setParam('q', value);
  };

  const newTask = () => tasks.openEditor(target);
  useTaskKeys({ onNew: newTask, onSearch: () => searchBox.current?.focus() });
  useEffect(() => setLimit(PAGE), [view, listId, q, tag]);

  const data = page.data;
  if (page.isError) return <LoadFailure text={page.error.message} onReload={() => void page.refetch()} />;
  if (data?.loadError) return <LoadFailure text={data.loadError.text} onReload={() => void page.refetch()} />;
  if (data && !data.found)
    return (
      <section className="page empty-state">
        <h1 className="page-title">{data.notFound?.title}</h1>
        <p>{data.notFound?.text}</p>
        <Link className="button button-primary" to="/tasks/today">
          {data.notFound?.action}
        </Link>
      </section>
    );

  return (
    <section className="page tasks-view" aria-labelledby="tasks-view-title">
      <header className="tasks-view-header">
        <Link to="/tasks" className="back-link">
          <ChevronLeft size={16} aria-hidden="true" /> Tasks
        </Link>
        <div className="tasks-view-heading">
          <div>
            <h1 id="tasks-view-title" className="page-title" style={data ? { color: data.color } : undefined}>
              {data?.title ?? ''}
            </h1>
            {data && <p className="page-subtitle">{data.subtitle}</p>}
          </div>
          <div className="tasks-view-actions">
            {data?.listMenu && listId && <ListMenu listId={listId} />}
            {data?.canClearAll && data.allIds && (
              <button type="button" className="button button-secondary" onClick={() => void tasks.requestDelete(data.allIds!)}>
                Clear all
              </button>
            )}
            <button type="button" className="button button-primary" title="New task (N)" aria-keyshortcuts="n" onClick={newTask}>
              <Plus size={16} aria-hidden="true" /> New task
            </button>
          </div>
        </div>
      </header>

      <div className="tasks-filters">
        <div className="search-box">
          <Search size={16} aria-hidden="true" />
          <input
            ref={searchBox}
            type="search"
            className="input"
            aria-label="Search all tasks"
            placeholder="Search all tasks"
            value={text}
            onChange={(e) => typeSearch(e.target.value)}
          />
          {text && (
            <button type="button" className="icon-button" aria-label="Clear search" onClick={() => typeSearch('')}>
              <X size={16} aria-hidden="true" />
            </button>
          )}
        </div>
        {data && data.tagChoices.length > 0 && (
          <select className="input tag-filter" aria-label="Tag filter" value={tag} onChange={(e) => setParam('tag', e.target.value)}>
            <option value="">All tags</option>
            {data.tagChoices.map((t) => (
              <option key={t} value={t}>
                #{t}
              </option>
            ))}
          </select>
        )}
      </div>

      {data?.overdueBanner && (
        <Link to="/tasks/overdue" className="overdue-banner">
          {data.overdueBanner}
        </Link>
      )}
      {data?.quickAdd && <QuickAdd placeholder={data.quickAdd.placeholder} params={{ ...target, tag }} />}

      {!data ? (
        <BusyIndicator label="Loading tasks" />
      ) : data.empty ? (
        <EmptyView data={data} onClearSearch={() => typeSearch('')} onRemoveTag={() => setParam('tag', '')} onAdd={newTask} />
      ) : (
        <ViewGroups data={data} onTag={(t) => setParam('tag', t)} />
      )}
      {data && data.shown < data.total && (
        <button type="button" className="button button-secondary" onClick={() => setLimit((l) => l + PAGE)}>
          Show more
        </button>
      )}
      {data?.tip && <p className="tasks-tip">{data.tip}</p>}
      {data?.completedSection && (
        <div className="completed-section">
          <button type="button" className="button button-plain" aria-expanded={showCompleted} onClick={() => setShowCompleted((s) => !s)}>
            {showCompleted ? data.completedSection.hideLabel : data.completedSection.showLabel}
          </button>
          {showCompleted && (
            <ul className="task-list">
              {data.completedSection.tasks.map((task) => (
                <li key={task.id}>
                  <TaskRow task={task} onTag={(t) => setParam('tag', t)} />
                </li>
              ))}
            </ul>
          )}
        </div>
      )}
    </section>
  );
}

function ViewGroups({ data, onTag }: { data: ViewPageData; onTag: (tag: string) => void }) {
  return (
    <>
      {data.groups.map((group, index) => (
        <div key={group.heading ?? index} className="task-group">
          {group.heading && (
            <h2 className="task-group-heading">
              {group.heading}
              {group.date && <span className="task-group-date">{group.date}</span>}
            </h2>
          )}
          <SortableTaskList tasks={group.tasks} reorderable={data.reorderable} onTag={onTag} />
        </div>
      ))}
    </>
  );
}

function EmptyView({
  data,
  onClearSearch,
  onRemoveTag,
  onAdd,
}: {
  data: ViewPageData;
  onClearSearch: () => void;
  onRemoveTag: () => void;
  onAdd: () => void;
}) {
  const empty = data.empty!;
  const action = { clearSearch: onClearSearch, removeTag: onRemoveTag, addTask: onAdd };
  return (
    <div className="empty-state">
      <h2>{empty.title}</h2>
      <p>{empty.text}</p>
      {empty.action && (
        <button type="button" className="button button-secondary" onClick={action[empty.action]}>
          {empty.actionLabel}
        </button>
      )}
    </div>
  );
}

function LoadFailure({ text, onReload }: { text: string; onReload: () => void }) {
  return (
    <section className="page empty-state" role="alert">
      <h1 className="page-title">Couldn't load your tasks</h1>
      <p>{text || 'Something went wrong while reading your data.'}</p>
      <button type="button" className="button button-primary" onClick={onReload}>
        Reload
      </button>
    </section>
  );
}

function ListMenu({ listId }: { listId: string }) {
  const tasks = useTasks();
  const navigate = useNavigate();
  const [open, setOpen] = useState(false);
  return (
    <div className="row-menu">
      <button type="button" className="icon-button" aria-label="List actions" aria-haspopup="menu" aria-expanded={open} onClick={() => setOpen((o) => !o)}>
        <MoreHorizontal size={18} aria-hidden="true" />
      </button>
      {open && (
        <div className="menu" role="menu">
          <button
            type="button"
            role="menuitem"
            onClick={() => {
              setOpen(false);
              tasks.openListEditor(listId);
            }}
          >
            Edit list
          </button>
          <button
            type="button"
            role="menuitem"
            className="menu-danger"
            onClick={() => {
              setOpen(false);
              void tasks.requestDeleteList(listId, () => navigate('/tasks/today'));
            }}
          >
            Delete list
          </button>
        </div>
      )}
    </div>
  );
}
