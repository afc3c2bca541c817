// The travel page (/travel): Upcoming or Past trips as cards, the packing
// templates below, and the empty states.
import { useState } from 'react';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { Link } from 'react-router';
import type { TripCard as Card } from '@web/generated/views';
import { EmptyState } from '@web/ui/EmptyState';
import { PageFrame } from '@web/ui/PageFrame';
import { LoadedPage } from '@web/ui/PageState';
import { BookingIcon } from './BookingIcon';
import { pageQuery, type TravelShow } from './travelApi';
import { TravelDialogHost } from './TravelDialogs';
import { travelDialog } from './travelDialog';
import { useTravelDeletes } from './useTravelDeletes';
import { SegmentedChoice } from '@web/ui/SegmentedChoice';

export function TravelPage() {
  const [show, setShow] = useState<TravelShow>('upcoming');
  const page = useQuery({ ...pageQuery(show), placeholderData: keepPreviousData });
  const { deletes, dialog } = useTravelDeletes();
  const newTrip = () => travelDialog.open({ kind: 'trip' });
  return (
    <>
      <LoadedPage query={page} loading="Loading trips" errorTitle="Couldn't load your trips">
        {(data) => (
          <PageFrame
            className="travel-page"
            title={data.title}
            subtitle={data.subtitle}
            action={{ label: data.newLabel, run: newTrip }}
          >
            {data.empty ? (
              <EmptyState
                icon={<BookingIcon kind="trip" size={28} />}
                title={data.empty.title}
                text={data.empty.text}
                action={{ label: data.empty.action, onClick: newTrip }}
                primary
              />
            ) : (
              <>
                <SegmentedChoice
                  label={data.showLabel}
                  name="travel-show"
                  choices={data.shows}
                  value={show}
                  onChange={(value) => setShow(value)}
                />
                {data.nothing && <EmptyState text={data.nothing} />}
                <ul className="trip-cards" aria-label="Trips">
                  {data.cards.map((card) => (
                    <TripCard key={card.id} card={card} />
                  ))}
                </ul>
              </>
            )}
            <section className="travel-section" aria-labelledby="travel-templates">
              <div className="travel-section-head">
                <h2 id="travel-templates">{data.templates.title}</h2>
                <button
                  type="button"
                  className="button button-plain"
                  aria-label={data.templates.newName}
                  onClick={() => travelDialog.open({ kind: 'template' })}
                >
                  {data.templates.newLabel}
                </button>
              </div>
              {data.templates.emptyText ? (
                <p className="muted">{data.templates.emptyText}</p>
              ) : (
                <ul className="travel-templates" aria-label={data.templates.title}>
                  {data.templates.rows.map((row) => (
                    <li key={row.id}>
                      <span>{row.label}</span>
                      <button
                        type="button"
                        className="button button-plain"
                        onClick={() => travelDialog.open({ kind: 'template', templateId: row.id })}
                      >
                        {row.editLabel}
                      </button>
                      <button type="button" className="button button-plain" onClick={() => deletes.template(row.id)}>
                        {row.deleteLabel}
                      </button>
                    </li>
                  ))}
                </ul>
              )}
            </section>
          </PageFrame>
        )}
      </LoadedPage>
      <TravelDialogHost />
      {dialog}
    </>
  );
}

function TripCard({ card }: { card: Card }) {
  return (
    <li>
      <Link to={card.to} className={card.cancelled ? 'trip-card trip-card-cancelled' : 'trip-card'}>
        <span className="trip-card-icon">
          <BookingIcon kind="trip" size={22} />
        </span>
        <span className="trip-card-body">
          <strong className="trip-card-name">{card.name}</strong>
          <span className="muted">{card.line}</span>
          <span className="trip-card-facts">
            <span className={`travel-tone-${card.countdown.tone}`}>{card.countdown.label}</span>
            <span>{card.status}</span>
            <span>{card.bookings}</span>
            {card.packed && <span>{card.packed}</span>}
            {card.checkId && <span className="travel-tone-warning">{card.checkId}</span>}
          </span>
        </span>
      </Link>
    </li>
  );
}
