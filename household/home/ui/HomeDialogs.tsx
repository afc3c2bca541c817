// The home dialogs, shown while one is open (see homeDialog): job, done,
// appliance, meter, reading and contract, and the question before deleting
// a job, appliance, meter or contract (then Undo). The core checks each form
// as typed; a refusal is one sentence at the top of the dialog (a meter's
// name under its field) and what was typed stays.
import { useEffect } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useLocation } from 'react-router';
import { call } from '@web/bridge';
import type {
  HomeApplianceEditor,
  HomeApplianceForm,
  HomeCheckJobForm,
  HomeContractEditor,
  HomeContractForm,
  HomeDoneEditor,
  HomeDoneForm,
  HomeJobEditor,
  HomeJobForm,
  HomeMeterEditor,
  HomeMeterForm,
  HomeReadingEditor,
  HomeReadingForm,
} from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { ConfirmDialog } from '@web/ui/ConfirmDialog';
import { DateField } from '@web/ui/DateField';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { FormProblem } from '@web/ui/FormProblem';
import { MoneyInput } from '@web/ui/MoneyInput';
import { useNotices } from '@web/ui/Notices';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { useStableNavigate } from '@web/ui/useStableNavigate';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import {
  applianceEditorQuery,
  contractEditorQuery,
  doneEditorQuery,
  jobEditorQuery,
  meterEditorQuery,
  readingEditorQuery,
  HOME_TABLES,
} from './homeApi';
import { homeDialog, type HomeDeletable } from './homeDialog';
import { bridgeQuery } from '@web/queries';

export function HomeDialogHost() {
  const target = homeDialog.use();
  if (!target) return null;
  switch (target.kind) {
    case 'job':
      return <JobDialog key={target.jobId ?? 'new'} jobId={target.jobId} applianceId={target.applianceId} />;
    case 'done':
      return <DoneDialog key={target.jobId} jobId={target.jobId} />;
    case 'appliance':
      return <ApplianceDialog key={target.applianceId ?? 'new'} applianceId={target.applianceId} />;
    case 'meter':
      return <MeterDialog key={target.meterId ?? 'new'} meterId={target.meterId} />;
    case 'reading':
      return <ReadingDialog key={target.readingId ?? 'new'} readingId={target.readingId} meterId={target.meterId} />;
    case 'contract':
      return <ContractDialog key={target.contractId ?? 'new'} contractId={target.contractId} />;
    case 'delete':
      return <DeleteQuestion key={target.id} what={target.what} id={target.id} />;
  }
}

// ---- job ----

function JobDialog({ jobId, applianceId }: { jobId?: string; applianceId?: string }) {
  const editor = useQuery({ ...jobEditorQuery(jobId, applianceId), staleTime: 0 });
  return editor.data ? <JobFormDialog data={editor.data} /> : null;
}

function JobFormDialog({ data }: { data: HomeJobEditor }) {
  const notices = useNotices();
  const jobId = data.jobId ?? '';
  const form = useCoreForm<HomeJobForm, HomeCheckJobForm>(
    data.form,
    (typed) => call('home.checkJobForm', { form: typed }),
    async (typed) => {
      const saved = await call('home.saveJobForm', { form: typed, jobId });
      homeDialog.close();
      notices.success(saved.notice);
    },
    'Could not save.',
  );
  const f = form.form;
  return (
    <FormDialog editor={data} form={form} onClose={homeDialog.close} className="home-form">
      <FormProblem form={form} fields={['title', 'every', 'nextDue', 'area', 'supplierName', 'notes']} />
      <TextField
        label="What"
        placeholder="e.g. Boiler service"
        maxLength={100}
        autoFocus={!data.jobId}
        value={f.title}
        onChange={(value) => form.set('title', value)}
      />
      <TextField
        label="Where (optional)"
        placeholder="e.g. Attic"
        maxLength={60}
        value={f.area}
        onChange={(value) => form.set('area', value)}
      />
      <div className="home-form-pair">
        <TextField
          label="Repeat every"
          inputMode="numeric"
          value={f.every}
          hint={form.checked?.repeatHint}
          onChange={(value) => form.set('every', value.replace(/\D/g, ''))}
        />
        <ChoiceField label="Unit" choices={data.units} value={f.unit} onChange={(value) => form.set('unit', value)} />
      </div>
      <p className="muted home-form-line">{data.oneOffHint}</p>
      <Field label="Next date">
        {(props) => (
          <DateField id={props.id} value={f.nextDue} clearable={false} onChange={(date) => form.set('nextDue', date)} />
        )}
      </Field>
      {data.appliances.length > 0 && (
        <ChoiceField
          label="Appliance (optional)"
          choices={data.appliances}
          value={f.applianceId}
          onChange={(value) => form.set('applianceId', value)}
        />
      )}
      <TextField
        label="Supplier (optional)"
        placeholder="e.g. Installer Jansen"
        maxLength={100}
        value={f.supplierName}
        onChange={(value) => form.set('supplierName', value)}
      />
      <div className="home-form-pair">
        <TextField
          label="Phone"
          maxLength={40}
          value={f.supplierPhone}
          onChange={(value) => form.set('supplierPhone', value)}
        />
        <TextField
          label="Email"
          maxLength={120}
          value={f.supplierEmail}
          onChange={(value) => form.set('supplierEmail', value)}
        />
      </div>
      <TextField
        label="Notes (optional)"
        rows={3}
        maxLength={2000}
        value={f.notes}
        onChange={(value) => form.set('notes', value)}
      />
    </FormDialog>
  );
}

