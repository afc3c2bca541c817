// The frame of every business page: its title and subtitle, an optional
// main action, and the section bar above the page's content.
import type { ReactNode } from 'react';
import { PageFrame } from '@web/ui/PageFrame';
import { SectionBar, type SectionLink } from '@web/ui/SectionBar';

const BUSINESS_SECTIONS: SectionLink[] = [
  { to: '/business', label: 'Overview', end: true },
  { to: '/business/time', label: 'Time' },
  { to: '/business/invoices', label: 'Invoices' },
  { to: '/business/clients', label: 'Clients' },
  { to: '/business/expenses', label: 'Expenses' },
  { to: '/business/reports', label: 'BTW & hours' },
  { to: '/business/profile', label: 'Profile' },
];

interface BusinessFrameProps {
  title: ReactNode;
  subtitle?: string;
  action?: { label: string; name?: string; run: () => void };
  children: ReactNode;
}

export function BusinessFrame({ title, subtitle, action, children }: BusinessFrameProps) {
  return (
    <PageFrame className="business-page" title={title} subtitle={subtitle} action={action}>
      <SectionBar label="Business sections" links={BUSINESS_SECTIONS} />
      {children}
    </PageFrame>
  );
}
