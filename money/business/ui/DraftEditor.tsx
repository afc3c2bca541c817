// The draft editor: client copies, dates, lines as typed (the core reads
// them and refuses the first bad one as "Line {n}: …"), the note, and
// "Mark as sent", "Save draft" and "Delete draft".
import { useState } from 'react';
import { Link, useNavigate } from 'react-router';
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import type { InvoiceDraftForm, InvoiceLineForm, InvoicePageData } from '@web/generated/views';
import { BusyButton } from '@web/ui/BusyButton';
import { ChoiceField } from '@web/ui/ChoiceField';
import { ConfirmDialog } from '@web/ui/ConfirmDialog';
import { DateField } from '@web/ui/DateField';
import { Field } from '@web/ui/Field';
import { TextField } from '@web/ui/TextField';
import { useNotices } from '@web/ui/Notices';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import { bridgeQuery } from '@web/queries';
import { useCoreForm } from '@web/ui/useCoreForm';
import { TotalsBox } from './TotalsBox';
import { downloadInvoicePdf } from './invoicePdf';

type Editor = NonNullable<InvoicePageData['editor']>;

interface DraftEditorProps {
  invoice: InvoicePageData;
  editor: Editor;
  /** Asks to issue once the draft was saved (the page keeps the question across the refetch). */
  onIssue: () => void;
}