// ---- done ----

function DoneDialog({ jobId }: { jobId: string }) {
  const editor = useQuery({ ...doneEditorQuery(jobId), staleTime: 0 });
  return editor.data ? <DoneFormDialog data={editor.data} /> : null;
}

function DoneFormDialog({ data }: { data: HomeDoneEditor }) {
  const notices = useNotices();
  const form = useCoreForm<HomeDoneForm>(
    data.form,
    (typed) => call('home.checkDoneForm', { form: typed }),
    async (typed) => {
      const done = await call('home.saveDoneForm', { form: typed, jobId: data.jobId ?? '' });
      homeDialog.close();
      notices.undoable(done.notice, () => call('home.putBackJob', { job: done.before }));
    },
    'Could not save.',
  );
  const f = form.form;
  return (
    <FormDialog editor={data} form={form} onClose={homeDialog.close} busyLabel="Saving" className="home-form">
      <FormProblem form={form} fields={['date', 'cost', 'note']} />
      <Field label="Done on">
        {(props) => (
          <DateField id={props.id} value={f.date} clearable={false} onChange={(date) => form.set('date', date)} />
        )}
      </Field>
      <Field label="Cost (optional)">
        {(props) => <MoneyInput {...props} value={f.cost} onChange={(value) => form.set('cost', value)} />}
      </Field>
      <TextField
        label="Note (optional)"
        placeholder="e.g. Replaced the pressure valve"
        maxLength={500}
        value={f.note}
        onChange={(value) => form.set('note', value)}
      />
    </FormDialog>
  );
}

// ---- appliance ----

function ApplianceDialog({ applianceId }: { applianceId?: string }) {
  const editor = useQuery({ ...applianceEditorQuery(applianceId), staleTime: 0 });
  return editor.data ? <ApplianceFormDialog data={editor.data} /> : null;
}

function ApplianceFormDialog({ data }: { data: HomeApplianceEditor }) {
  const notices = useNotices();
  const form = useCoreForm<HomeApplianceForm>(
    data.form,
    (typed) => call('home.checkApplianceForm', { form: typed }),
    async (typed) => {
      const saved = await call('home.saveApplianceForm', { form: typed, applianceId: data.applianceId ?? '' });
      homeDialog.close();
      notices.success(saved.notice);
    },
    'Could not save.',
  );
  const f = form.form;
  const text = (key: 'name' | 'room' | 'brand' | 'model' | 'serial', label: string, max: number, hint?: string) => (
    <TextField
      label={label}
      placeholder={hint}
      maxLength={max}
      autoFocus={key === 'name' && !data.applianceId}
      value={f[key]}
      onChange={(value) => form.set(key, value)}
    />
  );
  return (
    <FormDialog editor={data} form={form} onClose={homeDialog.close} className="home-form">
      <FormProblem form={form} fields={['name', 'price', 'warrantyEnd', 'purchaseDate', 'notes']} />
      {text('name', 'Name', 100, 'e.g. Washing machine')}
      {text('room', 'Room (optional)', 60)}
      <div className="home-form-pair">
        {text('brand', 'Brand', 60)}
        {text('model', 'Model', 80)}
      </div>
      {text('serial', 'Serial no.', 80)}
      <div className="home-form-pair">
        <Field label="Bought on">
          {(props) => (
            <DateField id={props.id} value={f.purchaseDate} onChange={(date) => form.set('purchaseDate', date)} />
          )}
        </Field>
        <Field label="Price">
          {(props) => <MoneyInput {...props} value={f.price} onChange={(value) => form.set('price', value)} />}
        </Field>
      </div>
      <Field label="Warranty ends">
        {(props) => (
          <DateField id={props.id} value={f.warrantyEnd} onChange={(date) => form.set('warrantyEnd', date)} />
        )}
      </Field>
      <TextField
        label="Notes (optional)"
        rows={3}
        maxLength={2000}
        value={f.notes}
        onChange={(value) => form.set('notes', value)}
      />
    </FormDialog>
  );
}

