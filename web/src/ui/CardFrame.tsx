// The frame of a dashboard card: the section's icon tile and title, an
// optional one-line subtitle and "See all" link, then the body once the
// card's data is there. Meanwhile it shows "Loading {title}", and when the
// data failed to load the failure's sentence or "Could not load this widget.",
// inside the card only.
//   <CardFrame {...heading} query={card} subtitle={card.data?.subtitle} link={{ to: '/tasks/today', label: "See all of today's tasks" }}>
//     {(data) => <TaskList tasks={data.tasks} />}
//   </CardFrame>
import { useId, type ReactNode } from 'react';
import { Link } from 'react-router';
import type { UseQueryResult } from '@tanstack/react-query';
import { BusyIndicator } from './Spinner';
import { errorMessage } from './errorMessage';

/** What the dashboard gives each card: its section's title and icon tile. */
export interface CardHeading {
  title: string;
  icon: ReactNode;
}

/** A dashboard card's props: its heading and the answer of the query the
 *  card is registered with (web/src/shell/dashboardCards.tsx). */
export interface CardProps<T> extends CardHeading {
  card: UseQueryResult<T>;
}

interface CardFrameProps<T> extends CardHeading {
  query: UseQueryResult<T>;
  subtitle?: string | null;
  /** "See all", named for what it leads to. */
  link?: { to: string; label: string };
  className?: string;
  children: (data: T) => ReactNode;
}

export function CardFrame<T>({ title, icon, query, subtitle, link, className, children }: CardFrameProps<T>) {
  const titleId = useId();
  return (
    <section className={`card card-frame${className ? ` ${className}` : ''}`} aria-labelledby={titleId}>
      <header className="card-frame-header">
        {icon}
        <div className="card-frame-heading">
          <h2 id={titleId} className="card-title">
            {title}
          </h2>
          {subtitle && <p className="card-subtitle">{subtitle}</p>}
        </div>
        {link && (
          <Link to={link.to} aria-label={link.label} className="card-frame-link">
            See all
          </Link>
        )}
      </header>
      {query.isPending ? (
        <BusyIndicator label={`Loading ${title.toLowerCase()}`} />
      ) : query.isError ? (
        <p role="alert" className="notice-error">
          {errorMessage(query.error, 'Could not load this widget.')}
        </p>
      ) : (
        children(query.data)
      )}
    </section>
  );
}
