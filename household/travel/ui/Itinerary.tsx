// A trip's day-by-day itinerary: each day's header, its items (start, the
// days in between dimmed, the end) with their times, icons and details; an
// item opens its booking, its menu edits or deletes it.
import { memo } from 'react';
import { MoreHorizontal } from 'lucide-react';
import type { ItineraryItem, TripPageView } from '@web/generated/views';
import { PopupMenu } from '@web/ui/PopupMenu';
import { BookingIcon } from './BookingIcon';
import { travelDialog } from './travelDialog';
import type { TravelDeletes } from './useTravelDeletes';

export function Itinerary({
  tripId,
  itinerary,
  deletes,
}: {
  tripId: string;
  itinerary: TripPageView['itinerary'];
  deletes: TravelDeletes;
}) {
  if (itinerary.emptyText) return <p className="muted">{itinerary.emptyText}</p>;
  return (
    <ol className="itinerary" aria-label={itinerary.title}>
      {itinerary.days.map((day) => (
        <li key={day.date} className="itinerary-day">
          <h3>{day.header}</h3>
          {day.emptyText ? (
            <p className="muted">{day.emptyText}</p>
          ) : (
            <ul aria-label={day.header}>
              {day.items.map((item) => (
                <Item key={`${item.bookingId}-${item.part}`} tripId={tripId} item={item} deletes={deletes} />
              ))}
            </ul>
          )}
        </li>
      ))}
    </ol>
  );
}

const Item = memo(function Item({
  tripId,
  item,
  deletes,
}: {
  tripId: string;
  item: ItineraryItem;
  deletes: TravelDeletes;
}) {
  const edit = () => travelDialog.open({ kind: 'booking', tripId, bookingId: item.bookingId });
  return (
    <li className={item.part === 'during' ? 'itinerary-item itinerary-item-during' : 'itinerary-item'}>
      <span className="itinerary-time">{item.time}</span>
      <BookingIcon kind={item.kind} />
      <div className="itinerary-body">
        <button type="button" className="itinerary-title" aria-label={item.openLabel} onClick={edit}>
          {item.title}
        </button>
        {item.details.length > 0 && <p className="muted">{item.details.join(' · ')}</p>}
      </div>
      {item.part === 'start' && (
        <PopupMenu
          label={item.menuLabel}
          icon={<MoreHorizontal size={18} aria-hidden="true" />}
          items={[
            { label: item.editLabel, run: edit },
            { label: item.deleteLabel, danger: true, run: () => deletes.booking(item.bookingId) },
          ]}
        />
      )}
    </li>
  );
});