// ---- meter and reading ----

function MeterDialog({ meterId }: { meterId?: string }) {
  const editor = useQuery({ ...meterEditorQuery(meterId), staleTime: 0 });
  return editor.data ? <MeterFormDialog data={editor.data} /> : null;
}

function MeterFormDialog({ data }: { data: HomeMeterEditor }) {
  const notices = useNotices();
  const form = useCoreForm<HomeMeterForm>(
    data.form,
    (typed) => call('home.checkMeterForm', { form: typed }),
    async (typed) => {
      const saved = await call('home.saveMeterForm', { form: typed, meterId: data.meterId ?? '' });
      homeDialog.close();
      notices.success(saved.notice);
    },
    'Could not save.',
  );
  const f = form.form;
  // A kind brings its unit (Other keeps the typed one) and names an unnamed meter.
  const setKind = (value: string) => {
    const kind = data.kinds.find((k) => k.value === value);
    form.update((current) => ({
      ...current,
      kind: value,
      unit: kind?.unit || current.unit,
      name: current.name.trim() === '' && kind ? kind.label : current.name,
    }));
  };
  return (
    <FormDialog editor={data} form={form} onClose={homeDialog.close} className="home-form">
      <FormProblem form={form} fields={['kind', 'unit', 'notes']} />
      <ChoiceField label="Type" choices={data.kinds} value={f.kind} onChange={setKind} />
      <TextField label="Unit" maxLength={12} value={f.unit} onChange={(value) => form.set('unit', value)} />
      <TextField
        label="Name"
        placeholder="e.g. Electricity (normal tariff)"
        maxLength={60}
        value={f.name}
        onChange={(value) => form.set('name', value)}
        error={form.error('name')}
      />
      <TextField
        label="Notes (optional)"
        rows={3}
        maxLength={1000}
        value={f.notes}
        onChange={(value) => form.set('notes', value)}
      />
    </FormDialog>
  );
}

function ReadingDialog({ readingId, meterId }: { readingId?: string; meterId?: string }) {
  const editor = useQuery({ ...readingEditorQuery(readingId, meterId), staleTime: 0 });
  return editor.data ? <ReadingFormDialog data={editor.data} /> : null;
}

function ReadingFormDialog({ data }: { data: HomeReadingEditor }) {
  const notices = useNotices();
  const form = useCoreForm<HomeReadingForm>(
    data.form,
    (typed) => call('home.checkReadingForm', { form: typed }),
    async (typed) => {
      const saved = await call('home.saveReadingForm', { form: typed, readingId: data.readingId ?? '' });
      homeDialog.close();
      notices.success(saved.notice);
    },
    'Could not save.',
  );
  const f = form.form;
  const unit = data.meters.find((m) => m.value === f.meterId)?.unit ?? '';
  return (
    <FormDialog editor={data} form={form} onClose={homeDialog.close} className="home-form">
      <FormProblem form={form} fields={['meterId', 'date', 'value', 'note']} />
      {data.meters.length > 1 && (
        <ChoiceField
          label="Meter"
          choices={data.meters}
          value={f.meterId}
          onChange={(value) => form.set('meterId', value)}
        />
      )}
      <Field label="Date">
        {(props) => (
          <DateField id={props.id} value={f.date} clearable={false} onChange={(date) => form.set('date', date)} />
        )}
      </Field>
      <TextField
        label={unit ? `Reading (${unit})` : 'Reading'}
        inputMode="decimal"
        autoFocus
        value={f.value}
        onChange={(value) => form.set('value', value)}
      />
      <TextField label="Note (optional)" maxLength={300} value={f.note} onChange={(value) => form.set('note', value)} />
    </FormDialog>
  );
}

// ---- contract ----

function ContractDialog({ contractId }: { contractId?: string }) {
  const editor = useQuery({ ...contractEditorQuery(contractId), staleTime: 0 });
  return editor.data ? <ContractFormDialog data={editor.data} /> : null;
}

