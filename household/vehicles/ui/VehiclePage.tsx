// A vehicle's page (/vehicles/:vehicleId): the header with its menu, the
// figures, the monthly cost chart, reminders, linked bills (with "Road tax"
// and "Insurance" presets through the bill dialog) and the log.
import { useState } from 'react';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { MoreHorizontal } from 'lucide-react';
import { Link, useParams } from 'react-router';
import { BillRow } from '@money/bills/ui/BillRow';
import { BillsProvider, useBills } from '@money/bills/ui/BillsContext';
import { call } from '@web/bridge';
import type { VehiclePageView } from '@web/generated/views';
import { BarChart } from '@web/ui/BarChart';
import { useNotices } from '@web/ui/Notices';
import { PageFrame } from '@web/ui/PageFrame';
import { PageState, LoadedPage } from '@web/ui/PageState';
import { PopupMenu } from '@web/ui/PopupMenu';
import { BillsForVehicle } from './BillsForVehicle';
import { ReminderRows } from './ReminderRow';
import { useVehicleActions, type VehicleActions } from './useVehicleActions';
import { Plate, VehicleIcon } from './VehicleBadge';
import { VehicleDialogHost } from './VehicleDialogs';
import { vehicleDialog } from './vehicleDialog';
import { vehicleQuery } from './vehiclesApi';

export function VehiclePage() {
  const { vehicleId = '' } = useParams();
  const [all, setAll] = useState(false);
  const page = useQuery({ ...vehicleQuery(vehicleId, all), placeholderData: keepPreviousData });
  const actions = useVehicleActions();
  return (
    <BillsProvider>
      <LoadedPage query={page} loading="Loading vehicle" errorTitle="Couldn't load your vehicles">
        {(data) =>
          data.notFound ? (
            <PageState
              kind="notFound"
              title="Vehicle not found"
              text="It may have been deleted."
              action={{ label: 'All vehicles', to: '/vehicles' }}
            />
          ) : (
            <Vehicle data={data} actions={actions} onToggleAll={() => setAll((a) => !a)} />
          )
        }
      </LoadedPage>
      <VehicleDialogHost />
    </BillsProvider>
  );
}

function Vehicle({
  data,
  actions,
  onToggleAll,
}: {
  data: VehiclePageView;
  actions: VehicleActions;
  onToggleAll: () => void;
}) {
  const id = data.id;
  return (
    <PageFrame
      className="vehicle-page"
      title={
        <>
          {data.name} <Plate plate={data.plate} label={data.plateLabel} />
        </>
      }
      subtitle={data.line || null}
      above={
        <Link to="/vehicles" className="back-link">
          Vehicles
        </Link>
      }
    >
      <div className="vehicle-header">
        <VehicleIcon color={data.color} electric={data.electric} size={28} />
        <p className="vehicle-notes">{data.notes}</p>
        <PopupMenu
          label="Vehicle options"
          icon={<MoreHorizontal size={18} />}
          items={[
            { label: 'Edit vehicle', run: () => vehicleDialog.open({ kind: 'vehicle', vehicleId: id }) },
            { label: data.archiveLabel, run: () => void actions.setArchived(id, !data.archived) },
            { label: 'Delete vehicle', danger: true, run: () => actions.delete('vehicle', id) },
          ]}
        />
      </div>
      <div className="vehicle-actions">
        <button
          type="button"
          className="button button-primary"
          onClick={() => vehicleDialog.open({ kind: 'log', vehicleId: id })}
        >
          {data.logLabel}
        </button>
        <button
          type="button"
          className="button button-secondary"
          onClick={() => vehicleDialog.open({ kind: 'reminder', vehicleId: id })}
        >
          Add reminder
        </button>
      </div>
      <section className="vehicle-figures" aria-label="Figures">
        {data.figures.map((figure) => (
          <div key={figure.label} className="vehicle-figure">
            <span className="vehicle-figure-label">{figure.label}</span>
            <strong className="vehicle-figure-value">{figure.value}</strong>
            <span className="muted">{figure.hint}</span>
          </div>
        ))}
      </section>
      <p className="muted vehicle-figures-note">{data.figuresNote}</p>
      <section className="vehicles-section" aria-labelledby="vehicle-cost">
        <h2 id="vehicle-cost">Cost per month</h2>
        {data.chart ? (
          <BarChart chart={data.chart} caption="Cost per month" />
        ) : (
          <p className="muted">{data.chartEmpty}</p>
        )}
      </section>
      <section className="vehicles-section" aria-labelledby="vehicle-reminders">
        <div className="vehicles-section-head">
          <h2 id="vehicle-reminders">Reminders</h2>
          <button
            type="button"
            className="button button-plain"
            aria-label="Add a reminder"
            onClick={() => vehicleDialog.open({ kind: 'reminder', vehicleId: id })}
          >
            Add
          </button>
        </div>
        {data.reminders.empty ? (
          <p className="muted">{data.reminders.empty}</p>
        ) : (
          <ReminderRows label="Reminders" rows={data.reminders.rows} actions={actions} />
        )}
      </section>
      <VehicleBills data={data} />
      <VehicleLog data={data} actions={actions} onToggleAll={onToggleAll} />
    </PageFrame>
  );
}

