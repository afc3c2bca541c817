// A modal dialog with real dialog semantics: role "dialog", aria-modal, named
// by its title and described by its description, focus kept inside (Tab and
// Shift+Tab wrap, focus that lands outside comes back), Escape or a click
// outside closes it unless `dismissible` is false, and focus returns to where
// it was. When it becomes dismissible again (the work ran and the dialog is
// still open: a refusal), focus goes to the first field in error, else back
// inside. Below 768 px it is a full-width sheet at the bottom of the window.
//   <Dialog open={open} title="Change password" description="…" onClose={() => setOpen(false)}>
//     <form>…</form>
//   </Dialog>
// Put `data-autofocus` on the element that should take focus first.
import { useEffect, useId, useRef, type ReactNode } from 'react';
import { createPortal } from 'react-dom';

interface DialogProps {
  open: boolean;
  title: string;
  description?: ReactNode;
  onClose: () => void;
  /** False while work runs: Escape and clicks outside do nothing. */
  dismissible?: boolean;
  children: ReactNode;
  role?: 'dialog' | 'alertdialog';
}

const FOCUSABLE =
  'a[href], button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';

// Open dialogs, the latest last: only the top one answers keys and keeps focus.
const openPanels: HTMLElement[] = [];

function focusables(panel: HTMLElement): HTMLElement[] {
  return Array.from(panel.querySelectorAll<HTMLElement>(FOCUSABLE)).filter(
    (el) => el.offsetParent !== null || el === document.activeElement,
  );
}

/** Focus into the panel: its first field in error, or `fallback` when none is. */
function focusInside(panel: HTMLElement, fallback: 'first' | 'panel') {
  const invalid = panel.querySelector<HTMLElement>('[aria-invalid="true"]');
  if (invalid) return invalid.focus();
  const first =
    fallback === 'first' ? (panel.querySelector<HTMLElement>('[data-autofocus]') ?? focusables(panel)[0]) : undefined;
  (first ?? panel).focus();
}

// Notices stay reachable while a dialog is open (their Undo and close buttons).
const outsideAllowed = (target: Node) => target instanceof Element && target.closest('.notice-stack') !== null;

export function Dialog({
  open,
  title,
  description,
  onClose,
  dismissible = true,
  children,
  role = 'dialog',
}: DialogProps) {
  const titleId = useId();
  const descriptionId = useId();
  const panel = useRef<HTMLDivElement>(null);
  // The latest props for the document's listeners, which live as long as the dialog is open.
  const latest = useRef({ onClose, dismissible });
  useEffect(() => {
    latest.current = { onClose, dismissible };
  });

  useEffect(() => {
    if (!open || !panel.current) return;
    const node = panel.current;
    const returnTo = document.activeElement as HTMLElement | null;
    openPanels.push(node);
    const isTop = () => openPanels[openPanels.length - 1] === node;
    const first = node.querySelector<HTMLElement>('[data-autofocus]') ?? node.querySelector<HTMLElement>(FOCUSABLE);
    (first ?? node).focus();

    // On the document, so keys still reach the dialog when focus was lost to
    // the page (a button that was disabled while it had focus).
    const onKeyDown = (event: KeyboardEvent) => {
      if (!isTop() || event.defaultPrevented) return;
      if (event.key === 'Escape') {
        event.preventDefault();
        if (latest.current.dismissible) latest.current.onClose();
        return;
      }
      if (event.key !== 'Tab') return;
      const items = focusables(node);
      const active = document.activeElement;
      if (items.length === 0) {
        event.preventDefault();
        node.focus();
        return;
      }
      const firstItem = items[0];
      const lastItem = items[items.length - 1];
      const inside = active !== null && node.contains(active);
      if (!inside) {
        event.preventDefault();
        (event.shiftKey ? lastItem : firstItem).focus();
      } else if (event.shiftKey && (active === firstItem || active === node)) {
        event.preventDefault();
        lastItem.focus();
      } else if (!event.shiftKey && active === lastItem) {
        event.preventDefault();
        firstItem.focus();
      }
    };
    const onFocusIn = (event: FocusEvent) => {
      const target = event.target as Node;
      if (isTop() && !node.contains(target) && !outsideAllowed(target)) focusInside(node, 'first');
    };
    document.addEventListener('keydown', onKeyDown);
    document.addEventListener('focusin', onFocusIn);
    return () => {
      document.removeEventListener('keydown', onKeyDown);
      document.removeEventListener('focusin', onFocusIn);
      openPanels.splice(openPanels.indexOf(node), 1);
      const under = openPanels[openPanels.length - 1];
      if (returnTo && document.contains(returnTo)) returnTo.focus();
      else if (under) focusInside(under, 'panel');
    };
  }, [open]);

  // Work ran and the dialog stayed open: it was refused. The busy button was
  // disabled under the focus, so put focus where the refusal is.
  const wasDismissible = useRef(dismissible);
  useEffect(() => {
    const node = panel.current;
    if (open && node && dismissible && !wasDismissible.current) {
      const active = document.activeElement;
      if (node.querySelector('[aria-invalid="true"]') || !active || !node.contains(active)) focusInside(node, 'panel');
    }
    wasDismissible.current = dismissible;
  }, [open, dismissible]);

  if (!open) return null;

  return createPortal(
    <div
      className="dialog-backdrop"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget && dismissible) onClose();
      }}
      // React carries a portal's events up its own tree: a dialog's form
      // must never also submit a form its opener sits in (a draft editor).
      onSubmit={(event) => event.stopPropagation()}
    >
      <div
        ref={panel}
        className="dialog"
        role={role}
        aria-modal="true"
        aria-labelledby={titleId}
        aria-describedby={description ? descriptionId : undefined}
        tabIndex={-1}
      >
        <h2 id={titleId} className="dialog-title">
          {title}
        </h2>
        {description && (
          <p id={descriptionId} className="dialog-description">
            {description}
          </p>
        )}
        {children}
      </div>
    </div>,
    document.body,
  );
}
