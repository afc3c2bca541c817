// The vehicles dialogs, shown while one is open (see vehicleDialog): the
// vehicle, the log entry and the reminder, and the question before deleting
// one of them (then Undo). The core checks each form as typed and gives the
// live hints; on save the dialog closes, on a refusal it keeps what was
// typed and shows the sentence under its field.
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import type {
  VehicleForm,
  VehicleLogForm,
  VehicleReminderForm,
  VehiclesCheckLogForm,
  VehiclesCheckReminderForm,
  VehiclesCheckVehicleForm,
  VehiclesLogEditor,
  VehiclesReminderEditor,
  VehiclesVehicleEditor,
} from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { DateField } from '@web/ui/DateField';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { MoneyInput } from '@web/ui/MoneyInput';
import { useNotices } from '@web/ui/Notices';
import { SwatchChoice } from '@web/ui/SwatchChoice';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { useStableNavigate } from '@web/ui/useStableNavigate';
import { useEffect } from 'react';
import { useLocation } from 'react-router';
import { ConfirmDialog } from '@web/ui/ConfirmDialog';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import { vehicleDialog } from './vehicleDialog';
import { deleteQuestionQuery, logEditorQuery, reminderEditorQuery, vehicleEditorQuery } from './vehiclesApi';
import { SegmentedChoice } from '@web/ui/SegmentedChoice';

export function VehicleDialogHost() {
  const target = vehicleDialog.use();
  if (!target) return null;
  if (target.kind === 'vehicle') return <VehicleDialog key={target.vehicleId ?? 'new'} vehicleId={target.vehicleId} />;
  if (target.kind === 'delete') return <DeleteQuestion key={target.id} what={target.what} id={target.id} />;
  if (target.kind === 'log')
    return <LogDialog key={target.logId ?? 'new'} vehicleId={target.vehicleId} logId={target.logId} />;
  return (
    <ReminderDialog key={target.reminderId ?? 'new'} vehicleId={target.vehicleId} reminderId={target.reminderId} />
  );
}

function VehicleDialog({ vehicleId }: { vehicleId?: string }) {
  const editor = useQuery({ ...vehicleEditorQuery(vehicleId), staleTime: 0 });
  return editor.data ? <VehicleFormDialog data={editor.data} /> : null;
}

function VehicleFormDialog({ data }: { data: VehiclesVehicleEditor }) {
  const notices = useNotices();
  const navigate = useStableNavigate();
  const form = useCoreForm<VehicleForm, VehiclesCheckVehicleForm>(
    data.form,
    (typed) => call('vehicles.checkVehicleForm', { form: typed }),
    async (typed) => {
      const saved = await call('vehicles.saveVehicleForm', { form: typed, vehicleId: data.vehicleId ?? '' });
      notices.success(saved.notice);
      vehicleDialog.close();
      if (saved.to) navigate(saved.to);
    },
    'Could not save the vehicle.',
  );
  const f = form.form;
  const battery = form.checked?.battery ?? data.battery;
  const tank = form.checked?.tank ?? data.tank;
  return (
    <FormDialog editor={data} form={form} onClose={vehicleDialog.close} className="vehicle-form">
      <TextField
        label="Name"
        placeholder="e.g. Tesla, Mum's Golf"
        autoFocus={!data.vehicleId}
        value={f.name}
        onChange={(value) => form.set('name', value)}
        error={form.error('name')}
      />
      <TextField
        label="Licence plate"
        placeholder="e.g. AB-123-C"
        value={f.plate}
        onChange={(value) => form.set('plate', value.toUpperCase())}
        error={form.error('plate')}
      />
      <div className="vehicle-form-pair">
        <TextField
          label="Make"
          placeholder="e.g. Kia"
          value={f.make}
          onChange={(value) => form.set('make', value)}
          error={form.error('make')}
        />
        <TextField
          label="Model"
          placeholder="e.g. EV6"
          value={f.model}
          onChange={(value) => form.set('model', value)}
          error={form.error('model')}
        />
      </div>
      <TextField
        label="Year"
        placeholder="2022"
        inputMode="numeric"
        value={f.year}
        onChange={(value) => form.set('year', value)}
        error={form.error('year')}
      />
      <ChoiceField
        label="Fuel type"
        choices={data.fuelTypes}
        value={f.fuelType}
        onChange={(value) => form.set('fuelType', value)}
      />
      {battery && (
        <TextField
          label="Battery size (kWh, optional)"
          placeholder="e.g. 75"
          inputMode="decimal"
          value={f.batteryKwh}
          onChange={(value) => form.set('batteryKwh', value)}
          error={form.error('batteryKwh')}
        />
      )}
      {tank && (
        <TextField
          label="Tank size (litres, optional)"
          placeholder="e.g. 50"
          inputMode="decimal"
          value={f.tankLitres}
          onChange={(value) => form.set('tankLitres', value)}
          error={form.error('tankLitres')}
        />
      )}
      <SwatchChoice
        legend="Colour"
        name="vehicle-color"
        choices={data.colors}
        value={f.color}
        onChange={(value) => form.set('color', value)}
      />
      <TextField
        label="Notes (optional)"
        placeholder="VIN, lease contract, tyre sizes, …"
        rows={3}
        value={f.notes}
        onChange={(value) => form.set('notes', value)}
        error={form.error('notes')}
      />
    </FormDialog>
  );
}

