// What the goal page does with a goal and its parts: each change shows the
// core's notice, the ones that take something away offer Undo.
import { useMemo } from 'react';
import { call } from '@web/bridge';
import { useNotices } from '@web/ui/Notices';
import type { GoalPartsChange } from '@web/generated/views';
import { act, type Notice } from './goalsApi';

const UPDATE_FAILED = 'Could not update the goal.';

export function useGoalActions(goalId: string) {
  const notices = useNotices();
  return useMemo(() => {
    const run = async (work: () => Promise<Notice>, failure = UPDATE_FAILED) => {
      try {
        notices.success((await work()).notice);
      } catch (error) {
        notices.failure(error, failure);
      }
    };
    // A change whose answer carries the parts it replaced; Undo puts them back.
    const undoable = async (work: () => Promise<GoalPartsChange>, restored: string, failure = UPDATE_FAILED) => {
      try {
        const change = await work();
        notices.undoable(change.notice, () => call('goals.restoreParts', { id: goalId, parts: change.before }), {
          restored,
        });
      } catch (error) {
        notices.failure(error, failure);
      }
    };
    return {
      run,
      setStatus: async (status: 'active' | 'achieved' | 'archived') => {
        try {
          const change = await call('goals.setStatus', { id: goalId, status });
          notices.undoable(change.notice, () => call('goals.restoreStatus', { id: goalId, before: change.before }));
        } catch (error) {
          notices.failure(error, UPDATE_FAILED);
        }
      },
      setHealth: (health: string) => run(() => act('goals.setHealth', { id: goalId, health })),
      toggleMilestone: (milestoneId: string) =>
        run(() => act('goals.toggleMilestone', { goalId, milestoneId }), 'Could not update the milestone.'),
      deleteKeyResult: (keyResultId: string) =>
        undoable(() => call('goals.deleteKeyResult', { goalId, keyResultId }), 'Restored'),
      deleteMilestone: (milestoneId: string) =>
        undoable(() => call('goals.deleteMilestone', { goalId, milestoneId }), 'Restored'),
      unlink: (kind: 'task' | 'habit', itemId: string) =>
        undoable(() => call('goals.unlink', { id: goalId, kind, itemId }), 'Link restored'),
      deleteCheckin: async (id: string) => {
        try {
          const removed = await call('goals.deleteCheckin', { id });
          notices.undoable(removed.notice, () => call('goals.restoreCheckin', { checkin: removed.removed }), {
            restored: 'Check-in restored',
          });
        } catch (error) {
          notices.failure(error, 'Could not delete the check-in.');
        }
      },
      toggleTask: (id: string) => run(() => act('tasks.toggleComplete', { id })),
      toggleHabit: (id: string) => run(() => act('habits.toggleDay', { id })),
    };
  }, [goalId, notices]);
}
