// "Bills for {vehicle}": pick the bills that belong to a vehicle. Saving
// stores the chosen set with Undo (the set before, "Link restored").
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import type { VehiclesBillsChoice } from '@web/generated/views';
import { Dialog } from '@web/ui/Dialog';
import { useNotices } from '@web/ui/Notices';
import { billsChoiceQuery } from './vehiclesApi';

export function BillsForVehicle({ vehicleId, onClose }: { vehicleId: string; onClose: () => void }) {
  const choice = useQuery({ ...billsChoiceQuery(vehicleId), staleTime: 0 });
  if (!choice.data) return null;
  return <BillsDialog vehicleId={vehicleId} data={choice.data} onClose={onClose} />;
}

function BillsDialog({
  vehicleId,
  data,
  onClose,
}: {
  vehicleId: string;
  data: VehiclesBillsChoice;
  onClose: () => void;
}) {
  const notices = useNotices();
  const [chosen, setChosen] = useState<string[]>(data.chosen);
  const [busy, setBusy] = useState(false);
  const toggle = (id: string) => setChosen((ids) => (ids.includes(id) ? ids.filter((x) => x !== id) : [...ids, id]));
  const save = async () => {
    setBusy(true);
    try {
      const saved = await call('vehicles.setBills', { id: vehicleId, billIds: chosen });
      notices.undoable(
        saved.notice,
        () => call('vehicles.setBills', { id: vehicleId, billIds: saved.previous, restored: true }),
        { restored: 'Link restored' },
      );
      onClose();
    } catch (error) {
      notices.failure(error, 'Could not update the vehicle.');
    } finally {
      setBusy(false);
    }
  };
  return (
    <Dialog open title={data.title} description={data.text} onClose={onClose} dismissible={!busy}>
      <fieldset className="vehicle-bills-choice">
        <legend>Bills</legend>
        {data.choices.length === 0 && <p className="muted">{data.emptyText}</p>}
        {data.choices.map((bill) => (
          <label key={bill.value} className={bill.muted ? 'muted' : undefined}>
            <input type="checkbox" checked={chosen.includes(bill.value)} onChange={() => toggle(bill.value)} />
            <span>{bill.label}</span> <span className="muted">{bill.detail}</span>
          </label>
        ))}
      </fieldset>
      <div className="dialog-actions">
        <button type="button" className="button button-secondary" onClick={onClose} disabled={busy}>
          Cancel
        </button>
        <button type="button" className="button button-primary" onClick={() => void save()} disabled={busy}>
          Save
        </button>
      </div>
    </Dialog>
  );
}
