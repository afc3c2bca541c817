// A smart view (/tasks/:view) or a list (/tasks/list/:listId), with the
// search (`q`) and tag filter (`tag`) in the address.
import { useRef, useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { Link, useParams } from 'react-router';
import { ChevronLeft, MoreHorizontal, Plus } from 'lucide-react';
import { EmptyState } from '@web/ui/EmptyState';
import { LoadedPage, NotFoundState } from '@web/ui/PageState';
import { PopupMenu } from '@web/ui/PopupMenu';
import { SearchBox } from '@web/ui/SearchBox';
import { useAddressParams } from '@web/ui/useAddressParams';
import { useKeyedState } from '@web/ui/useKeyedState';
import { useSearchText } from '@web/ui/useSearchText';
import { useStableCallback } from '@web/ui/useStableCallback';
import { viewQuery, type ViewPageData } from './tasksApi';
import { TaskList } from './TaskList';
import { QuickAdd } from './QuickAdd';
import { useTasks } from './TasksContext';
import { useTaskKeys } from './useTaskKeys';
import { ShowMore } from '@web/ui/ShowMore';

// Small enough to draw in one frame; more come as the user scrolls.
const PAGE = 50;

export function TaskViewPage() {
  const { view, listId } = useParams();
  const [search, setParams] = useAddressParams();
  const q = search.get('q') ?? '';
  const tag = search.get('tag') ?? '';
  const target = listId ? { listId } : { view };
  const place = listId ?? `view:${view}`;
  const setParam = (name: string, value: string) => setParams({ [name]: value });
  const filterByTag = useStableCallback((name: string) => setParam('tag', name));
  // The box keeps what is typed in this view and the page searches for it;
  // the address follows (a controlled input bound straight to the address
  // would drop fast keystrokes).
  const [text, typeSearch] = useSearchText(place, q, (value) => setParam('q', value));
  // "Show more" counts for one view, search and tag.
  const scope = [place, text, tag].join('\n');
  const [limit, setLimit] = useKeyedState(scope, PAGE);
  const page = useQuery({ ...viewQuery({ ...target, q: text, tag, limit }), placeholderData: (previous) => previous });
  const tasks = useTasks();
  const searchBox = useRef<HTMLInputElement>(null);
  const [showCompleted, setShowCompleted] = useState(false);

  const newTask = () => tasks.openEditor(target);
  useTaskKeys({ onNew: newTask, onSearch: () => searchBox.current?.focus() });

  return (
    <LoadedPage query={page} loading="Loading tasks" errorTitle="Couldn't load your tasks">
      {(data) =>
        !data.found && data.notFound ? (
          <NotFoundState notFound={data.notFound} to="/tasks/today" label={data.notFound.action} />
        ) : (
          <section className="page tasks-view" aria-labelledby="tasks-view-title">
            <header className="tasks-view-header">
              <Link to="/tasks" className="back-link">
                <ChevronLeft size={16} aria-hidden="true" /> Tasks
              </Link>
              <div className="tasks-view-heading">
                <div>
                  <h1 id="tasks-view-title" className="page-title" style={{ color: data.color }}>
                    {data.title}
                  </h1>
                  <p className="page-subtitle">{data.subtitle}</p>
                </div>
                <div className="tasks-view-actions">
                  {data.listMenu && listId && <ListMenu listId={listId} />}
                  {data.canClearAll && (
                    <button
                      type="button"
                      className="button button-secondary"
                      onClick={() => void tasks.requestClearCompleted(tag)}
                    >
                      Clear all
                    </button>
                  )}
                  <button
                    type="button"
                    className="button button-primary"
                    title="New task (N)"
                    aria-keyshortcuts="n"
                    onClick={newTask}
                  >
                    <Plus size={16} aria-hidden="true" /> New task
                  </button>
                </div>
              </div>
            </header>

            <div className="tasks-filters">
              <SearchBox label="Search all tasks" value={text} onChange={typeSearch} inputRef={searchBox} />
              {data.tagChoices.length > 0 && (
                <select
                  className="input tag-filter"
                  aria-label="Tag filter"
                  value={tag}
                  onChange={(e) => setParam('tag', e.target.value)}
                >
                  <option value="">All tags</option>
                  {data.tagChoices.map((t) => (
                    <option key={t} value={t}>
                      #{t}
                    </option>
                  ))}
                </select>
              )}
            </div>

            {data.overdueBanner && (
              <Link to="/tasks/overdue" className="overdue-banner">
                {data.overdueBanner}
              </Link>
            )}
            {data.quickAdd && <QuickAdd placeholder={data.quickAdd.placeholder} params={{ ...target, tag }} />}

            {data.empty ? (
              <EmptyView
                data={data}
                onClearSearch={() => typeSearch('')}
                onRemoveTag={() => setParam('tag', '')}
                onAdd={newTask}
              />
            ) : (
              <ViewGroups data={data} onTag={filterByTag} />
            )}
            {data.shown < data.total && <ShowMore key={data.shown} onMore={() => setLimit(limit + PAGE)} />}
            {data.tip && <p className="tasks-tip">{data.tip}</p>}
            {data.completedSection && (
              <div className="completed-section">
                <button
                  type="button"
                  className="button button-plain"
                  aria-expanded={showCompleted}
                  onClick={() => setShowCompleted((s) => !s)}
                >
                  {showCompleted ? data.completedSection.hideLabel : data.completedSection.showLabel}
                </button>
                {showCompleted && <TaskList tasks={data.completedSection.tasks} onTag={filterByTag} />}
              </div>
            )}
          </section>
        )
      }
    </LoadedPage>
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
          <TaskList
            tasks={group.tasks}
            reorderable={data.reorderable}
            label={group.heading ?? data.title}
            onTag={onTag}
          />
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
  const run = { clearSearch: onClearSearch, removeTag: onRemoveTag, addTask: onAdd };
  const action = empty.action && empty.actionLabel ? { label: empty.actionLabel, onClick: run[empty.action] } : null;
  return <EmptyState title={empty.title} text={empty.text} action={action} />;
}

function ListMenu({ listId }: { listId: string }) {
  const tasks = useTasks();
  return (
    <PopupMenu
      label="List actions"
      icon={<MoreHorizontal size={18} aria-hidden="true" />}
      items={[
        { label: 'Edit list', run: () => tasks.openListEditor(listId) },
        { label: 'Delete list', danger: true, run: () => void tasks.requestDeleteList(listId) },
      ]}
    />
  );
}
