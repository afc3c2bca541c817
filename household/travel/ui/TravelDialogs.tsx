// The travel dialogs, shown while one is open (see travelDialog): the trip,
// a booking with its tickets, and a packing template. The core checks each
// form as typed; a refusal is one sentence at the top of the dialog and
// what was typed stays.
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import type {
  BookingForm,
  PackingTemplateForm,
  TravelBookingEditor,
  TravelFormCheck,
  TravelTemplateEditor,
  TravelTripEditor,
  TripForm,
} from '@web/generated/views';
import { AttachmentList } from '@web/ui/AttachmentList';
import { ChoiceField } from '@web/ui/ChoiceField';
import { DateField } from '@web/ui/DateField';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { MoneyInput } from '@web/ui/MoneyInput';
import { useNotices } from '@web/ui/Notices';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { useStableNavigate } from '@web/ui/useStableNavigate';
import { FormProblem } from '@web/ui/FormProblem';
import { travelDialog } from './travelDialog';
import { bookingEditorQuery, templateEditorQuery, tripEditorQuery } from './travelApi';

const PROBLEM = ['problem'] as const;

export function TravelDialogHost() {
  const target = travelDialog.use();
  if (!target) return null;
  if (target.kind === 'trip') return <TripDialog key={target.tripId ?? 'new'} tripId={target.tripId} />;
  if (target.kind === 'booking')
    return <BookingDialog key={target.bookingId ?? 'new'} tripId={target.tripId} bookingId={target.bookingId} />;
  return <TemplateDialog key={target.templateId ?? 'new'} templateId={target.templateId} />;
}

function TripDialog({ tripId }: { tripId?: string }) {
  const editor = useQuery({ ...tripEditorQuery(tripId), staleTime: 0 });
  return editor.data ? <TripFormDialog data={editor.data} /> : null;
}

function TripFormDialog({ data }: { data: TravelTripEditor }) {
  const notices = useNotices();
  const navigate = useStableNavigate();
  const tripId = data.tripId ?? '';
  const form = useCoreForm<TripForm, TravelFormCheck, 'problem'>(
    data.form,
    (typed) => call('travel.checkTripForm', { form: typed, tripId }),
    async (typed) => {
      const saved = await call('travel.saveTripForm', { form: typed, tripId });
      notices.success(saved.notice);
      travelDialog.close();
      if (saved.to) navigate(saved.to);
    },
    'Could not save the trip.',
    PROBLEM,
  );
  const f = form.form;
  // Moving "From" past "Until" moves "Until" along; the core works out the day.
  const moveStart = async (startDate: string) => {
    const previousStart = f.startDate;
    form.set('startDate', startDate);
    const { endDate } = await call('travel.followDates', { previousStart, startDate, endDate: f.endDate });
    if (endDate !== f.endDate) form.set('endDate', endDate);
  };
  return (
    <FormDialog editor={data} form={form} onClose={travelDialog.close} className="travel-form">
      <FormProblem form={form} fields={PROBLEM} />
      <TextField
        label="Name"
        placeholder="e.g. Lisbon"
        autoFocus={!data.tripId}
        maxLength={100}
        value={f.name}
        onChange={(value) => form.set('name', value)}
      />
      <TextField
        label="Destination (optional)"
        placeholder="City, country"
        maxLength={120}
        value={f.destination}
        onChange={(value) => form.set('destination', value)}
      />
      <div className="travel-form-pair">
        <Field label="From">
          {(props) => <DateField id={props.id} value={f.startDate} clearable={false} onChange={moveStart} />}
        </Field>
        <Field label="Until">
          {(props) => (
            <DateField
              id={props.id}
              value={f.endDate}
              clearable={false}
              onChange={(date) => form.set('endDate', date)}
            />
          )}
        </Field>
      </div>
      <ChoiceField label="Status" choices={data.statuses} value={f.status} onChange={(v) => form.set('status', v)} />
      <Field label="Budget (optional)">
        {(props) => (
          <MoneyInput
            {...props}
            placeholder={data.budgetPlaceholder}
            value={f.budget}
            onChange={(value) => form.set('budget', value)}
          />
        )}
      </Field>
      <ChoiceField
        label="Finance category"
        choices={data.categories}
        value={f.categoryId}
        hint={data.spendingHint}
        onChange={(value) => form.set('categoryId', value)}
      />
      <TextField
        label="Notes (optional)"
        rows={3}
        maxLength={4000}
        value={f.notes}
        onChange={(value) => form.set('notes', value)}
      />
    </FormDialog>
  );
}

function BookingDialog({ tripId, bookingId }: { tripId: string; bookingId?: string }) {
  const editor = useQuery({ ...bookingEditorQuery(tripId, bookingId), staleTime: 0 });
  return editor.data ? <BookingFormDialog data={editor.data} /> : null;
}

