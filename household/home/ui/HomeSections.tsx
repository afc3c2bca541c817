// The frame around every home page: the "Home sections" bar and the
// dialog hosts (home's own and the vault's, for warranties).
import type { ReactNode } from 'react';
import { SectionBar } from '@web/ui/SectionBar';
import { VaultDialogHost } from '@household/vault/ui/VaultDialog';
import { HomeDialogHost } from './HomeDialogs';

const HOME_SECTIONS = [
  { to: '/home', label: 'Overview', end: true },
  { to: '/home/maintenance', label: 'Upkeep' },
  { to: '/home/appliances', label: 'Appliances' },
  { to: '/home/meters', label: 'Meters' },
  { to: '/home/contracts', label: 'Contracts' },
];

export function HomeSections() {
  return <SectionBar label="Home sections" links={HOME_SECTIONS} />;
}

export function HomeScreen({ children }: { children: ReactNode }) {
  return (
    <>
      {children}
      <HomeDialogHost />
      <VaultDialogHost />
    </>
  );
}
