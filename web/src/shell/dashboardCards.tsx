// The card of each dashboard section that this build has, each with the one
// query it reads. A module adds its card here when it is built; the core only
// lists sections whose module is present, so every id it sends has a card. A
// card draws itself in the kit's CardFrame with the heading and query answer
// it is given; the same query is asked for ahead by prefetchToday.
import type { ComponentType } from 'react';
import { useQuery, type QueryKey, type UseQueryOptions } from '@tanstack/react-query';
import type { CardHeading, CardProps } from '../ui/CardFrame';
import { queryClient } from '../queries';
import { DeadlinesCard } from '@planning/deadlines/ui/DeadlinesCard';
import { dashboardQuery as deadlinesCardQuery } from '@planning/deadlines/ui/deadlinesApi';
import { ChecklistsCard } from '@planning/checklists/ui/ChecklistsCard';
import { dashboardQuery as checklistsCardQuery } from '@planning/checklists/ui/checklistsApi';
import { GoalsCard } from '@planning/goals/ui/GoalsCard';
import { dashboardQuery as goalsCardQuery } from '@planning/goals/ui/goalsApi';
import { MediaCard } from '@planning/media/ui/MediaCard';
import { dashboardQuery as mediaCardQuery } from '@planning/media/ui/mediaApi';
import { HabitsTodayCard } from '@planning/habits/ui/HabitsTodayCard';
import { dashboardQuery as habitsCardQuery } from '@planning/habits/ui/habitsApi';
import { TodayTasksCard } from '@planning/tasks/ui/TodayTasksCard';
import { todayCardQuery } from '@planning/tasks/ui/tasksApi';
import '@planning/deadlines/ui/deadlines.css';
import '@planning/checklists/ui/checklists.css';
import '@planning/goals/ui/goals.css';
import '@planning/habits/ui/habits.css';
import '@planning/media/ui/media.css';
import '@planning/tasks/ui/tasks.css';
import { BillsDueCard } from '@money/bills/ui/BillsDueCard';
import { billsCardQuery } from '@money/bills/ui/billsApi';
import { BusinessCard } from '@money/business/ui/BusinessCard';
import { dashboardQuery as businessCardQuery } from '@money/business/ui/businessApi';
import { VehiclesCard } from '@household/vehicles/ui/VehiclesCard';
import { dashboardQuery as vehiclesCardQuery } from '@household/vehicles/ui/vehiclesApi';
import '@household/vehicles/ui/vehicles.css';
import { HomeCard } from '@household/home/ui/HomeCard';
import { homeCardQuery } from '@household/home/ui/homeApi';
import '@household/home/ui/home.css';
import { VaultCard } from '@household/vault/ui/VaultCard';
import { dashboardQuery as vaultCardQuery } from '@household/vault/ui/vaultApi';
import '@household/vault/ui/vault.css';
import { WishlistCard } from '@money/wishlist/ui/WishlistCard';
import { dashboardQuery as wishlistCardQuery } from '@money/wishlist/ui/wishlistApi';
import '@money/wishlist/ui/wishlist.css';
import { MealsCard } from '@household/meals/ui/MealsCard';
import { dashboardQuery as mealsCardQuery } from '@household/meals/ui/mealsApi';
import '@household/meals/ui/meals.css';
import { TravelCard } from '@household/travel/ui/TravelCard';
import { dashboardQuery as travelCardQuery } from '@household/travel/ui/travelApi';
import '@household/travel/ui/travel.css';
import { CareerCard } from '@household/career/ui/CareerCard';
import { dashboardQuery as careerCardQuery } from '@household/career/ui/careerApi';
import '@household/career/ui/career.css';

export interface DashboardCard {
  /** The card, reading its query. */
  Card: ComponentType<CardHeading>;
  /** The query it reads. */
  query: () => { queryKey: QueryKey };
  /** Asks for the card's data ahead of its first render. */
  prefetch: () => Promise<void>;
}

// Pairs a card with its query, typed so the card takes that query's answer.
function dashboardCard<T, K extends QueryKey>(
  query: () => UseQueryOptions<T, Error, T, K>,
  Body: ComponentType<CardProps<T>>,
): DashboardCard {
  function Card(heading: CardHeading) {
    return <Body {...heading} card={useQuery(query())} />;
  }
  return { Card, query, prefetch: () => queryClient.prefetchQuery(query()) };
}

export const DASHBOARD_CARDS: Record<string, DashboardCard> = {
  tasks: dashboardCard(todayCardQuery, TodayTasksCard),
  habits: dashboardCard(habitsCardQuery, HabitsTodayCard),
  bills: dashboardCard(billsCardQuery, BillsDueCard),
  goals: dashboardCard(goalsCardQuery, GoalsCard),
  business: dashboardCard(businessCardQuery, BusinessCard),
  deadlines: dashboardCard(deadlinesCardQuery, DeadlinesCard),
  checklists: dashboardCard(checklistsCardQuery, ChecklistsCard),
  vehicles: dashboardCard(vehiclesCardQuery, VehiclesCard),
  vault: dashboardCard(vaultCardQuery, VaultCard),
  home: dashboardCard(homeCardQuery, HomeCard),
  meals: dashboardCard(mealsCardQuery, MealsCard),
  career: dashboardCard(careerCardQuery, CareerCard),
  media: dashboardCard(mediaCardQuery, MediaCard),
  travel: dashboardCard(travelCardQuery, TravelCard),
  wishlist: dashboardCard(wishlistCardQuery, WishlistCard),
};
