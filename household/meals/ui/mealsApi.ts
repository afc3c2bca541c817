// What the meals screens get from the core. Every meals view reads the three
// tables and the settings (number locale, week start).
import { bridgeQuery } from '@web/queries';
import { dialogTarget } from '@web/ui/dialogTarget';
import type { RecipeDraft } from '@web/generated/views';

export const MEALS_TABLES = ['recipes', 'mealPlan', 'groceryItems', 'settings'];

export const recipesQuery = (search: string, tag: string) =>
  bridgeQuery('meals.recipes', { search, tag }, MEALS_TABLES);
export const recipeQuery = (id: string, servings: number | null) =>
  bridgeQuery('meals.recipe', servings === null ? { id } : { id, servings }, MEALS_TABLES);
export const weekQuery = (offset: number) => bridgeQuery('meals.week', { offset }, MEALS_TABLES);
export const shoppingQuery = () => bridgeQuery('meals.shopping', {}, MEALS_TABLES);
export const dashboardQuery = () => bridgeQuery('meals.dashboard', {}, MEALS_TABLES);

/** The recipe dialog: `recipeId` when editing, a preset `title`, or an imported `draft`. */
export const recipeDialog = dialogTarget<{ recipeId?: string; title?: string; draft?: RecipeDraft }>();
/** The item dialog's "add" side for the palette: a typed line goes onto the list. */
export const addItemDialog = dialogTarget<{ text?: string }>();
