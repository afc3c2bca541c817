// A module page's frame: the page's section named by its title, the header
// with the title, an optional subtitle and the page's main action, then the
// page's content.
//   <PageFrame className="habits-page" title={data.title} subtitle={data.subtitle}
//              action={{ label: data.newLabel, run: () => habitDialog.open() }}>
//     <HabitCards … />
//   </PageFrame>
import { useId, type ReactNode } from 'react';
import { Plus } from 'lucide-react';

interface PageFrameProps {
  /** The page's own class beside `page`. */
  className: string;
  title: ReactNode;
  subtitle?: string | null;
  /** The main action, a "+ label" button; `name` when the label alone is unclear. */
  action?: { label: string; name?: string; run: () => void };
  /** What comes before the header (a section switch). */
  above?: ReactNode;
  children: ReactNode;
}

export function PageFrame({ className, title, subtitle, action, above, children }: PageFrameProps) {
  const titleId = useId();
  return (
    <section className={`page ${className}`} aria-labelledby={titleId}>
      {above}
      <header className="page-frame-header">
        <div>
          <h1 id={titleId} className="page-title">
            {title}
          </h1>
          {subtitle && <p className="page-subtitle">{subtitle}</p>}
        </div>
        {action && (
          <button type="button" className="button button-primary" aria-label={action.name} onClick={action.run}>
            <Plus size={16} aria-hidden="true" /> {action.label}
          </button>
        )}
      </header>
      {children}
    </section>
  );
}
