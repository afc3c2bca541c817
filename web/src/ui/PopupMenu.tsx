// The one menu behind a button. Opening it focuses the first item; the arrow
// keys, Home and End move between items; Escape closes it and gives focus
// back to the button; Tab or a click elsewhere closes it too. Choosing an
// item closes the menu before the item runs (it may open a dialog).
//   <PopupMenu label="List actions" icon={<MoreHorizontal size={18} aria-hidden="true" />}
//              items={[{ label: 'Edit list', run: edit }, { label: 'Delete list', danger: true, run: remove }]} />
import { useEffect, useId, useRef, useState, type KeyboardEvent, type ReactNode } from 'react';

export interface MenuItem {
  label: string;
  danger?: boolean;
  /** Shown but not choosable (an action with nothing to do now). */
  disabled?: boolean;
  run: () => void;
}

interface PopupMenuProps {
  /** The button's accessible name and tooltip; also names the menu. */
  label: string;
  icon: ReactNode;
  items: MenuItem[];
}

export function PopupMenu({ label, icon, items }: PopupMenuProps) {
  const [open, setOpen] = useState(false);
  const id = useId();
  const root = useRef<HTMLSpanElement>(null);
  const button = useRef<HTMLButtonElement>(null);

  useEffect(() => {
    if (!open) return undefined;
    root.current?.querySelector<HTMLButtonElement>('[role="menuitem"]:not(:disabled)')?.focus();
    const outside = (event: PointerEvent) => {
      if (!root.current?.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener('pointerdown', outside);
    return () => document.removeEventListener('pointerdown', outside);
  }, [open]);

  const onKeyDown = (event: KeyboardEvent) => {
    if (!open) return;
    const entries = Array.from(
      root.current?.querySelectorAll<HTMLButtonElement>('[role="menuitem"]:not(:disabled)') ?? [],
    );
    const at = entries.indexOf(document.activeElement as HTMLButtonElement);
    const focus = (index: number) => entries[(index + entries.length) % entries.length]?.focus();
    switch (event.key) {
      case 'Escape':
        // Only the menu closes, not a dialog around it.
        event.preventDefault();
        event.stopPropagation();
        setOpen(false);
        button.current?.focus();
        return;
      case 'Tab':
        setOpen(false);
        return;
      case 'ArrowDown':
        event.preventDefault();
        return focus(at + 1);
      case 'ArrowUp':
        event.preventDefault();
        return focus(at < 0 ? -1 : at - 1);
      case 'Home':
        event.preventDefault();
        return focus(0);
      case 'End':
        event.preventDefault();
        return focus(-1);
    }
  };

  return (
    <span ref={root} className="popup-menu" onKeyDown={onKeyDown}>
      <button
        ref={button}
        type="button"
        className="icon-button"
        aria-label={label}
        title={label}
        aria-haspopup="menu"
        aria-expanded={open}
        aria-controls={open ? id : undefined}
        onClick={() => setOpen((o) => !o)}
      >
        {icon}
      </button>
      {open && (
        <ul id={id} role="menu" aria-label={label} className="popup-menu-list">
          {items.map((item) => (
            <li key={item.label} role="none">
              <button
                type="button"
                role="menuitem"
                className={item.danger ? 'danger' : undefined}
                disabled={item.disabled}
                onClick={() => {
                  // A dialog the item opens gives focus back to the button.
                  button.current?.focus();
                  setOpen(false);
                  item.run();
                }}
              >
                {item.label}
              </button>
            </li>
          ))}
        </ul>
      )}
    </span>
  );
}
