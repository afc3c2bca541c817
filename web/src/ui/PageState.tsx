// A page that has nothing to show yet or at all: loading, failed to load
// (with "Reload"), or not found (with a way on).
//   if (query.isPending) return <PageState kind="loading" label="Loading tasks" />;
//   if (query.isError) return <PageState kind="error" title="Couldn't load your tasks" text={query.error.message}
//                                        onRetry={() => void query.refetch()} />;
//   <PageState kind="notFound" title="List not found" text="It may have been deleted." action={{ label: 'Go to Today', to: '/tasks/today' }} />
// A page drawn from one query gets the first two from LoadedPage:
//   <LoadedPage query={page} loading="Loading habits" errorTitle="Couldn't load your habits">
//     {(data) => <PageFrame …>…</PageFrame>}
//   </LoadedPage>
import { useId, type ReactNode } from 'react';
import { Link } from 'react-router';
import type { UseQueryResult } from '@tanstack/react-query';
import { BusyIndicator } from './Spinner';

type PageStateProps =
  | { kind: 'loading'; label: string }
  | { kind: 'error'; title: string; text?: string; onRetry: () => void }
  | { kind: 'notFound'; title: string; text: string; action: { label: string; to: string }; icon?: ReactNode };

export function PageState(props: PageStateProps) {
  const titleId = useId();
  if (props.kind === 'loading')
    return (
      <section className="page page-state" aria-label={props.label}>
        <BusyIndicator label={props.label} />
      </section>
    );
  const failed = props.kind === 'error';
  return (
    <section className="page empty-page" aria-labelledby={titleId} role={failed ? 'alert' : undefined}>
      {!failed && props.icon}
      <h1 id={titleId} className="page-title">
        {props.title}
      </h1>
      <p className="muted">{failed ? props.text || 'Something went wrong.' : props.text}</p>
      {failed ? (
        <button type="button" className="button button-primary" onClick={props.onRetry}>
          Reload
        </button>
      ) : (
        <Link className="button button-primary" to={props.action.to}>
          {props.action.label}
        </Link>
      )}
    </section>
  );
}

interface LoadedPageProps<T> {
  query: UseQueryResult<T>;
  /** The busy label: "Loading habits". */
  loading: string;
  /** The failure's title: "Couldn't load your habits". */
  errorTitle: string;
  children: (data: T) => ReactNode;
}

/** Loading until the query's first answer, the failure with "Reload" (which
 *  asks again, busy meanwhile), then the page drawn from the answer. */
export function LoadedPage<T>({ query, loading, errorTitle, children }: LoadedPageProps<T>) {
  if (query.isError && !query.isFetching)
    return (
      <PageState kind="error" title={errorTitle} text={query.error.message} onRetry={() => void query.refetch()} />
    );
  if (query.data === undefined) return <PageState kind="loading" label={loading} />;
  return children(query.data);
}

/** A record page whose record is gone: the core's title and text, and the way back. */
export function NotFoundState({
  notFound,
  to,
  label,
}: {
  notFound: { title: string; text: string };
  to: string;
  label: string;
}) {
  return <PageState kind="notFound" title={notFound.title} text={notFound.text} action={{ label, to }} />;
}
