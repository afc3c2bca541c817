// The Journal page (/journal, /journal/:date): the streak, the day with its
// entry form, and the history column with the month calendar and the recent
// entries. The core picks the shown day (a bad or future route date gives
// today) and words everything.
import { useState } from 'react';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { Flame } from 'lucide-react';
import { Link, useNavigate, useParams } from 'react-router';
import type { BridgeAnswer } from '@web/generated/views';
import { LoadedPage } from '@web/ui/PageState';
import { EntryForm } from './EntryForm';
import { MonthCalendar } from './MonthCalendar';
import { pageQuery, refreshPage } from './journalApi';

type Page = BridgeAnswer<'journal.page'>;

export function JournalPage() {
  const { date } = useParams();
  const navigate = useNavigate();
  // The calendar's month while browsing; it opens on the shown day's.
  const [month, setMonth] = useState<{ day: string | undefined; month: string } | null>(null);
  const shownMonth = month && month.day === date ? month.month : null;
  const page = useQuery({ ...pageQuery(date, shownMonth), placeholderData: keepPreviousData });
  // The form is rebuilt from the store after a delete and its Undo.
  const [generation, setGeneration] = useState(0);
  const rebuild = async () => {
    await refreshPage();
    setGeneration((g) => g + 1);
  };
  // The form starts from the store's answer for its own day, never from a
  // cached or previous day's one; once open it keeps what the user types.
  const [form, setForm] = useState<{ page: Page; generation: number } | null>(null);
  const data = page.data;
  const fresh = data && !page.isPlaceholderData && !page.isFetching;
  if (fresh && (form?.page.date !== data.date || form.generation !== generation)) setForm({ page: data, generation });

  return (
    <LoadedPage query={page} loading="Loading your journal" errorTitle="Couldn't load your journal">
      {(data) => (
        <section className="page journal-page" aria-labelledby="journal-title">
          <header className="journal-header">
            <h1 id="journal-title" className="page-title">
              {data.title}
            </h1>
            <p className="page-subtitle">
              {data.streak > 0 && <Flame size={16} aria-hidden="true" className="journal-flame" />} {data.subtitle}
            </p>
          </header>
          <div className="journal-columns">
            <section className="journal-day card" aria-labelledby="journal-day-heading">
              <div className="journal-day-head">
                <div>
                  <h2 id="journal-day-heading">{data.heading}</h2>
                  <p className="muted">{data.dateLine}</p>
                </div>
                <div className="journal-day-nav">
                  <button type="button" className="button" onClick={() => navigate(data.previous.to)}>
                    Previous day
                  </button>
                  <button
                    type="button"
                    className="button"
                    disabled={!data.next}
                    onClick={() => data.next && navigate(data.next.to)}
                  >
                    Next day
                  </button>
                  {data.date !== data.today && (
                    <Link className="button button-plain" to="/journal">
                      Jump to today
                    </Link>
                  )}
                </div>
              </div>
              {/* One form per day: leaving the day saves to the day left. */}
              {form && (
                <EntryForm
                  key={`${form.page.date}:${form.generation}`}
                  page={form.page.date === data.date ? data : form.page}
                  initial={form.page.values}
                  onRebuild={rebuild}
                />
              )}
            </section>
            <aside className="journal-history" aria-label="History">
              <MonthCalendar calendar={data.calendar} onMonth={(m) => setMonth({ day: date, month: m })} />
              <section className="journal-recent card" aria-labelledby="journal-recent-title">
                <h2 id="journal-recent-title">{data.recent.title}</h2>
                {data.recent.empty ? (
                  <p className="muted">{data.recent.empty}</p>
                ) : (
                  <ul className="journal-recent-list">
                    {data.recent.entries.map((entry) => (
                      <li key={entry.date}>
                        <Link
                          to={entry.to}
                          className="journal-recent-entry"
                          aria-current={entry.shown ? 'page' : undefined}
                        >
                          <span aria-hidden="true">{entry.emoji}</span>
                          <span className="journal-recent-day">{entry.day}</span>
                          <span className="journal-recent-snippet muted">{entry.snippet}</span>
                        </Link>
                      </li>
                    ))}
                  </ul>
                )}
              </section>
            </aside>
          </div>
        </section>
      )}
    </LoadedPage>
  );
}
