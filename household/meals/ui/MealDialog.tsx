// A planned meal: servings, day and meal, each change stored at once;
// "Remove" (with Undo), "Open recipe" and "Done".
import { useEffect } from 'react';
import { useQuery } from '@tanstack/react-query';
import { useNavigate } from 'react-router';
import { call } from '@web/bridge';
import { ChoiceField } from '@web/ui/ChoiceField';
import { Dialog } from '@web/ui/Dialog';
import { useNotices } from '@web/ui/Notices';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import { bridgeQuery } from '@web/queries';
import { MEALS_TABLES } from './mealsApi';
import { ServingsStepper } from './PlanDialog';

export function MealDialog({ id, offset, onClose }: { id: string; offset: number; onClose: () => void }) {
  const notices = useNotices();
  const navigate = useNavigate();
  const deleteWithUndo = useUndoableDelete();
  const editor = useQuery(bridgeQuery('meals.mealEditor', { id, offset }, MEALS_TABLES));
  const data = editor.data;
  // The meal went (removed here, or on another device): nothing left to show.
  const gone = editor.isError;
  useEffect(() => {
    if (gone) onClose();
  }, [gone, onClose]);
  if (!data || gone) return null;
  const change = async (run: () => Promise<unknown>) => {
    try {
      await run();
    } catch (error) {
      notices.failure(error, 'Could not plan that meal.');
    }
  };
  const remove = async () => {
    try {
      await deleteWithUndo(
        () => call('meals.removeMeal', { id }),
        (removed) => call('meals.restoreMeals', { meals: removed.removed, what: 'meal' }),
      );
      onClose();
    } catch (error) {
      notices.failure(error, 'Could not remove the meal.');
    }
  };
  return (
    <Dialog open title={data.title} description={data.text} onClose={onClose}>
      <ServingsStepper
        value={data.servings}
        text={data.servingsText}
        onChange={(servings) => void change(() => call('meals.setServings', { id, servings }))}
      />
      <ChoiceField
        label="Day"
        choices={data.days}
        value={data.date}
        onChange={(date) => void change(() => call('meals.moveMeal', { id, date, slot: data.slot }))}
      />
      <ChoiceField
        label="Meal"
        choices={data.slots}
        value={data.slot}
        onChange={(slot) => void change(() => call('meals.moveMeal', { id, date: data.date, slot }))}
      />
      <div className="dialog-actions">
        <button type="button" className="button button-secondary" onClick={() => void remove()}>
          Remove
        </button>
        {data.recipeTo && (
          <button
            type="button"
            className="button button-secondary"
            onClick={() => {
              onClose();
              void navigate(data.recipeTo!);
            }}
          >
            Open recipe
          </button>
        )}
        <button type="button" className="button button-primary" onClick={onClose}>
          Done
        </button>
      </div>
    </Dialog>
  );
}
