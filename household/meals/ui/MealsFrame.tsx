// The frame of every meals page: its header and, on narrow windows, the
// "Meals sections" bar.
import type { ReactNode } from 'react';
import { PageFrame } from '@web/ui/PageFrame';
import { SectionBar, type SectionLink } from '@web/ui/SectionBar';

const MEALS_SECTIONS: SectionLink[] = [
  { to: '/meals', label: 'Recipes', end: true },
  { to: '/meals/plan', label: 'Meal plan' },
  { to: '/meals/shopping', label: 'Shopping' },
];

interface MealsFrameProps {
  className: string;
  title: ReactNode;
  subtitle?: string | null;
  action?: { label: string; name?: string; run: () => void };
  children: ReactNode;
}

export function MealsSections() {
  return <SectionBar label="Meals sections" links={MEALS_SECTIONS} narrowOnly />;
}

export function MealsFrame({ className, title, subtitle, action, children }: MealsFrameProps) {
  return (
    <PageFrame
      className={`meals-page ${className}`}
      title={title}
      subtitle={subtitle}
      action={action}
      above={<MealsSections />}
    >
      {children}
    </PageFrame>
  );
}