export function DraftEditor({ invoice, editor, onIssue }: DraftEditorProps) {
  const [confirmingDelete, setConfirmingDelete] = useState(false);
  const notices = useNotices();
  const navigate = useNavigate();
  const deleteWithUndo = useUndoableDelete();
  const draft = useCoreForm<InvoiceDraftForm>(
    editor.form,
    null,
    (form) => call('business.saveDraft', { id: invoice.id, form }),
    'Could not save the draft.',
  );
  const { form, set, busy } = draft;
  const live = useQuery(bridgeQuery('business.draftTotals', { lines: form.lines }));
  const setLine = (index: number, change: Partial<InvoiceLineForm>) =>
    set(
      'lines',
      form.lines.map((line, i) => (i === index ? { ...line, ...change } : line)),
    );

  const chooseClient = async (clientId: string) => {
    try {
      await call('business.chooseDraftClient', { id: invoice.id, clientId });
    } catch (error) {
      notices.failure(error, 'Could not save the draft.');
    }
  };
  const remove = async () => {
    await deleteWithUndo(
      () => call('business.deleteDraft', { id: invoice.id }),
      (removed) => call('business.restoreDraft', { undo: removed.undo }),
      'Draft restored',
    );
    void navigate('/business/invoices');
  };
  // The due date follows a new invoice date (the core adds the payment term).
  const changeIssueDate = async (issueDate: string) => {
    set('issueDate', issueDate);
    try {
      const { dueDate } = await call('business.draftDueDate', { id: invoice.id, issueDate });
      draft.update((current) => (current.issueDate === issueDate ? { ...current, dueDate } : current));
    } catch (error) {
      notices.failure(error, 'Could not work out the due date.');
    }
  };
  const reverse = form.lines.some((line) => line.rate === 'reverse');

  return (
    <form
      className="business-draft"
      onSubmit={(event) => void draft.submit(event).then((saved) => saved && notices.success('Draft saved'))}
    >
      {editor.korNote && <p className="muted">{editor.korNote}</p>}
      {editor.needsProfile && (
        <p className="muted">
          Fill in your <Link to="/business/profile">business profile</Link> first, so your name, KvK and BTW number are
          on the invoice.
        </p>
      )}
      <fieldset className="card">
        <legend>Client and dates</legend>
        <ChoiceField
          label="Client"
          choices={editor.clients}
          value={form.clientId}
          onChange={(v) => void chooseClient(v)}
        />
        <TextField
          label="Name on invoice"
          value={form.clientName}
          onChange={(v) => set('clientName', v)}
          error={draft.error('clientName')}
        />
        <TextField
          label="Address"
          rows={3}
          value={form.clientAddress}
          onChange={(v) => set('clientAddress', v)}
          error={draft.error('clientAddress')}
        />
        <TextField
          label="Client BTW number"
          value={form.clientBtwNumber}
          onChange={(v) => set('clientBtwNumber', v)}
          hint={reverse && !form.clientBtwNumber.trim() ? 'BTW verlegd needs the client’s BTW number.' : undefined}
          error={draft.error('clientBtwNumber')}
        />
        <TextField
          label="Reference (optional)"
          placeholder="PO number, project…"
          value={form.reference}
          onChange={(v) => set('reference', v)}
          error={draft.error('reference')}
        />
        <Field label="Invoice date" error={draft.error('issueDate')}>
          {(props) => <DateField id={props.id} value={form.issueDate} onChange={changeIssueDate} clearable={false} />}
        </Field>
        <Field label="Due date" hint={editor.termHint} error={draft.error('dueDate')}>
          {(props) => (
            <DateField id={props.id} value={form.dueDate} onChange={(v) => set('dueDate', v)} clearable={false} />
          )}
        </Field>
      </fieldset>
      <fieldset className="card">
        <legend>Lines</legend>
        {form.lines.map((line, index) => (
          <div key={line.id || index} className="business-line" role="group" aria-label={`Line ${index + 1}`}>
            <TextField
              label="Description"
              maxLength={editor.descriptionLimit}
              value={line.description}
              onChange={(v) => setLine(index, { description: v })}
            />
            <TextField
              label="Qty / hours"
              inputMode="decimal"
              value={line.quantity}
              onChange={(v) => setLine(index, { quantity: v })}
            />
            <TextField
              label="Price excl."
              inputMode="decimal"
              value={line.price}
              onChange={(v) => setLine(index, { price: v })}
            />
            <ChoiceField
              label="BTW"
              choices={editor.rates}
              value={line.rate}
              onChange={(v) => setLine(index, { rate: v })}
            />
            <span className="business-line-amount">{live.data?.amounts[index] ?? ''}</span>
            {line.timeEntryIds.length > 0 && (
              <span className="muted">Bills {line.timeEntryIds.length} time entries</span>
            )}
            <button
              type="button"
              className="button button-secondary"
              onClick={() =>
                set(
                  'lines',
                  form.lines.filter((_, i) => i !== index),
                )
              }
            >
              Remove line {index + 1}
            </button>
          </div>
        ))}
        {draft.error('lines') && (
          <p className="field-error" role="alert">
            {draft.error('lines')}
          </p>
        )}
        <button
          type="button"
          className="button button-secondary"
          onClick={() => set('lines', [...form.lines, { ...editor.newLine, id: '' }])}
        >
          Add line
        </button>
        {live.data && <TotalsBox totals={live.data.totals} />}
      </fieldset>
      <TextField
        label="Note on the invoice (optional)"
        rows={3}
        value={form.notes}
        onChange={(v) => set('notes', v)}
        error={draft.error('notes')}
      />
      <div className="business-actions">
        <BusyButton
          type="button"
          busy={busy}
          busyLabel="Saving"
          onClick={() => void draft.submit().then((saved) => saved && onIssue())}
        >
          {invoice.issueLabel}
        </BusyButton>
        <button type="submit" className="button button-secondary" disabled={busy}>
          Save draft
        </button>
        <button
          type="button"
          className="button button-secondary"
          disabled={busy}
          onClick={() =>
            void draft.submit().then(async (saved) => {
              if (saved) await downloadInvoicePdf(invoice.id, notices);
            })
          }
        >
          Preview PDF
        </button>
        <button
          type="button"
          className="button button-danger"
          disabled={busy}
          onClick={() => setConfirmingDelete(true)}
        >
          Delete draft
        </button>
      </div>
      <ConfirmDialog
        open={confirmingDelete}
        title="Delete this draft?"
        text="Hours on it become unbilled again."
        onConfirm={remove}
        onClose={() => setConfirmingDelete(false)}
        failureText="Could not delete the draft."
      />
    </form>
  );
}
