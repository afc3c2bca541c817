// Meters (/home/meters): a card per meter with its newest reading, the
// month against last year, the 12 months as a chart or table, and every
// reading (folded).
import { useState } from 'react';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { Gauge, MoreHorizontal } from 'lucide-react';
import type { HomeMeterCard } from '@web/generated/views';
import { BarChart } from '@web/ui/BarChart';
import { EmptyState } from '@web/ui/EmptyState';
import { PageFrame } from '@web/ui/PageFrame';
import { LoadedPage } from '@web/ui/PageState';
import { PopupMenu } from '@web/ui/PopupMenu';
import { ShowMore } from '@web/ui/ShowMore';
import { call } from '@web/bridge';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import { useNotices } from '@web/ui/Notices';
import { metersQuery } from './homeApi';
import { homeDialog } from './homeDialog';
import { HomeScreen, HomeSections } from './HomeSections';

const READINGS_PAGE = 50;

export function MetersPage() {
  // The core lists every reading only on the cards unfolded.
  const [open, setOpen] = useState<string[]>([]);
  const [limit, setLimit] = useState(READINGS_PAGE);
  const page = useQuery({ ...metersQuery(open, limit), placeholderData: keepPreviousData });
  const more = () => setLimit((shown) => shown + READINGS_PAGE);
  const toggle = (id: string, unfolded: boolean) =>
    setOpen((ids) => (unfolded ? [...ids.filter((i) => i !== id), id] : ids.filter((i) => i !== id)));
  const newMeter = () => homeDialog.open({ kind: 'meter' });
  return (
    <HomeScreen>
      <LoadedPage query={page} loading="Loading home" errorTitle="Couldn't load your home data">
        {(data) => (
          <PageFrame
            className="home-page"
            title={data.title}
            subtitle={data.subtitle}
            action={{ label: 'New meter', run: newMeter }}
            above={<HomeSections />}
          >
            {data.empty ? (
              <EmptyState
                icon={<Gauge size={28} aria-hidden="true" />}
                title={data.empty.title}
                text={data.empty.text}
                action={{ label: data.empty.action, onClick: newMeter }}
                primary
              />
            ) : (
              <>
                <button
                  type="button"
                  className="button button-secondary home-reading-button"
                  aria-label="New reading"
                  onClick={() => homeDialog.open({ kind: 'reading' })}
                >
                  Reading
                </button>
                <ul className="home-meters" aria-label="Meters">
                  {data.cards.map((card) => (
                    <MeterCard
                      key={card.id}
                      card={card}
                      onToggle={(unfolded) => toggle(card.id, unfolded)}
                      onMore={more}
                    />
                  ))}
                </ul>
              </>
            )}
          </PageFrame>
        )}
      </LoadedPage>
    </HomeScreen>
  );
}

function MeterCard({
  card,
  onToggle,
  onMore,
}: {
  card: HomeMeterCard;
  onToggle: (open: boolean) => void;
  onMore: () => void;
}) {
  const deleteWithUndo = useUndoableDelete();
  const notices = useNotices();
  const deleteReading = (id: string) =>
    deleteWithUndo(
      () => call('home.deleteReading', { id }),
      (result) => call('home.restoreReading', { removed: result.removed }),
      'Reading restored',
    ).catch((error: unknown) => notices.failure(error, 'Could not delete the reading.'));
  return (
    <li className="home-meter">
      <div className="home-meter-head">
        <i className="home-meter-dot" style={{ background: card.color }} aria-hidden="true" />
        <h2>{card.name}</h2>
        <button
          type="button"
          className="button button-secondary"
          aria-label={card.readingLabel}
          onClick={() => homeDialog.open({ kind: 'reading', meterId: card.id })}
        >
          Reading
        </button>
        <PopupMenu
          label={card.menuLabel}
          icon={<MoreHorizontal size={18} />}
          items={[
            { label: 'Edit meter', run: () => homeDialog.open({ kind: 'meter', meterId: card.id }) },
            {
              label: 'Delete meter',
              danger: true,
              run: () => homeDialog.open({ kind: 'delete', what: 'meter', id: card.id }),
            },
          ]}
        />
      </div>
      <p className="muted">{card.line}</p>
      {card.highlight && (
        <p className="home-meter-highlight">
          {card.highlight.text}
          {card.highlight.note && (
            <span className={card.highlight.good ? 'home-good' : 'home-bad'}> {card.highlight.note}</span>
          )}
        </p>
      )}
      {card.hint && <p className="muted">{card.hint}</p>}
      {card.chart && (
        <BarChart
          chart={card.chart.view}
          caption={`Monthly use of ${card.name}`}
          startAsTable={card.chart.tableFirst}
        />
      )}
      <details
        className="home-readings"
        open={card.readingsOpen}
        onToggle={(event) => onToggle(event.currentTarget.open)}
      >
        <summary>{card.readingsLabel}</summary>
        <ul aria-label={card.readingsLabel}>
          {card.readings.map((r) => (
            <li key={r.id} className="home-reading">
              <span className="muted">{r.date}</span>
              <span>{r.text}</span>
              <button
                type="button"
                className="button button-plain"
                aria-label={r.editLabel}
                onClick={() => homeDialog.open({ kind: 'reading', readingId: r.id })}
              >
                Edit
              </button>
              <button
                type="button"
                className="button button-plain"
                aria-label={r.deleteLabel}
                onClick={() => void deleteReading(r.id)}
              >
                Delete
              </button>
            </li>
          ))}
        </ul>
        {card.readingsOpen && card.shown < card.total && <ShowMore onMore={onMore} />}
      </details>
    </li>
  );
}