function ContractFormDialog({ data }: { data: HomeContractEditor }) {
  const notices = useNotices();
  const form = useCoreForm<HomeContractForm>(
    data.form,
    (typed) => call('home.checkContractForm', { form: typed }),
    async (typed) => {
      const saved = await call('home.saveContractForm', { form: typed, contractId: data.contractId ?? '' });
      homeDialog.close();
      notices.success(saved.notice);
    },
    'Could not save.',
  );
  const f = form.form;
  const digits = (key: 'noticeDays' | 'remindDays') => (value: string) => form.set(key, value.replace(/\D/g, ''));
  return (
    <FormDialog editor={data} form={form} onClose={homeDialog.close} className="home-form">
      <FormProblem
        form={form}
        fields={['provider', 'monthly', 'noticeDays', 'remindDays', 'endDate', 'description', 'contact', 'notes']}
      />
      <TextField
        label="Provider"
        placeholder="e.g. Vattenfall"
        maxLength={80}
        autoFocus={!data.contractId}
        value={f.provider}
        onChange={(value) => form.set('provider', value)}
      />
      <ChoiceField label="Type" choices={data.kinds} value={f.kind} onChange={(value) => form.set('kind', value)} />
      <TextField
        label="What (optional)"
        placeholder="e.g. Fibre 500 Mbit"
        maxLength={120}
        value={f.description}
        onChange={(value) => form.set('description', value)}
      />
      <Field label="Cost per month">
        {(props) => <MoneyInput {...props} value={f.monthly} onChange={(value) => form.set('monthly', value)} />}
      </Field>
      <div className="home-form-pair">
        <Field label="Started">
          {(props) => <DateField id={props.id} value={f.startDate} onChange={(date) => form.set('startDate', date)} />}
        </Field>
        <Field label="Ends" hint={data.endHint}>
          {(props) => (
            <DateField
              id={props.id}
              value={f.endDate}
              placeholder="Runs on"
              onChange={(date) => form.set('endDate', date)}
            />
          )}
        </Field>
      </div>
      <div className="home-form-pair">
        <TextField
          label="Notice period (days)"
          inputMode="numeric"
          value={f.noticeDays}
          onChange={digits('noticeDays')}
        />
        <TextField
          label="Remind days before"
          inputMode="numeric"
          value={f.remindDays}
          onChange={digits('remindDays')}
        />
      </div>
      <TextField
        label="Contact (optional)"
        placeholder="Customer number, phone or website"
        maxLength={200}
        value={f.contact}
        onChange={(value) => form.set('contact', value)}
      />
      <TextField
        label="Notes (optional)"
        rows={3}
        maxLength={2000}
        value={f.notes}
        onChange={(value) => form.set('notes', value)}
      />
    </FormDialog>
  );
}

// ---- deletions ----

const HOME_DELETES = {
  job: {
    question: 'home.deleteJobConfirmation',
    remove: 'home.deleteJob',
    restore: 'home.restoreJob',
    restored: 'Job restored',
    failure: 'Could not delete the job.',
  },
  appliance: {
    question: 'home.deleteApplianceConfirmation',
    remove: 'home.deleteAppliance',
    restore: 'home.restoreAppliance',
    restored: 'Appliance restored',
    failure: 'Could not delete the appliance.',
  },
  meter: {
    question: 'home.deleteMeterConfirmation',
    remove: 'home.deleteMeter',
    restore: 'home.restoreMeter',
    restored: 'Meter restored',
    failure: 'Could not delete the meter.',
  },
  contract: {
    question: 'home.deleteContractConfirmation',
    remove: 'home.deleteContract',
    restore: 'home.restoreContract',
    restored: 'Contract restored',
    failure: 'Could not delete the contract.',
  },
} as const;

function DeleteQuestion({ what, id }: { what: HomeDeletable; id: string }) {
  const notices = useNotices();
  const navigate = useStableNavigate();
  const { pathname } = useLocation();
  const deleteWithUndo = useUndoableDelete();
  const how = HOME_DELETES[what];
  const question = useQuery({ ...bridgeQuery(how.question, { id }, HOME_TABLES), staleTime: 0, retry: false });
  useEffect(() => {
    if (!question.error) return;
    notices.failure(question.error, how.failure);
    homeDialog.close();
  }, [question.error, notices, how]);
  if (!question.data) return null;
  const remove = async () => {
    await deleteWithUndo(
      () => call(how.remove, { id }),
      (result) => call(how.restore, { removed: result.removed }),
      how.restored,
    );
    // Its page is gone with it.
    if (pathname === `/home/appliances/${id}`) navigate('/home/appliances');
  };
  return (
    <ConfirmDialog
      open
      title={question.data.title}
      text={question.data.text}
      confirmLabel={question.data.confirm}
      busyLabel="Deleting"
      failureText={how.failure}
      onConfirm={remove}
      onClose={homeDialog.close}
    />
  );
}