function BookingFormDialog({ data }: { data: TravelBookingEditor }) {
  const notices = useNotices();
  const params = { tripId: data.tripId, bookingId: data.bookingId ?? '' };
  const form = useCoreForm<BookingForm, TravelFormCheck, 'problem'>(
    data.form,
    (typed) => call('travel.checkBookingForm', { form: typed, ...params }),
    async (typed) => {
      const saved = await call('travel.saveBookingForm', { form: typed, ...params });
      notices.success(saved.notice);
      travelDialog.close();
    },
    'Could not save the booking.',
    PROBLEM,
  );
  const f = form.form;
  const kind = data.kinds.find((k) => k.value === f.kind) ?? data.kinds[0];
  return (
    <FormDialog editor={data} form={form} onClose={travelDialog.close} className="travel-form">
      <FormProblem form={form} fields={PROBLEM} />
      <ChoiceField label="Type" choices={data.kinds} value={f.kind} onChange={(v) => form.set('kind', v)} />
      <TextField
        label="Name"
        placeholder={kind?.namePlaceholder || undefined}
        autoFocus={!data.bookingId}
        maxLength={120}
        value={f.title}
        onChange={(value) => form.set('title', value)}
      />
      <div className="travel-form-pair">
        <Field label="Date">
          {(props) => (
            <DateField id={props.id} value={f.date} clearable={false} onChange={(date) => form.set('date', date)} />
          )}
        </Field>
        <TextField label="Time" placeholder="07:15" value={f.time} onChange={(value) => form.set('time', value)} />
      </div>
      <div className="travel-form-pair">
        <Field label={kind?.endLabel ?? 'Ends / arrives'}>
          {(props) => (
            <DateField
              id={props.id}
              value={f.endDate}
              placeholder="Same day"
              onChange={(date) => form.set('endDate', date)}
            />
          )}
        </Field>
        <TextField
          label="End time"
          placeholder="09:05"
          value={f.endTime}
          onChange={(value) => form.set('endTime', value)}
        />
      </div>
      <TextField
        label="Where"
        placeholder="Address, terminal or meeting point"
        maxLength={200}
        value={f.location}
        onChange={(value) => form.set('location', value)}
      />
      <div className="travel-form-pair">
        <Field label="Cost">
          {(props) => (
            <MoneyInput
              {...props}
              placeholder={data.costPlaceholder}
              value={f.cost}
              onChange={(value) => form.set('cost', value)}
            />
          )}
        </Field>
        <TextField
          label="Confirmation number"
          maxLength={80}
          value={f.confirmation}
          onChange={(value) => form.set('confirmation', value)}
        />
      </div>
      <TextField
        label="Notes (optional)"
        rows={3}
        maxLength={2000}
        value={f.notes}
        onChange={(value) => form.set('notes', value)}
      />
      <section className="travel-files" aria-label={data.filesLabel}>
        <h3>{data.filesLabel}</h3>
        {data.bookingId ? (
          <AttachmentList table="tripBookings" id={data.bookingId} addLabel={data.filesAddLabel} />
        ) : (
          <p className="muted">{data.filesLater}</p>
        )}
      </section>
    </FormDialog>
  );
}

function TemplateDialog({ templateId }: { templateId?: string }) {
  const editor = useQuery({ ...templateEditorQuery(templateId), staleTime: 0 });
  return editor.data ? <TemplateFormDialog data={editor.data} /> : null;
}

function TemplateFormDialog({ data }: { data: TravelTemplateEditor }) {
  const notices = useNotices();
  const templateId = data.templateId ?? '';
  const form = useCoreForm<PackingTemplateForm, TravelFormCheck, 'problem'>(
    data.form,
    (typed) => call('travel.checkTemplateForm', { form: typed, templateId }),
    async (typed) => {
      const saved = await call('travel.saveTemplateForm', { form: typed, templateId });
      notices.success(saved.notice);
      travelDialog.close();
    },
    'Could not save the template.',
    PROBLEM,
  );
  const f = form.form;
  return (
    <FormDialog editor={data} form={form} onClose={travelDialog.close} className="travel-form">
      <FormProblem form={form} fields={PROBLEM} />
      <TextField
        label="Name"
        placeholder="e.g. City weekend"
        autoFocus={!data.templateId}
        maxLength={60}
        value={f.name}
        onChange={(value) => form.set('name', value)}
      />
      <TextField
        label="Items"
        rows={10}
        placeholder={data.itemsPlaceholder}
        hint={data.itemsNote ?? undefined}
        value={f.items}
        onChange={(value) => form.set('items', value)}
      />
    </FormDialog>
  );
}
