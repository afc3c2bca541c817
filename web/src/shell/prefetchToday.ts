// Right after unlocking: the dashboard's cards are asked for the moment the
// core says which sections Today shows, not after that answer has rendered:
// each card's own registered query, so what is fetched is what it reads.
import type { QueryKey } from '@tanstack/react-query';
import { queryClient } from '../queries';
import { DASHBOARD_CARDS } from './dashboardCards';
import { frameQuery, todayQuery } from './shellApi';

export function prefetchToday(): void {
  queryClient.fetchQuery(todayQuery()).then(
    (today) => today.sections.forEach((section) => void DASHBOARD_CARDS[section.id]?.prefetch()),
    // The page shows its own error when it asks again.
    () => undefined,
  );
}

/** What the first frame after unlocking reads: the frame, the day and every
 * card's query (one for a section switched off costs the core little). */
export function firstFrameQueries(): { queryKey: QueryKey }[] {
  return [frameQuery(), todayQuery(), ...Object.values(DASHBOARD_CARDS).map((card) => card.query())];
}
