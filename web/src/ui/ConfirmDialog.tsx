// Asks before a destructive action: a title, a text, "Cancel" and a confirm
// button ("Delete" unless named otherwise). While the action runs both
// buttons are disabled and the dialog cannot be dismissed; it closes when the
// action finishes, unless the action returns false (it declined, e.g. a
// confirmation word did not match). A failure shows an error notice with the
// failure's message or `failureText`; with `keepOpenOnFailure` the dialog
// stays open after it, for a step the user may put right and try again.
//   <ConfirmDialog open={open} title="Delete task?" text="…" onConfirm={() => call('tasks.remove', { id })}
//                  onClose={() => setOpen(false)} failureText="Could not delete the task." />
import { useState, type ReactNode } from 'react';
import { Dialog } from './Dialog';
import { BusyButton } from './BusyButton';
import { useNotices } from './Notices';

interface ConfirmDialogProps {
  open: boolean;
  title: string;
  text: ReactNode;
  confirmLabel?: string;
  busyLabel?: string;
  /** Return false to keep the dialog open (the action declined). */
  onConfirm: () => Promise<unknown> | unknown;
  onClose: () => void;
  failureText?: string;
  /** False for a confirmation that loses nothing (drawn as a plain primary button). */
  destructive?: boolean;
  /** A failure leaves the dialog open (it still shows as an error notice). */
  keepOpenOnFailure?: boolean;
  children?: ReactNode;
}

export function ConfirmDialog({
  open,
  title,
  text,
  confirmLabel = 'Delete',
  busyLabel,
  onConfirm,
  onClose,
  failureText = 'Something went wrong.',
  destructive = true,
  keepOpenOnFailure = false,
  children,
}: ConfirmDialogProps) {
  const [busy, setBusy] = useState(false);
  const notices = useNotices();

  const confirm = async () => {
    setBusy(true);
    let close: boolean;
    try {
      close = (await onConfirm()) !== false;
    } catch (error) {
      notices.failure(error, failureText);
      close = !keepOpenOnFailure;
    } finally {
      setBusy(false);
    }
    if (close) onClose();
  };

  return (
    <Dialog open={open} title={title} description={text} onClose={onClose} dismissible={!busy}>
      <form
        onSubmit={(event) => {
          event.preventDefault();
          if (!busy) void confirm();
        }}
      >
        {children}
        <div className="dialog-actions">
          <button type="button" className="button button-secondary" onClick={onClose} disabled={busy}>
            Cancel
          </button>
          <BusyButton
            type="submit"
            variant={destructive ? 'danger' : 'primary'}
            busy={busy}
            busyLabel={busyLabel ?? confirmLabel}
          >
            {confirmLabel}
          </BusyButton>
        </div>
      </form>
    </Dialog>
  );
}
