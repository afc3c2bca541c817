// The Vehicles page (/vehicles): the header with its counts, "Log" and
// "New vehicle", what is coming up, the switch between vehicles in use and
// archived ones, and a card per vehicle.
import { useState } from 'react';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { Car, Fuel } from 'lucide-react';
import { Link } from 'react-router';
import { EmptyState } from '@web/ui/EmptyState';
import { PageFrame } from '@web/ui/PageFrame';
import { LoadedPage } from '@web/ui/PageState';
import { ReminderRows } from './ReminderRow';
import { useVehicleActions } from './useVehicleActions';
import { Plate, VehicleIcon } from './VehicleBadge';
import { VehicleDialogHost } from './VehicleDialogs';
import { vehicleDialog } from './vehicleDialog';
import { pageQuery, type VehiclesShow } from './vehiclesApi';
import { SegmentedChoice } from '@web/ui/SegmentedChoice';

export function VehiclesPage() {
  const [show, setShow] = useState<VehiclesShow>('inUse');
  const page = useQuery({ ...pageQuery(show), placeholderData: keepPreviousData });
  const actions = useVehicleActions();
  const newVehicle = () => vehicleDialog.open({ kind: 'vehicle' });

  return (
    <>
      <LoadedPage query={page} loading="Loading vehicles" errorTitle="Couldn't load your vehicles">
        {(data) => (
          <PageFrame
            className="vehicles-page"
            title={data.title}
            subtitle={data.subtitle || null}
            action={{ label: 'New vehicle', run: newVehicle }}
          >
            {data.canLog && (
              <button
                type="button"
                className="button button-secondary vehicles-log"
                aria-label="Log fuel or charging"
                onClick={() => vehicleDialog.open({ kind: 'log' })}
              >
                <Fuel size={16} aria-hidden="true" /> Log
              </button>
            )}
            {data.comingUp.length > 0 && (
              <section className="vehicles-section" aria-labelledby="vehicles-coming-up">
                <h2 id="vehicles-coming-up">Coming up</h2>
                <ReminderRows label="Coming up" rows={data.comingUp} actions={actions} />
              </section>
            )}
            {data.shows && (
              <SegmentedChoice
                label="Show vehicles"
                name="vehicles-show"
                choices={data.shows}
                value={show}
                onChange={(value) => setShow(value)}
                className="vehicles-show"
              />
            )}
            {data.empty ? (
              <EmptyState
                icon={<Car size={28} aria-hidden="true" />}
                title={data.empty.title}
                text={data.empty.text}
                action={data.empty.action ? { label: data.empty.action, onClick: newVehicle } : null}
                primary
              />
            ) : (
              <ul className="vehicle-cards" aria-label="Vehicles">
                {data.vehicles.map((v) => (
                  <li key={v.id}>
                    <Link to={v.to} className="vehicle-card">
                      <VehicleIcon color={v.color} electric={v.electric} />
                      <span className="vehicle-card-main">
                        <span className="vehicle-card-name">
                          {v.name} <Plate plate={v.plate} label={v.plateLabel} />
                        </span>
                        {v.line && <span className="muted">{v.line}</span>}
                        <span className="vehicle-card-figures">{v.figures.join(' · ')}</span>
                      </span>
                    </Link>
                  </li>
                ))}
              </ul>
            )}
          </PageFrame>
        )}
      </LoadedPage>
      <VehicleDialogHost />
    </>
  );
}
