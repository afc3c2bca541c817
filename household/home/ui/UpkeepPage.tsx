// Upkeep (/home/maintenance): planned jobs, done one-off jobs and the cost
// log of every job, newest first.
import { useQuery } from '@tanstack/react-query';
import { Wrench } from 'lucide-react';
import { EmptyState } from '@web/ui/EmptyState';
import { PageFrame } from '@web/ui/PageFrame';
import { LoadedPage } from '@web/ui/PageState';
import { upkeepQuery } from './homeApi';
import { homeDialog } from './homeDialog';
import { JobRows } from './HomeRows';
import { HomeScreen, HomeSections } from './HomeSections';

export function UpkeepPage() {
  const page = useQuery(upkeepQuery());
  const newJob = () => homeDialog.open({ kind: 'job' });
  return (
    <HomeScreen>
      <LoadedPage query={page} loading="Loading home" errorTitle="Couldn't load your home data">
        {(data) => (
          <PageFrame
            className="home-page"
            title={data.title}
            subtitle={data.subtitle}
            action={{ label: 'New job', name: data.newLabel, run: newJob }}
            above={<HomeSections />}
          >
            {data.empty ? (
              <EmptyState
                icon={<Wrench size={28} aria-hidden="true" />}
                title={data.empty.title}
                text={data.empty.text}
                action={{ label: data.empty.action, onClick: newJob }}
                primary
              />
            ) : (
              <>
                <section className="home-section" aria-labelledby="home-planned">
                  <h2 id="home-planned">Planned</h2>
                  {data.planned.length === 0 ? (
                    <p className="muted">{data.plannedEmpty}</p>
                  ) : (
                    <JobRows label="Planned" rows={data.planned} />
                  )}
                </section>
                {data.done.length > 0 && (
                  <section className="home-section" aria-labelledby="home-done">
                    <h2 id="home-done">Done (one-off jobs)</h2>
                    <JobRows label="Done (one-off jobs)" rows={data.done} />
                  </section>
                )}
                {data.costLog.length > 0 && (
                  <section className="home-section" aria-labelledby="home-cost-log">
                    <h2 id="home-cost-log">Cost log</h2>
                    <ul className="home-rows" aria-label="Cost log">
                      {data.costLog.map((entry) => (
                        <li key={entry.id} className="home-row home-cost">
                          <span className="muted">{entry.date}</span>
                          <span className="home-row-title">{entry.title}</span>
                          <span>{entry.cost}</span>
                        </li>
                      ))}
                    </ul>
                  </section>
                )}
              </>
            )}
          </PageFrame>
        )}
      </LoadedPage>
    </HomeScreen>
  );
}