function LogDialog({ vehicleId, logId }: { vehicleId?: string; logId?: string }) {
  const editor = useQuery({ ...logEditorQuery(vehicleId, logId), staleTime: 0 });
  return editor.data ? <LogFormDialog data={editor.data} /> : null;
}

function LogFormDialog({ data }: { data: VehiclesLogEditor }) {
  const notices = useNotices();
  const logId = data.logId ?? '';
  const form = useCoreForm<VehicleLogForm, VehiclesCheckLogForm>(
    data.form,
    (typed) => call('vehicles.checkLogForm', { form: typed, logId }),
    async (typed) => {
      const saved = await call('vehicles.saveLogForm', { form: typed, logId });
      notices.success(saved.notice);
      vehicleDialog.close();
    },
    'Could not save the entry.',
  );
  const f = form.form;
  const hints = form.checked?.hints ?? data.hints;
  // The core settles the kind and place for the chosen vehicle; the form follows.
  useEffect(() => {
    if (hints.kind !== f.kind) form.set('kind', hints.kind);
    if (hints.location !== f.location) form.set('location', hints.location);
  }, [hints.kind, hints.location, f.kind, f.location, form]);
  return (
    <FormDialog
      editor={data}
      form={form}
      onClose={vehicleDialog.close}
      cannotSubmit={!data.canSave}
      className="vehicle-log-form"
    >
      {data.vehicles.length > 0 && (
        <ChoiceField
          label="Vehicle"
          choices={data.vehicles}
          value={f.vehicleId}
          onChange={(value) => form.set('vehicleId', value)}
          error={form.error('vehicleId')}
        />
      )}
      {hints.kinds.length > 0 && (
        <SegmentedChoice
          label="Type"
          name="vehicle-log-kind"
          choices={hints.kinds}
          value={f.kind}
          onChange={(value) => form.set('kind', value)}
        />
      )}
      <Field label="Date" error={form.error('date')}>
        {(props) => (
          <DateField id={props.id} value={f.date} clearable={false} onChange={(date) => form.set('date', date)} />
        )}
      </Field>
      <TextField
        label="Odometer (km)"
        placeholder={hints.odometerPlaceholder}
        hint={hints.odometerHint ?? undefined}
        inputMode="numeric"
        value={f.odometer}
        onChange={(value) => form.set('odometer', value)}
        error={form.error('odometer')}
      />
      <Field label={hints.amountLabel} error={form.error('amount')} trailing={<span>{hints.unit}</span>}>
        {(props) => (
          <input
            {...props}
            className="input"
            inputMode="decimal"
            placeholder={hints.amountPlaceholder}
            value={f.amount}
            onChange={(event) => form.set('amount', event.target.value)}
          />
        )}
      </Field>
      <Field label="Cost" hint={hints.costHint} error={form.error('cost')}>
        {(props) => <MoneyInput {...props} value={f.cost} onChange={(value) => form.set('cost', value)} />}
      </Field>
      {hints.places.length > 0 && (
        <ChoiceField
          label="Where"
          choices={hints.places}
          value={f.location}
          onChange={(value) => form.set('location', value)}
        />
      )}
      <TextField
        label="Notes (optional)"
        placeholder="e.g. Fastned A2, holiday trip"
        value={f.notes}
        onChange={(value) => form.set('notes', value)}
        error={form.error('notes')}
      />
    </FormDialog>
  );
}

