import { useQuery } from '@tanstack/react-query';
import { bridgeQuery } from '../queries';

export function HomePage() {
  const info = useQuery(bridgeQuery('app.info'));
  return (
    <section className="page" aria-labelledby="home-title">
      <h1 id="home-title" className="page-title">
        Quorbit
      </h1>
      <p className="page-lead">Your private, local-first life manager.</p>
      {info.isPending && <p aria-busy="true">Loading…</p>}
      {info.isError && (
        <p role="alert" className="notice-error">
          {info.error.message}
        </p>
      )}
      {info.data && (
        <p className="app-version">
          {info.data.name} {info.data.version}
        </p>
      )}
    </section>
  );
}
