// The card of each dashboard section that this build has. A module adds its
// card here when it is built; the core only lists sections whose module is
// present, so every id it sends has a component. A card draws itself in the
// kit's CardFrame with the heading it is given.
import type { ComponentType } from 'react';
import type { CardHeading } from '../ui/CardFrame';
import { HabitsTodayCard } from '@planning/habits/ui/HabitsTodayCard';
import { TodayTasksCard } from '@planning/tasks/ui/TodayTasksCard';
import '@planning/habits/ui/habits.css';
import '@planning/tasks/ui/tasks.css';
import { BillsDueCard } from '@money/bills/ui/BillsDueCard';
import { BusinessCard } from '@money/business/ui/BusinessCard';

export const DASHBOARD_CARDS: Record<string, ComponentType<CardHeading>> = {
  tasks: TodayTasksCard,
  habits: HabitsTodayCard,
  bills: BillsDueCard,
  business: BusinessCard,
};
