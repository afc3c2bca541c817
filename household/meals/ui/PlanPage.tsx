// The meal plan (/meals/plan): the shown week (kept while the app runs), the
// recipe chips to drag onto a day's meal, and the week's actions.
import { useState } from 'react';
import { Link, useNavigate } from 'react-router';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { GripVertical, MoreHorizontal, Plus } from 'lucide-react';
import { call } from '@web/bridge';
import type { MealsWeek, PlannedMealChip } from '@web/generated/views';
import { DragBoard, DragItem, DropTarget, type DragDrop } from '@web/ui/DragBoard';
import { useNotices } from '@web/ui/Notices';
import { LoadedPage } from '@web/ui/PageState';
import { PopupMenu } from '@web/ui/PopupMenu';
import { useDeleteConfirmation } from '@web/ui/useDeleteConfirmation';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import { MealDialog } from './MealDialog';
import { MealsFrame } from './MealsFrame';
import { PlanDialog } from './PlanDialog';
import { weekQuery } from './mealsApi';

// The shown week, kept in memory while the application runs.
let shownWeek = 0;

const RECIPE = 'recipe:';
const MEAL = 'meal:';

export function PlanPage() {
  const [offset, setOffsetState] = useState(shownWeek);
  const setOffset = (next: number) => {
    shownWeek = next;
    setOffsetState(next);
  };
  const page = useQuery({ ...weekQuery(offset), placeholderData: keepPreviousData });
  return (
    <LoadedPage query={page} loading="Loading meal plan" errorTitle="Could not load your meal plan.">
      {(data) => <PlanWeek data={data} onOffset={setOffset} />}
    </LoadedPage>
  );
}

