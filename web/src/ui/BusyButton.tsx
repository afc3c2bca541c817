// A button that shows a spinner and its busy label while work runs, and is
// disabled meanwhile, so a slow action cannot be started twice:
//   <BusyButton type="submit" busy={saving} busyLabel="Saving…">Change password</BusyButton>
// While busy its accessible name is the busy label.
import type { ButtonHTMLAttributes, ReactNode } from 'react';
import { Spinner } from './Spinner';

interface BusyButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  busy: boolean;
  busyLabel: string;
  variant?: 'primary' | 'secondary' | 'danger' | 'plain';
  children: ReactNode;
}

export function BusyButton({
  busy,
  busyLabel,
  variant = 'primary',
  children,
  disabled,
  className,
  ...rest
}: BusyButtonProps) {
  return (
    <button
      {...rest}
      className={`button button-${variant}${className ? ` ${className}` : ''}`}
      disabled={busy || disabled}
      aria-busy={busy || undefined}
    >
      {busy ? (
        <>
          <Spinner />
          <span>{busyLabel}</span>
        </>
      ) : (
        children
      )}
    </button>
  );
}
