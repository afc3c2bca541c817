// The dashboard's Vehicles card: what is due in the next 30 days as
// reminder rows with vehicle names, and "Log fuel or charging".
import type { BridgeAnswer } from '@web/generated/views';
import { CardFrame, type CardProps } from '@web/ui/CardFrame';
import { ReminderRows } from './ReminderRow';
import { useVehicleActions } from './useVehicleActions';
import { VehicleDialogHost } from './VehicleDialogs';
import { vehicleDialog } from './vehicleDialog';

export function VehiclesCard({ card, ...heading }: CardProps<BridgeAnswer<'vehicles.dashboard'>>) {
  const actions = useVehicleActions();
  return (
    <>
      <CardFrame
        {...heading}
        query={card}
        subtitle={card.data?.subtitle || null}
        link={card.data?.link}
        className="vehicles-card"
      >
        {(data) => (
          <>
            {data.empty ? (
              <p className="muted">{data.empty}</p>
            ) : (
              <ReminderRows label="Vehicle reminders coming up" rows={data.rows} actions={actions} />
            )}
            <button
              type="button"
              className="button button-secondary"
              onClick={() => vehicleDialog.open({ kind: 'log' })}
            >
              Log fuel or charging
            </button>
          </>
        )}
      </CardFrame>
      <VehicleDialogHost />
    </>
  );
}
