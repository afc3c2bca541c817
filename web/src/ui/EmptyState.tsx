// What a list or card shows when it has nothing: an optional icon, a title, a
// short text and an optional action (a button or a link).
//   <EmptyState title="Groceries is empty" text="Add a task below." action={{ label: 'Add a task', onClick: add }} />
import type { ReactNode } from 'react';
import { Link } from 'react-router';

export type EmptyAction = { label: string; onClick: () => void } | { label: string; to: string };

interface EmptyStateProps {
  title?: string;
  text: ReactNode;
  icon?: ReactNode;
  action?: EmptyAction | null;
  /** A card frame around it (the dashboard). */
  card?: boolean;
  primary?: boolean;
}

export function EmptyState({ title, text, icon, action, card, primary }: EmptyStateProps) {
  const buttonClass = `button ${primary ? 'button-primary' : 'button-secondary'}`;
  return (
    <div className={card ? 'card empty-state' : 'empty-state'}>
      {icon}
      {title && <h2 className="empty-state-title">{title}</h2>}
      <p className="muted">{text}</p>
      {action &&
        ('to' in action ? (
          <Link className={buttonClass} to={action.to}>
            {action.label}
          </Link>
        ) : (
          <button type="button" className={buttonClass} onClick={action.onClick}>
            {action.label}
          </button>
        ))}
    </div>
  );
}
