// The meals screens under /meals: recipes, a recipe, the plan and the list.
import { Route, Routes } from 'react-router';
import { PlanPage } from './PlanPage';
import { RecipePage } from './RecipePage';
import { RecipesPage } from './RecipesPage';
import { ShoppingPage } from './ShoppingPage';
import { RecipeDialogHost } from './RecipeDialog';
import './meals.css';

export function MealsRoutes() {
  return (
    <>
      <Routes>
        <Route index element={<RecipesPage />} />
        <Route path="recipes/:recipeId" element={<RecipePage />} />
        <Route path="plan" element={<PlanPage />} />
        <Route path="shopping" element={<ShoppingPage />} />
      </Routes>
      <RecipeDialogHost />
    </>
  );
}