function VehicleBills({ data }: { data: VehiclePageView }) {
  const bills = useBills();
  const notices = useNotices();
  const [choosing, setChoosing] = useState(false);
  const id = data.id;
  // The bill is saved first, then linked: a failed link keeps the bill and says so.
  const linkSaved = (billId: string) =>
    void call('vehicles.linkBill', { id, billId }).then(
      (linked) => notices.success(linked.notice),
      (error: unknown) => notices.failure(error, 'Could not link the bill.'),
    );
  const unlink = async (billId: string) => {
    try {
      const done = await call('vehicles.unlinkBill', { id, billId });
      notices.undoable(done.notice, () => call('vehicles.setBills', { id, billIds: done.previous, restored: true }), {
        restored: 'Link restored',
      });
    } catch (error) {
      notices.failure(error, 'Could not update the vehicle.');
    }
  };
  const section = data.bills;
  return (
    <section className="vehicles-section" aria-labelledby="vehicle-bills">
      <div className="vehicles-section-head">
        <h2 id="vehicle-bills">Bills</h2>
        <button
          type="button"
          className="button button-plain"
          onClick={() => bills.edit({ preset: section.roadTax, onSaved: linkSaved, allowDelete: false })}
        >
          Road tax
        </button>
        <button
          type="button"
          className="button button-plain"
          onClick={() => bills.edit({ preset: section.insurance, onSaved: linkSaved, allowDelete: false })}
        >
          Insurance
        </button>
        <button
          type="button"
          className="button button-plain"
          disabled={!section.canLink}
          onClick={() => setChoosing(true)}
        >
          Link a bill
        </button>
      </div>
      {section.empty ? (
        <p className="muted">{section.empty}</p>
      ) : (
        <ul className="vehicle-bills" aria-label="Linked bills">
          {section.rows.map((row) => (
            <li key={row.bill.id}>
              <BillRow bill={row.bill} compact />
              <button
                type="button"
                className="button button-plain"
                aria-label={row.unlinkLabel}
                onClick={() => void unlink(row.bill.id)}
              >
                Unlink
              </button>
            </li>
          ))}
        </ul>
      )}
      {choosing && <BillsForVehicle vehicleId={id} onClose={() => setChoosing(false)} />}
    </section>
  );
}

function VehicleLog({
  data,
  actions,
  onToggleAll,
}: {
  data: VehiclePageView;
  actions: VehicleActions;
  onToggleAll: () => void;
}) {
  const log = data.log;
  const edit = (logId: string) => vehicleDialog.open({ kind: 'log', logId });
  return (
    <section className="vehicles-section" aria-labelledby="vehicle-log">
      <div className="vehicles-section-head">
        <h2 id="vehicle-log">
          {log.title} <span className="muted">{log.count}</span>
        </h2>
        <button
          type="button"
          className="button button-plain"
          aria-label="Add an entry"
          onClick={() => vehicleDialog.open({ kind: 'log', vehicleId: data.id })}
        >
          Add
        </button>
      </div>
      {log.empty ? (
        <p className="muted">{log.empty}</p>
      ) : (
        <ul className="vehicle-log" aria-label={log.title}>
          {log.rows.map((row) => (
            <li key={row.id} className="vehicle-log-row">
              <span className="vehicle-log-dot" style={{ background: row.color }} aria-hidden="true" />
              <button
                type="button"
                className="vehicle-log-main"
                aria-label={row.editLabel}
                onClick={() => edit(row.id)}
              >
                <span>
                  <strong>{row.amount}</strong> <span className="muted">{row.day}</span>
                </span>
                <span className="muted">{row.line.join(' · ')}</span>
              </button>
              <span className="vehicle-log-cost">
                {row.cost}
                {row.unitPrice && <span className="muted">{row.unitPrice}</span>}
              </span>
              <PopupMenu
                label={row.menuLabel}
                icon={<MoreHorizontal size={18} />}
                items={[
                  { label: 'Edit entry', run: () => edit(row.id) },
                  { label: 'Delete entry', danger: true, run: () => actions.delete('log', row.id) },
                ]}
              />
            </li>
          ))}
        </ul>
      )}
      {log.toggle && (
        <button type="button" className="button button-plain" onClick={onToggleAll}>
          {log.toggle}
        </button>
      )}
    </section>
  );
}