function ReminderDialog({ vehicleId, reminderId }: { vehicleId?: string; reminderId?: string }) {
  const editor = useQuery({ ...reminderEditorQuery(vehicleId, reminderId), staleTime: 0 });
  return editor.data ? <ReminderFormDialog data={editor.data} /> : null;
}

function ReminderFormDialog({ data }: { data: VehiclesReminderEditor }) {
  const notices = useNotices();
  const reminderId = data.reminderId ?? '';
  const form = useCoreForm<VehicleReminderForm, VehiclesCheckReminderForm>(
    data.form,
    (typed) => call('vehicles.checkReminderForm', { form: typed, reminderId }),
    async (typed) => {
      const saved = await call('vehicles.saveReminderForm', { form: typed, reminderId });
      notices.success(saved.notice);
      vehicleDialog.close();
    },
    'Could not save the reminder.',
  );
  const f = form.form;
  const kind = data.kinds.find((k) => k.value === f.kind) ?? data.kinds[0];
  return (
    <FormDialog editor={data} form={form} onClose={vehicleDialog.close} className="vehicle-reminder-form">
      {data.vehicles.length > 0 && (
        <ChoiceField
          label="Vehicle"
          choices={data.vehicles}
          value={f.vehicleId}
          onChange={(value) => form.set('vehicleId', value)}
          error={form.error('vehicleId')}
        />
      )}
      <ChoiceField
        label="What"
        choices={data.kinds}
        value={f.kind}
        onChange={(value) => {
          form.set('kind', value);
          // A new reminder takes the kind's usual repeat.
          const chosen = data.kinds.find((k) => k.value === value);
          if (!data.reminderId && chosen) form.set('repeatMonths', chosen.repeat);
        }}
      />
      <TextField
        label="Name (optional)"
        placeholder={kind.placeholder}
        value={f.title}
        onChange={(value) => form.set('title', value)}
        error={form.error('title')}
      />
      <Field label="Due date" error={form.error('dueDate')}>
        {(props) => (
          <DateField id={props.id} value={f.dueDate} clearable={false} onChange={(date) => form.set('dueDate', date)} />
        )}
      </Field>
      <ChoiceField
        label="Repeat"
        choices={data.repeats}
        value={f.repeatMonths}
        onChange={(value) => form.set('repeatMonths', value)}
      />
      <TextField
        label="Notes (optional)"
        placeholder="Garage phone number, what to check, …"
        rows={3}
        value={f.notes}
        onChange={(value) => form.set('notes', value)}
        error={form.error('notes')}
      />
    </FormDialog>
  );
}

const DELETE_FAILURE = {
  vehicle: 'Could not delete the vehicle.',
  log: 'Could not delete the entry.',
  reminder: 'Could not delete the reminder.',
};

function DeleteQuestion({ what, id }: { what: 'vehicle' | 'log' | 'reminder'; id: string }) {
  const notices = useNotices();
  const navigate = useStableNavigate();
  const { pathname } = useLocation();
  const deleteWithUndo = useUndoableDelete();
  const question = useQuery({ ...deleteQuestionQuery(what, id), staleTime: 0, retry: false });
  useEffect(() => {
    if (!question.error) return;
    notices.failure(question.error, DELETE_FAILURE[what]);
    vehicleDialog.close();
  }, [question.error, notices, what]);
  if (!question.data) return null;
  const remove = async () => {
    if (what === 'vehicle') {
      await deleteWithUndo(
        () => call('vehicles.deleteVehicle', { id }),
        (result) => call('vehicles.restoreVehicle', { removed: result.removed }),
        'Vehicle restored',
      );
      // Its page is gone with it.
      if (pathname === `/vehicles/${id}`) navigate('/vehicles');
    } else if (what === 'log') {
      await deleteWithUndo(
        () => call('vehicles.deleteLog', { id }),
        (result) => call('vehicles.restoreLog', { removed: result.removed }),
        'Entry restored',
      );
    } else {
      await deleteWithUndo(
        () => call('vehicles.deleteReminder', { id }),
        (result) => call('vehicles.restoreReminder', { removed: result.removed }),
        'Reminder restored',
      );
    }
  };
  return (
    <ConfirmDialog
      open
      title={question.data.title}
      text={question.data.text}
      confirmLabel={question.data.confirm}
      busyLabel="Deleting"
      failureText={DELETE_FAILURE[what]}
      onConfirm={remove}
      onClose={vehicleDialog.close}
    />
  );
}
