// The Today's tasks card for the dashboard: overdue and today's open tasks
// (the first six), what is done today, and a quick add for today. Rows open
// the task editor in place.
import { Link } from 'react-router';
import { CircleCheck } from 'lucide-react';
import type { BridgeAnswer } from '@web/generated/views';
import { CardFrame, type CardProps } from '@web/ui/CardFrame';
import { EmptyState } from '@web/ui/EmptyState';
import { QuickAdd } from './QuickAdd';
import { TaskList } from './TaskList';
import { TasksProvider } from './TasksContext';

type Props = CardProps<BridgeAnswer<'tasks.dashboard'>>;

export function TodayTasksCard(props: Props) {
  return (
    <TasksProvider>
      <CardBody {...props} />
    </TasksProvider>
  );
}

function CardBody({ card, ...heading }: Props) {
  return (
    <CardFrame
      {...heading}
      query={card}
      subtitle={card.data?.subtitle}
      link={{ to: '/tasks/today', label: "See all of today's tasks" }}
      className="today-tasks-card"
    >
      {(data) => (
        <>
          {data.emptyText ? (
            <EmptyState icon={<CircleCheck size={24} aria-hidden="true" />} text={data.emptyText} />
          ) : (
            <TaskList tasks={data.tasks} />
          )}
          {data.more && <Link to={data.more.to}>{data.more.label}</Link>}
          <QuickAdd placeholder={data.quickAdd.placeholder} params={{ forToday: true }} />
        </>
      )}
    </CardFrame>
  );
}
