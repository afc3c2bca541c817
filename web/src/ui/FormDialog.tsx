// A dialog around a form: the fields, then Cancel and the submit button, which
// shows its busy label while the form saves (the dialog cannot be dismissed
// meanwhile). Its title, description and submit label come from the core's
// editor answer; field errors come from the form (see useCoreForm).
//   <FormDialog editor={data} form={form} onClose={onClose}>
//     <Field label="Name" error={form.error('name')}>…</Field>
//   </FormDialog>
import type { FormEvent, ReactNode } from 'react';
import { BusyButton } from './BusyButton';
import { Dialog } from './Dialog';

/** The lines of an editor answer a dialog shows around its form. */
export interface DialogText {
  title: string;
  description?: ReactNode;
  submitLabel: string;
}

interface FormDialogProps {
  editor: DialogText;
  busyLabel?: string;
  form: { busy: boolean; submit: (event: FormEvent) => Promise<unknown> };
  onClose: () => void;
  /** More buttons at the start of the footer (a "Delete"). */
  actions?: ReactNode;
  /** The submit button stays disabled (nothing to save into yet). */
  cannotSubmit?: boolean;
  className?: string;
  children: ReactNode;
}

export function FormDialog({
  editor,
  busyLabel = 'Saving',
  form,
  onClose,
  actions,
  cannotSubmit,
  className,
  children,
}: FormDialogProps) {
  return (
    <Dialog open title={editor.title} description={editor.description} onClose={onClose} dismissible={!form.busy}>
      <form className={className} onSubmit={(event) => void form.submit(event)} noValidate>
        {children}
        <div className="dialog-actions">
          {actions}
          <button type="button" className="button button-secondary" disabled={form.busy} onClick={onClose}>
            Cancel
          </button>
          <BusyButton type="submit" busy={form.busy} busyLabel={busyLabel} disabled={cannotSubmit}>
            {editor.submitLabel}
          </BusyButton>
        </div>
      </form>
    </Dialog>
  );
}
