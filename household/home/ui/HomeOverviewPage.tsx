// The Home overview (/home): what comes up in the next 30 days, the four
// figures, or the empty state that starts with a maintenance job.
import { useQuery } from '@tanstack/react-query';
import { House } from 'lucide-react';
import { EmptyState } from '@web/ui/EmptyState';
import { PageFrame } from '@web/ui/PageFrame';
import { LoadedPage } from '@web/ui/PageState';
import { overviewQuery } from './homeApi';
import { homeDialog } from './homeDialog';
import { ComingUpRows } from './HomeRows';
import { HomeScreen, HomeSections } from './HomeSections';

export function HomeOverviewPage() {
  const page = useQuery(overviewQuery());
  return (
    <HomeScreen>
      <LoadedPage query={page} loading="Loading home" errorTitle="Couldn't load your home data">
        {(data) => (
          <PageFrame className="home-page" title={data.title} subtitle={data.subtitle} above={<HomeSections />}>
            {data.empty ? (
              <EmptyState
                icon={<House size={28} aria-hidden="true" />}
                title={data.empty.title}
                text={data.empty.text}
                action={{ label: data.empty.action, onClick: () => homeDialog.open({ kind: 'job' }) }}
                primary
              />
            ) : (
              <>
                <ul className="home-figures" aria-label="Home figures">
                  {data.figures.map((figure) => (
                    <li key={figure.label} className="home-figure">
                      <span className="muted">{figure.label}</span>
                      <strong>{figure.value}</strong>
                      <span className="muted">{figure.hint}</span>
                    </li>
                  ))}
                </ul>
                <section className="home-section" aria-labelledby="home-coming-up">
                  <h2 id="home-coming-up">Coming up</h2>
                  {data.nothing ? (
                    <p className="muted">{data.nothing}</p>
                  ) : (
                    <ComingUpRows label="Coming up" rows={data.comingUp} />
                  )}
                  <p className="muted home-footnote">{data.footnote}</p>
                </section>
              </>
            )}
          </PageFrame>
        )}
      </LoadedPage>
    </HomeScreen>
  );
}