function PlanWeek({ data, onOffset }: { data: MealsWeek; onOffset: (offset: number) => void }) {
  const notices = useNotices();
  const navigate = useNavigate();
  const confirmation = useDeleteConfirmation();
  const deleteWithUndo = useUndoableDelete();
  const [adding, setAdding] = useState<{ date: string; slot: string } | null>(null);
  const [openMeal, setOpenMeal] = useState<string | null>(null);

  const drop = async ({ item, target }: DragDrop) => {
    const [date, slot] = target.split('|');
    try {
      if (item.startsWith(RECIPE)) {
        const planned = await call('meals.planMeal', {
          date,
          slot,
          recipeId: item.slice(RECIPE.length),
          dragged: true,
        });
        notices.success(planned.notice);
      } else if (item.startsWith(MEAL)) {
        await call('meals.moveMeal', { id: item.slice(MEAL.length), date, slot });
      }
    } catch (error) {
      notices.failure(error, 'Could not plan that meal.');
    }
  };
  const makeList = async () => {
    try {
      const made = await call('meals.makeList', { weeks: 'shown', offset: data.offset });
      notices.success(made.notice);
      void navigate('/meals/shopping');
    } catch (error) {
      notices.failure(error, 'Could not make the shopping list.');
    }
  };
  const copyLastWeek = async () => {
    try {
      const copied = await call('meals.copyLastWeek', { offset: data.offset });
      if (copied.copied.length === 0) notices.info(copied.notice);
      else notices.undoable(copied.notice, () => call('meals.removeCopies', { ids: copied.copied }));
    } catch (error) {
      notices.failure(error, 'Could not plan that meal.');
    }
  };
  const clearWeek = () =>
    confirmation.ask(
      () => call('meals.clearWeekConfirmation', { offset: data.offset }),
      () =>
        deleteWithUndo(
          () => call('meals.clearWeek', { offset: data.offset }),
          (removed) => call('meals.restoreMeals', { meals: removed.removed, what: 'week' }),
        ),
      'Could not clear the week.',
    );

  return (
    <MealsFrame className="plan-page" title={data.title} subtitle={data.subtitle}>
      <div className="plan-toolbar">
        <div className="plan-weeks" role="group" aria-label="Week">
          <button type="button" className="button button-secondary" onClick={() => onOffset(data.offset - 1)}>
            Previous week
          </button>
          <button
            type="button"
            className={`button ${data.offset === 0 ? 'button-primary' : 'button-secondary'}`}
            aria-pressed={data.offset === 0}
            onClick={() => onOffset(0)}
          >
            This week
          </button>
          <button type="button" className="button button-secondary" onClick={() => onOffset(data.offset + 1)}>
            Next week
          </button>
        </div>
        <div className="plan-actions">
          <button
            type="button"
            className="button button-primary"
            aria-label={data.makeListLabel}
            disabled={!data.hasMeals}
            onClick={() => void makeList()}
          >
            Shopping list
          </button>
          <PopupMenu
            label="Week options"
            icon={<MoreHorizontal size={18} aria-hidden="true" />}
            items={[
              { label: "Copy last week's meals", run: () => void copyLastWeek() },
              { label: 'Clear this week', danger: true, disabled: !data.hasMeals, run: () => void clearWeek() },
            ]}
          />
        </div>
      </div>
      <DragBoard onDrop={(d) => void drop(d)}>
        {data.hint ? (
          <>
            <p className="muted">{data.hint}</p>
            <ul className="plan-chips" aria-label="Recipes to plan">
              {data.recipes.map((recipe) => (
                <li key={recipe.id}>
                  <DragItem id={RECIPE + recipe.id} name={recipe.title} label={recipe.dragLabel} className="plan-chip">
                    {(handle) => (
                      <button type="button" className="chip" {...handle}>
                        {recipe.title}
                      </button>
                    )}
                  </DragItem>
                </li>
              ))}
            </ul>
          </>
        ) : (
          <p className="muted">
            Add <Link to="/meals">recipes</Link> to drag them into your week, or use + to type a meal.
          </p>
        )}
        <div className="plan-days">
          {data.days.map((day) => (
            <section
              key={day.date}
              className={`plan-day${day.today ? ' plan-day-today' : ''}`}
              aria-label={`${day.weekday} ${day.label}`}
            >
              <h2>
                {day.weekday} <span className="muted">{day.label}</span>
              </h2>
              {day.cells.map((cell) => (
                <DropTarget
                  key={cell.slot}
                  id={`${day.date}|${cell.slot}`}
                  name={`${cell.label.toLowerCase()}, ${day.weekday}`}
                  className="plan-cell"
                >
                  <div className="plan-cell-head">
                    <span>{cell.label}</span>
                    <button
                      type="button"
                      className="icon-button"
                      aria-label={cell.addLabel}
                      onClick={() => setAdding({ date: day.date, slot: cell.slot })}
                    >
                      <Plus size={14} aria-hidden="true" />
                    </button>
                  </div>
                  {cell.meals.map((meal) => (
                    <PlannedMeal
                      key={meal.id}
                      meal={meal}
                      cell={`${day.date}|${cell.slot}`}
                      onOpen={() => setOpenMeal(meal.id)}
                    />
                  ))}
                </DropTarget>
              ))}
            </section>
          ))}
        </div>
      </DragBoard>
      {adding && <PlanDialog date={adding.date} slot={adding.slot} onClose={() => setAdding(null)} />}
      {openMeal && <MealDialog id={openMeal} offset={data.offset} onClose={() => setOpenMeal(null)} />}
      {confirmation.dialog}
    </MealsFrame>
  );
}

function PlannedMeal({ meal, cell, onOpen }: { meal: PlannedMealChip; cell: string; onOpen: () => void }) {
  return (
    <DragItem id={MEAL + meal.id} name={meal.title} label={meal.moveLabel} from={cell} className="plan-meal">
      {(handle) => (
        <>
          <button
            type="button"
            className={`plan-meal-open${meal.withoutRecipe ? ' plan-meal-typed' : ''}`}
            onClick={onOpen}
          >
            {meal.title} <span className="muted">{meal.servings}</span>
          </button>
          <span className="plan-meal-handle" {...handle}>
            <GripVertical size={14} aria-hidden="true" />
          </span>
        </>
      )}
    </DragItem>
  );
}
