// A recipe (/meals/recipes/:recipeId): photo, facts, tags, the ingredients
// scaled to the servings chosen here, the steps, and the recipe's actions.
import { useState } from 'react';
import { Link, useNavigate, useParams } from 'react-router';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { ChevronLeft, MoreHorizontal, Star } from 'lucide-react';
import { call } from '@web/bridge';
import type { RecipePage as Recipe } from '@web/generated/views';
import { useNotices } from '@web/ui/Notices';
import { LoadedPage, NotFoundState } from '@web/ui/PageState';
import { PopupMenu } from '@web/ui/PopupMenu';
import { useDeleteConfirmation } from '@web/ui/useDeleteConfirmation';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import { MealsSections } from './MealsFrame';
import { PlanDialog, ServingsStepper } from './PlanDialog';
import { RecipePicture } from './RecipePicture';
import { recipeDialog, recipeQuery } from './mealsApi';

export function RecipePage() {
  const { recipeId = '' } = useParams();
  const [servings, setServings] = useState<number | null>(null);
  const page = useQuery({ ...recipeQuery(recipeId, servings), placeholderData: keepPreviousData });
  return (
    <LoadedPage query={page} loading="Loading recipe" errorTitle="Could not load your recipes.">
      {(data) =>
        'notFound' in data && data.notFound ? (
          <NotFoundState notFound={data.notFound} to="/meals" label={data.notFound.action} />
        ) : (
          <RecipeView key={recipeId} recipe={data as Recipe} onServings={setServings} />
        )
      }
    </LoadedPage>
  );
}

function RecipeView({ recipe, onServings }: { recipe: Recipe; onServings: (n: number) => void }) {
  const notices = useNotices();
  const navigate = useNavigate();
  const confirmation = useDeleteConfirmation();
  const deleteWithUndo = useUndoableDelete();
  const [got, setGot] = useState<Set<string>>(new Set());
  const [planning, setPlanning] = useState(false);

  const favourite = async () => {
    try {
      await call('meals.toggleFavorite', { id: recipe.id });
    } catch (error) {
      notices.failure(error, 'Could not save the recipe.');
    }
  };
  const duplicate = async () => {
    try {
      const copy = await call('meals.duplicateRecipe', { id: recipe.id });
      notices.success(copy.notice);
      void navigate(copy.to);
    } catch (error) {
      notices.failure(error, 'Could not duplicate the recipe.');
    }
  };
  const remove = () =>
    confirmation.ask(
      () => call('meals.deleteConfirmation', { id: recipe.id }),
      async () => {
        await deleteWithUndo(
          () => call('meals.deleteRecipe', { id: recipe.id }),
          (removed) => call('meals.restoreRecipe', { removed: removed.removed }),
        );
        void navigate('/meals');
      },
      'Could not delete the recipe.',
    );
  const addToList = async () => {
    try {
      const added = await call('meals.addRecipeToList', { id: recipe.id, servings: recipe.servings });
      notices.undoable(added.notice, () => call('meals.removeItems', { ids: added.added }));
    } catch (error) {
      notices.failure(error, 'Could not add to the shopping list.');
    }
  };
  const toggleGot = (id: string) =>
    setGot((current) => {
      const next = new Set(current);
      if (next.has(id)) next.delete(id);
      else next.add(id);
      return next;
    });

  return (
    <section className="page meals-page recipe-page" aria-labelledby="recipe-title">
      <MealsSections />
      <div className="recipe-top">
        <Link to="/meals" className="recipe-back">
          <ChevronLeft size={16} aria-hidden="true" />
          Recipes
        </Link>
        <div className="recipe-top-actions">
          <button
            type="button"
            className={`icon-button${recipe.favorite ? ' recipe-favourite' : ''}`}
            aria-label={recipe.favoriteLabel}
            aria-pressed={recipe.favorite}
            onClick={() => void favourite()}
          >
            <Star size={18} aria-hidden="true" />
          </button>
          <button
            type="button"
            className="button button-secondary"
            onClick={() => recipeDialog.open({ recipeId: recipe.id })}
          >
            Edit
          </button>
          <PopupMenu
            label="More options"
            icon={<MoreHorizontal size={18} aria-hidden="true" />}
            items={[
              { label: 'Duplicate', run: () => void duplicate() },
              { label: 'Delete recipe', danger: true, run: () => void remove() },
            ]}
          />
        </div>
      </div>
      <RecipePicture photo={recipe.photo} color={recipe.color} className="recipe-hero" />
      <h1 id="recipe-title">{recipe.title}</h1>
      {recipe.description && <p className="recipe-description">{recipe.description}</p>}
      {recipe.facts.length > 0 && (
        <p className="recipe-facts muted">
          {recipe.facts.map((fact) => (
            <span key={fact}>{fact}</span>
          ))}
        </p>
      )}
      {recipe.tags.length > 0 && <p className="recipe-tag-line">{recipe.tags.join(' ')}</p>}
      <div className="recipe-buttons">
        <button type="button" className="button button-secondary" onClick={() => setPlanning(true)}>
          Add to meal plan
        </button>
        <button
          type="button"
          className="button button-secondary"
          disabled={!recipe.canAddToList}
          onClick={() => void addToList()}
        >
          Add to shopping list
        </button>
      </div>
      <section className="recipe-section" aria-labelledby="recipe-ingredients">
        <div className="recipe-section-head">
          <h2 id="recipe-ingredients">Ingredients</h2>
          <ServingsStepper value={recipe.servings} text={recipe.servingsText} onChange={onServings} />
        </div>
        {recipe.ingredientsEmpty ? (
          <p className="muted">{recipe.ingredientsEmpty}</p>
        ) : (
          <ul className="recipe-ingredients">
            {recipe.ingredients.map((line) => (
              <li key={line.id} className={got.has(line.id) ? 'recipe-got' : undefined}>
                <label>
                  <input
                    type="checkbox"
                    aria-label={line.gotLabel}
                    checked={got.has(line.id)}
                    onChange={() => toggleGot(line.id)}
                  />
                  {line.quantity && <strong>{line.quantity}</strong>} {line.name}
                  {line.note}
                </label>
              </li>
            ))}
          </ul>
        )}
      </section>
      <section className="recipe-section" aria-labelledby="recipe-steps">
        <h2 id="recipe-steps">Steps</h2>
        {recipe.stepsEmpty ? (
          <p className="muted">{recipe.stepsEmpty}</p>
        ) : (
          <ol className="recipe-steps">
            {recipe.steps.map((step, index) => (
              <li key={index}>{step}</li>
            ))}
          </ol>
        )}
      </section>
      {planning && <PlanDialog recipeId={recipe.id} date={recipe.today} onClose={() => setPlanning(false)} />}
      {confirmation.dialog}
    </section>
  );
}
