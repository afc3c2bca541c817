// The frame of the three finance pages: loading, the load error with
// "Reload", then the narrow-screen section switch, the title and subtitle
// from the core and the page's main action, around the page's content.
import type { ReactNode } from 'react';
import type { UseQueryResult } from '@tanstack/react-query';
import { Plus } from 'lucide-react';
import { PageState } from '@web/ui/PageState';
import { FinanceSwitch } from './FinanceSwitch';

interface Answer {
  loadError?: { title: string; text: string };
  title?: string;
  subtitle?: string;
}

type Loaded<T> = Exclude<T, { loadError: unknown }>;

interface FinanceFrameProps<T extends Answer> {
  query: UseQueryResult<T>;
  loadingLabel: string;
  errorTitle: string;
  action: { label: string; run: () => void };
  /** Gets the answer past its load-error form. */
  children: (data: Loaded<T>) => ReactNode;
}

export function FinanceFrame<T extends Answer>({ query, loadingLabel, errorTitle, action, children }: FinanceFrameProps<T>) {
  const data = query.data;
  const reload = () => void query.refetch();
  if (query.isError) return <PageState kind="error" title={errorTitle} text={query.error.message} onRetry={reload} />;
  if (!data) return <PageState kind="loading" label={loadingLabel} />;
  if (data.loadError) return <PageState kind="error" title={data.loadError.title} text={data.loadError.text} onRetry={reload} />;
  return (
    <section className="page finance-page" aria-labelledby="finance-page-title">
      <FinanceSwitch />
      <header className="finance-header">
        <div>
          <h1 id="finance-page-title" className="page-title">
            {data.title}
          </h1>
          <p className="finance-subtitle">{data.subtitle}</p>
        </div>
        <button type="button" className="button button-primary" onClick={action.run}>
          <Plus size={16} aria-hidden="true" /> {action.label}
        </button>
      </header>
      {children(data as Loaded<T>)}
    </section>
  );
}
