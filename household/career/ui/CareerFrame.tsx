// The frame of every career page: its header and the "Career sections" bar.
import type { ReactNode } from 'react';
import { PageFrame } from '@web/ui/PageFrame';
import { SectionBar, type SectionLink } from '@web/ui/SectionBar';

const CAREER_SECTIONS: SectionLink[] = [
  { to: '/career', label: 'Applications', end: true },
  { to: '/career/education', label: 'Education' },
  { to: '/career/courses', label: 'Courses' },
];

interface CareerFrameProps {
  className: string;
  title: ReactNode;
  subtitle?: string | null;
  action?: { label: string; name?: string; run: () => void };
  children: ReactNode;
}

export function CareerSections() {
  return <SectionBar label="Career sections" links={CAREER_SECTIONS} />;
}

export function CareerFrame({ className, title, subtitle, action, children }: CareerFrameProps) {
  return (
    <PageFrame
      className={`career-page ${className}`}
      title={title}
      subtitle={subtitle}
      action={action}
      above={<CareerSections />}
    >
      {children}
    </PageFrame>
  );
}
