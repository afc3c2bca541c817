// The Today dashboard: the header with "Customize", then one card per
// visible section in the user's order, or the layout editor while customising.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { LayoutDashboard } from 'lucide-react';
import { BusyIndicator } from '../ui/Spinner';
import { useNotices } from '../ui/Notices';
import { todayQuery } from './shellApi';
import { EmptyState } from '../ui/EmptyState';
import { GreetingCard } from './GreetingCard';
import { IconTile } from './navIcons';
import { LayoutEditor } from './LayoutEditor';
import { DASHBOARD_CARDS } from './dashboardCards';
import { BackupBanner } from '@exchange/backup/ui/BackupBanner';
import { SyncTodayButton } from '@exchange/sync/ui/SyncStatusBadge';
import { TodaySearchButton } from './SearchButton';

export function TodayPage() {
  const today = useQuery(todayQuery());
  const [editing, setEditing] = useState(false);
  const notices = useNotices();
  const done = () => {
    setEditing(false);
    notices.success('Dashboard layout saved');
  };
  const data = today.data;

  return (
    <section className="page today-page" aria-labelledby="today-title">
      <header className="page-header">
        <h1 id="today-title" className="page-title">
          Today
        </h1>
        <SyncTodayButton />
        <TodaySearchButton />
        {editing ? (
          <button type="button" className="button button-primary" onClick={done}>
            Done
          </button>
        ) : (
          <button type="button" className="button button-secondary" onClick={() => setEditing(true)}>
            Customize
          </button>
        )}
      </header>
      {editing ? (
        <LayoutEditor />
      ) : (
        <>
          <BackupBanner />
          {today.isPending && <BusyIndicator label="Loading today" />}
          {today.isError && (
            <p role="alert" className="notice-error">
              {today.error.message}
            </p>
          )}
          {data?.sections.map((section) => {
            if (section.id === 'greeting') return <GreetingCard key="greeting" today={data} />;
            const Card = DASHBOARD_CARDS[section.id]?.Card;
            const icon = <IconTile id={section.id} color={section.color} size={32} />;
            return Card ? <Card key={section.id} title={section.title} icon={icon} /> : null;
          })}
          {data?.empty && (
            <EmptyState
              card
              primary
              icon={<LayoutDashboard size={28} aria-hidden="true" />}
              title={data.empty.title}
              text={data.empty.text}
              action={{ label: data.empty.action, onClick: () => setEditing(true) }}
            />
          )}
        </>
      )}
    </section>
  );
}
