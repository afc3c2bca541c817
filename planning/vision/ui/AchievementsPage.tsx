// The Achieved page (/goals/achievements): achieved dreams, goals and done
// milestones by year, newest first.
import { useQuery } from '@tanstack/react-query';
import { Link } from 'react-router';
import { Trophy } from 'lucide-react';
import { EmptyState } from '@web/ui/EmptyState';
import { LoadedPage } from '@web/ui/PageState';
import { achievementsQuery } from './visionApi';
import { AreaPageHeader } from './AreaPageHeader';

export function AchievementsPage() {
  const page = useQuery(achievementsQuery());
  return (
    <LoadedPage query={page} loading="Loading achievements" errorTitle="Couldn't load your achievements">
      {(data) => (
        <section className="page goals-page" aria-labelledby="achieved-title">
          <AreaPageHeader titleId="achieved-title" title={data.title} subtitle={data.subtitle} tabs={data.tabs} />
          {data.empty && (
            <EmptyState
              icon={<Trophy size={28} aria-hidden="true" />}
              title={data.empty.title}
              text={data.empty.text}
            />
          )}
          {data.years.map((year) => (
            <section key={year.heading} aria-label={year.heading}>
              <h2 className="section-title">{year.heading}</h2>
              <ul className="timeline">
                {year.entries.map((entry, index) => (
                  <li key={`${entry.to}:${entry.title}:${index}`}>
                    <Link to={entry.to} className="timeline-entry">
                      <span className="timeline-tile" style={{ background: entry.color }} aria-hidden="true">
                        {entry.icon}
                      </span>
                      <span className="timeline-text">
                        <span className="timeline-title">{entry.title}</span>
                        <span className="muted">{entry.line}</span>
                        {entry.text && <span className="timeline-reflection">{entry.text}</span>}
                      </span>
                    </Link>
                  </li>
                ))}
              </ul>
            </section>
          ))}
        </section>
      )}
    </LoadedPage>
  );
}
