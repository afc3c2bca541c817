// The Deadlines page (/deadlines): the header with its counts, the choice
// "Show" between Upcoming, the year overview and Done (kept only while the
// page is open), and the empty states.
import { useState } from 'react';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { CalendarClock } from 'lucide-react';
import type { DeadlinesPage as Page } from '@web/generated/views';
import { EmptyState } from '@web/ui/EmptyState';
import { PageFrame } from '@web/ui/PageFrame';
import { LoadedPage } from '@web/ui/PageState';
import { DeadlineDialogHost } from './DeadlineDialog';
import { DeadlineRows } from './DeadlineRow';
import { deadlineDialog } from './deadlineDialog';
import { pageQuery, type DeadlinesShow } from './deadlinesApi';
import { useDeadlineActions, type DeadlineActions } from './useDeadlineActions';
import { YearOverview } from './YearOverview';
import { SegmentedChoice } from '@web/ui/SegmentedChoice';

export function DeadlinesPage() {
  const [show, setShow] = useState<DeadlinesShow>('upcoming');
  const [year, setYear] = useState<number | null>(null);
  const page = useQuery({ ...pageQuery(show, year), placeholderData: keepPreviousData });
  const { actions, dialog } = useDeadlineActions();

  return (
    <>
      <LoadedPage query={page} loading="Loading deadlines" errorTitle="Couldn't load your deadlines">
        {(data) => (
          <PageFrame
            className="deadlines-page"
            title={data.title}
            subtitle={data.subtitle}
            action={{ label: data.newLabel, run: () => deadlineDialog.open() }}
          >
            {data.empty ? (
              <EmptyState
                icon={<CalendarClock size={28} aria-hidden="true" />}
                title={data.empty.title}
                text={data.empty.text}
                action={{ label: data.empty.action, onClick: () => deadlineDialog.open() }}
                primary
              />
            ) : (
              <>
                <SegmentedChoice
                  label="Show"
                  name="deadlines-show"
                  choices={data.shows}
                  value={show}
                  onChange={(value) => setShow(value)}
                  className="deadlines-show"
                />
                <Tab data={data} actions={actions} onYear={setYear} />
              </>
            )}
          </PageFrame>
        )}
      </LoadedPage>
      <DeadlineDialogHost />
      {dialog}
    </>
  );
}

function Tab({
  data,
  actions,
  onYear,
}: {
  data: Page;
  actions: DeadlineActions;
  onYear: (year: number | null) => void;
}) {
  if (data.year) return <YearOverview year={data.year} onYear={onYear} />;
  if (data.done) {
    const done = data.done;
    if (done.empty) return <EmptyState title={done.empty.title} text={done.empty.text} />;
    return (
      <>
        {done.finished.length > 0 && (
          <section className="deadlines-section" aria-labelledby="deadlines-finished">
            <h2 id="deadlines-finished">Finished one-off deadlines</h2>
            <DeadlineRows label="Finished one-off deadlines" rows={done.finished} actions={actions} />
          </section>
        )}
        {done.history.length > 0 && (
          <section className="deadlines-section" aria-labelledby="deadlines-history">
            <h2 id="deadlines-history">History</h2>
            <ul className="deadline-history">
              {done.history.map((entry, index) => (
                <li key={`${entry.id}-${index}`}>
                  <span>{entry.title}</span> <span className="muted">{entry.line}</span>
                </li>
              ))}
            </ul>
          </section>
        )}
      </>
    );
  }
  const upcoming = data.upcoming;
  if (!upcoming) return null;
  if (upcoming.allDone) return <EmptyState title={upcoming.allDone.title} text={upcoming.allDone.text} />;
  return (
    <>
      {upcoming.sections.map((section) => (
        <section key={section.title} className="deadlines-section" aria-label={section.title}>
          <h2>{section.title}</h2>
          <DeadlineRows label={section.title} rows={section.rows} actions={actions} />
        </section>
      ))}
    </>
  );
}
