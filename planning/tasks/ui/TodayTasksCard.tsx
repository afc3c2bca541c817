// The Today's tasks card for the dashboard: overdue and today's open tasks
// (the first six), what is done today, and a quick add for today. Rows open
// the task editor in place.
import { useQuery } from '@tanstack/react-query';
import { Link } from 'react-router';
import { todayCardQuery } from './tasksApi';
import { QuickAdd } from './QuickAdd';
import { TaskRow } from './TaskRow';
import { TasksProvider } from './TasksContext';

export function TodayTasksCard() {
  return (
    <TasksProvider>
      <CardBody />
    </TasksProvider>
  );
}

function CardBody() {
  const card = useQuery(todayCardQuery());
  const data = card.data;
  return (
    <section className="card today-tasks-card" aria-labelledby="today-tasks-title">
      <header className="card-header">
        <div>
          <h2 id="today-tasks-title" className="card-title">
            Today's tasks
          </h2>
          {data?.subtitle && <p className="card-subtitle">{data.subtitle}</p>}
        </div>
        <Link to="/tasks/today">See all of today's tasks</Link>
      </header>
      {data && (
        <>
          {data.emptyText ? (
            <p className="muted">{data.emptyText}</p>
          ) : (
            <ul className="task-list">
              {data.tasks.map((task) => (
                <li key={task.id}>
                  <TaskRow task={task} />
                </li>
              ))}
            </ul>
          )}
          {data.more && <Link to={data.more.to}>{data.more.label}</Link>}
          <QuickAdd placeholder={data.quickAdd.placeholder} params={{ forToday: true }} />
        </>
      )}
    </section>
  );
}
