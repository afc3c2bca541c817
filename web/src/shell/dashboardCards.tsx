// The card of each dashboard section that this build has. A module adds its
// card here when it is built; the core only lists sections whose module is
// present, so every id it sends has a component. A card draws itself in the
// kit's CardFrame with the heading it is given.
import type { ComponentType } from 'react';
import type { CardHeading } from '../ui/CardFrame';
import { queryClient } from '../queries';
import { DeadlinesCard } from '@planning/deadlines/ui/DeadlinesCard';
import { dashboardQuery as deadlinesCardQuery } from '@planning/deadlines/ui/deadlinesApi';
import { ChecklistsCard } from '@planning/checklists/ui/ChecklistsCard';
import { dashboardQuery as checklistsCardQuery } from '@planning/checklists/ui/checklistsApi';
import { GoalsCard } from '@planning/goals/ui/GoalsCard';
import { dashboardQuery as goalsCardQuery } from '@planning/goals/ui/goalsApi';
import { HabitsTodayCard } from '@planning/habits/ui/HabitsTodayCard';
import { dashboardQuery } from '@planning/habits/ui/habitsApi';
import { TodayTasksCard } from '@planning/tasks/ui/TodayTasksCard';
import { todayCardQuery } from '@planning/tasks/ui/tasksApi';
import '@planning/deadlines/ui/deadlines.css';
import '@planning/checklists/ui/checklists.css';
import '@planning/goals/ui/goals.css';
import '@planning/habits/ui/habits.css';
import '@planning/tasks/ui/tasks.css';
import { BillsDueCard } from '@money/bills/ui/BillsDueCard';
import { billsCardQuery } from '@money/bills/ui/billsApi';
import { BusinessCard } from '@money/business/ui/BusinessCard';
import { dashboardQuery as businessCardQuery } from '@money/business/ui/businessApi';

export const DASHBOARD_CARDS: Record<string, ComponentType<CardHeading>> = {
  tasks: TodayTasksCard,
  habits: HabitsTodayCard,
  bills: BillsDueCard,
  goals: GoalsCard,
  business: BusinessCard,
  deadlines: DeadlinesCard,
  checklists: ChecklistsCard,
};

// What each card reads, asked for as soon as Today's sections are known, so the
// answers arrive while the page first renders rather than after it.
export const DASHBOARD_PREFETCH: Record<string, () => Promise<void>> = {
  tasks: () => queryClient.prefetchQuery(todayCardQuery()),
  habits: () => queryClient.prefetchQuery(dashboardQuery()),
  bills: () => queryClient.prefetchQuery(billsCardQuery()),
  goals: () => queryClient.prefetchQuery(goalsCardQuery()),
  business: () => queryClient.prefetchQuery(businessCardQuery()),
  deadlines: () => queryClient.prefetchQuery(deadlinesCardQuery()),
  checklists: () => queryClient.prefetchQuery(checklistsCardQuery()),
};
