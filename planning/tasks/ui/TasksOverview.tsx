// The tasks overview (/tasks): search, the six smart view tiles with their
// counts, and the user's lists.
import { useState, type FormEvent } from 'react';
import { useQuery } from '@tanstack/react-query';
import { Link, useNavigate } from 'react-router';
import { AlarmClock, CalendarClock, CalendarDays, CheckCircle2, Inbox, ListTodo, Plus, Search } from 'lucide-react';
import { EmptyState } from '@web/ui/EmptyState';
import { LoadedPage } from '@web/ui/PageState';
import { overviewQuery } from './tasksApi';
import { useTasks } from './TasksContext';

const ICONS: Record<string, typeof Inbox> = {
  today: CalendarDays,
  upcoming: CalendarClock,
  overdue: AlarmClock,
  all: ListTodo,
  inbox: Inbox,
  completed: CheckCircle2,
};

export function TasksOverview() {
  const overview = useQuery(overviewQuery());
  const tasks = useTasks();
  const navigate = useNavigate();
  const [q, setQ] = useState('');

  const submit = (event: FormEvent) => {
    event.preventDefault();
    navigate(`/tasks/all?q=${encodeURIComponent(q)}`);
  };

  return (
    <LoadedPage query={overview} loading="Loading tasks" errorTitle="Couldn't load your tasks">
      {(data) => (
        <section className="page tasks-overview" aria-labelledby="tasks-title">
          <h1 id="tasks-title" className="page-title">
            Tasks
          </h1>
          <form className="search-box" role="search" onSubmit={submit}>
            <Search size={16} aria-hidden="true" />
            <input
              type="search"
              className="input"
              aria-label="Search all tasks"
              placeholder="Search all tasks"
              value={q}
              onChange={(e) => setQ(e.target.value)}
            />
          </form>
          <nav className="view-tiles" aria-label="Smart views">
            {data.tiles.map((tile) => {
              const Icon = ICONS[tile.id] ?? ListTodo;
              return (
                <Link key={tile.id} to={`/tasks/${tile.id}`} className="view-tile">
                  <span className="view-tile-icon" style={{ background: tile.color }}>
                    <Icon size={18} aria-hidden="true" />
                  </span>
                  <span className="view-tile-title">{tile.title}</span>
                  {tile.count !== null && <span className="view-tile-count">{tile.count}</span>}
                </Link>
              );
            })}
          </nav>
          <div className="lists-heading">
            <h2>My lists</h2>
            <button type="button" className="button button-secondary" onClick={() => tasks.openListEditor()}>
              <Plus size={16} aria-hidden="true" /> New list
            </button>
          </div>
          {data.lists.length === 0 ? (
            <EmptyState text={data.noLists} />
          ) : (
            <ul className="list-rows">
              {data.lists.map((list) => (
                <li key={list.id}>
                  <Link to={`/tasks/list/${list.id}`} className="list-row">
                    <span className="list-badge" style={{ background: list.color }} aria-hidden="true">
                      {list.letter}
                    </span>
                    <span className="list-row-name">{list.name}</span>
                    <span className="list-row-count">{list.count}</span>
                  </Link>
                </li>
              ))}
            </ul>
          )}
        </section>
      )}
    </LoadedPage>
  );
}
