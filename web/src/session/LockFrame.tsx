// The frame of the full-page screens before the app opens (first run, unlock,
// joining): the application mark, a title, a subtitle and the form, centred,
// with the version underneath.
import type { ReactNode } from 'react';
import { useQuery } from '@tanstack/react-query';
import { bridgeQuery } from '../queries';

export function LockFrame({ title, subtitle, children }: { title: string; subtitle: ReactNode; children: ReactNode }) {
  return (
    <main className="lock-page">
      <div className="lock-card">
        <img className="lock-mark" src="/favicon.svg" alt="" width={56} height={56} />
        <h1 className="lock-title">{title}</h1>
        <p className="lock-subtitle">{subtitle}</p>
        {children}
        <AppVersion />
      </div>
    </main>
  );
}

export const appInfoQuery = bridgeQuery('app.info');

function AppVersion() {
  const info = useQuery(appInfoQuery);
  if (!info.data) return null;
  return (
    <p className="app-version lock-version">
      {info.data.name} {info.data.version}
    </p>
  );
}
