// A trip's page (/travel/:tripId): the header with its menu and notes, the
// ID warnings, the budget, the itinerary, the packing list (with a template
// to copy in) and "Before you go".
import { useState } from 'react';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { MoreHorizontal } from 'lucide-react';
import { Link, useParams } from 'react-router';
import { VaultDialogHost } from '@household/vault/ui/VaultDialog';
import { vaultDialog } from '@household/vault/ui/vaultDialog';
import { call } from '@web/bridge';
import type { TripPageView } from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { useNotices } from '@web/ui/Notices';
import { PageFrame } from '@web/ui/PageFrame';
import { LoadedPage, NotFoundState } from '@web/ui/PageState';
import { PopupMenu } from '@web/ui/PopupMenu';
import { Itinerary } from './Itinerary';
import { tripQuery } from './travelApi';
import { TravelDialogHost } from './TravelDialogs';
import { travelDialog } from './travelDialog';
import { TripListEditor } from './TripListEditor';
import { useTravelDeletes, type TravelDeletes } from './useTravelDeletes';

export function TripPage() {
  const { tripId = '' } = useParams();
  const page = useQuery({ ...tripQuery(tripId), placeholderData: keepPreviousData });
  const { deletes, dialog } = useTravelDeletes();
  return (
    <>
      <LoadedPage query={page} loading="Loading trips" errorTitle="Couldn't load your trips">
        {(data) =>
          data.notFound ? (
            <NotFoundState notFound={data} to="/travel" label={data.action} />
          ) : (
            <Trip data={data} deletes={deletes} />
          )
        }
      </LoadedPage>
      <TravelDialogHost />
      <VaultDialogHost />
      {dialog}
    </>
  );
}

function Trip({ data, deletes }: { data: TripPageView; deletes: TravelDeletes }) {
  const id = data.id;
  const budget = data.budget;
  return (
    <PageFrame
      className="trip-page"
      title={data.name}
      subtitle={data.line}
      above={
        <Link to="/travel" className="back-link">
          {data.backLabel}
        </Link>
      }
    >
      <div className="trip-header">
        <p className="trip-notes">{data.notes}</p>
        <PopupMenu
          label={data.menuLabel}
          icon={<MoreHorizontal size={18} aria-hidden="true" />}
          items={[
            { label: data.editLabel, run: () => travelDialog.open({ kind: 'trip', tripId: id }) },
            { label: data.deleteLabel, danger: true, run: () => deletes.trip(id) },
          ]}
        />
      </div>
      {data.warnings && (
        <section className={`trip-warnings trip-warnings-${data.warnings.tone}`} aria-label="ID warnings">
          {data.warnings.rows.map((row) => (
            <p key={row.vaultItemId}>
              {row.text}{' '}
              <button
                type="button"
                className="button button-plain"
                onClick={() => vaultDialog.open({ itemId: row.vaultItemId })}
              >
                {row.linkLabel}
              </button>
            </p>
          ))}
        </section>
      )}
      <section className="travel-section trip-budget" aria-label="Budget">
        <p>
          <strong>{budget.total}</strong> <span>{budget.of}</span>
          {budget.remaining && (
            <span className={budget.remaining.over ? 'travel-tone-danger' : undefined}> · {budget.remaining.text}</span>
          )}
        </p>
        {budget.bar && (
          <div
            className="trip-budget-bar"
            role="meter"
            aria-label="Budget used"
            aria-valuemin={0}
            aria-valuemax={100}
            aria-valuenow={budget.bar.percent}
          >
            <span
              className={budget.bar.over ? 'trip-budget-fill trip-budget-over' : 'trip-budget-fill'}
              style={{ width: `${budget.bar.percent}%` }}
            />
          </div>
        )}
        <p className="muted">{budget.breakdown}</p>
      </section>
      <section className="travel-section" aria-labelledby="trip-itinerary">
        <div className="travel-section-head">
          <h2 id="trip-itinerary">{data.itinerary.title}</h2>
          <button
            type="button"
            className="button button-secondary"
            aria-label={data.itinerary.addName}
            onClick={() => travelDialog.open({ kind: 'booking', tripId: id })}
          >
            {data.itinerary.addLabel}
          </button>
        </div>
        <Itinerary tripId={id} itinerary={data.itinerary} deletes={deletes} />
      </section>
      <section className="travel-section" aria-labelledby="trip-packing">
        <h2 id="trip-packing">{data.packing.title}</h2>
        {data.packing.templates.length > 0 && <CopyTemplate tripId={id} editor={data.packing} />}
        <TripListEditor tripId={id} editor={data.packing} />
      </section>
      <section className="travel-section" aria-labelledby="trip-checklist">
        <h2 id="trip-checklist">{data.checklist.title}</h2>
        <TripListEditor tripId={id} editor={data.checklist} />
      </section>
    </PageFrame>
  );
}

function CopyTemplate({ tripId, editor }: { tripId: string; editor: TripPageView['packing'] }) {
  const notices = useNotices();
  const [chosen, setChosen] = useState(editor.templates[0]?.value ?? '');
  const templateId = editor.templates.some((t) => t.value === chosen) ? chosen : (editor.templates[0]?.value ?? '');
  const copy = async () => {
    try {
      const copied = await call('travel.copyTemplate', { id: tripId, templateId });
      notices.undoable(copied.notice, () => call('travel.undoCopy', { removed: copied.removed }));
    } catch (error) {
      notices.failure(error, 'Could not copy the template.');
    }
  };
  return (
    <div className="trip-copy">
      <ChoiceField label={editor.fromLabel} choices={editor.templates} value={templateId} onChange={setChosen} />
      <button type="button" className="button button-secondary" onClick={() => void copy()}>
        {editor.copyLabel}
      </button>
    </div>
  );
}
