// The frame of every business page: its title and subtitle, an optional
// main action, and the section bar above the page's content.
import type { ReactNode } from 'react';
import { Plus } from 'lucide-react';
import { SectionBar } from './SectionBar';

interface BusinessFrameProps {
  title: ReactNode;
  subtitle?: string;
  action?: { label: string; name?: string; run: () => void };
  children: ReactNode;
}

export function BusinessFrame({ title, subtitle, action, children }: BusinessFrameProps) {
  return (
    <section className="page business-page" aria-labelledby="business-page-title">
      <header className="business-header">
        <div>
          <h1 id="business-page-title" className="page-title">
            {title}
          </h1>
          {subtitle && <p className="business-subtitle muted">{subtitle}</p>}
        </div>
        {action && (
          <button type="button" className="button button-primary" aria-label={action.name} onClick={action.run}>
            <Plus size={16} aria-hidden="true" /> {action.label}
          </button>
        )}
      </header>
      <SectionBar />
      {children}
    </section>
  );
}
