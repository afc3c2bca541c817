// The frame of every business page: its title and subtitle, an optional
// main action, and the section bar above the page's content.
import type { ReactNode } from 'react';
import { PageFrame } from '@web/ui/PageFrame';
import { SectionBar } from './SectionBar';

interface BusinessFrameProps {
  title: ReactNode;
  subtitle?: string;
  action?: { label: string; name?: string; run: () => void };
  children: ReactNode;
}

export function BusinessFrame({ title, subtitle, action, children }: BusinessFrameProps) {
  return (
    <PageFrame className="business-page" title={title} subtitle={subtitle} action={action}>
      <SectionBar />
      {children}
    </PageFrame>
  );
}
