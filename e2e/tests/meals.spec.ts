import { test, expect } from '../support/fixtures';
import { createVault, openRoute } from '../support/session';
import type { Page } from '@playwright/test';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

const RECIPE_TEXT = `## Pancakes
Our Sunday breakfast.
Serves 4
Prep time: 10 min
Ingredients
- 200 g flour
- 2 eggs
- 500 ml milk
Method
1. Mix everything.
2. Fry thin pancakes.`;

async function addRecipe(page: Page, title: string, servings: string, ingredients: string) {
  await page.getByRole('button', { name: 'New recipe' }).first().click();
  const dialog = page.getByRole('dialog', { name: 'New recipe' });
  await dialog.getByLabel('Name').fill(title);
  await dialog.getByLabel('Servings').fill(servings);
  await dialog.getByLabel('Ingredients').fill(ingredients);
  await expect(dialog.getByRole('region', { name: 'Read as' })).toBeVisible();
  await dialog.getByRole('button', { name: 'Add recipe' }).click();
  await expect(notice(page, `Recipe “${title}” added`)).toBeVisible();
  await expect(page.getByRole('heading', { level: 1, name: title })).toBeVisible();
}

test.describe('meals', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await openRoute(page, quorbit, '/meals');
  });

  test('a pasted recipe is read, checked, saved and scaled', async ({ page }) => {
    await expect(page.getByRole('heading', { name: 'Your cookbook is empty' })).toBeVisible();
    await page.getByRole('button', { name: 'Import a recipe from text' }).click();
    const importing = page.getByRole('dialog', { name: 'Import a recipe' });
    await importing.getByLabel('Recipe text').fill(RECIPE_TEXT);
    await expect(importing.getByText('Found Pancakes: 3 ingredients, 2 steps, serves 4, 10 min.')).toBeVisible();
    await importing.getByRole('button', { name: 'Check and save' }).click();

    const dialog = page.getByRole('dialog', { name: 'New recipe' });
    await expect(dialog.getByLabel('Name')).toHaveValue('Pancakes');
    await expect(dialog.getByLabel('Servings')).toHaveValue('4');
    const readAs = dialog.getByRole('region', { name: 'Read as' });
    await expect(readAs.getByText('Dairy & eggs').first()).toBeVisible();
    await dialog.getByLabel('Servings').fill('0');
    await dialog.getByRole('button', { name: 'Add recipe' }).click();
    await expect(dialog.getByText('Use a whole number from 1 to 100.')).toBeVisible();
    await dialog.getByLabel('Servings').fill('4');
    await dialog.getByRole('button', { name: 'Add recipe' }).click();
    await expect(notice(page, 'Recipe “Pancakes” added')).toBeVisible();

    await expect(page.getByRole('heading', { level: 1, name: 'Pancakes' })).toBeVisible();
    await expect(page.getByText('Prep 10 min')).toBeVisible();
    await expect(page.getByText('4 servings')).toBeVisible();
    await page.getByRole('button', { name: 'Fewer servings' }).click();
    await page.getByRole('button', { name: 'Fewer servings' }).click();
    await expect(page.getByText('2 servings')).toBeVisible();
    await expect(page.getByRole('checkbox', { name: 'Got eggs' }).locator('..')).toContainText('1 eggs');
    await expect(page.getByRole('checkbox', { name: 'Got flour' }).locator('..')).toContainText('100 g');
    await page.getByRole('checkbox', { name: 'Got flour' }).check();

    // Editing unchanged keeps every amount.
    await page.getByRole('button', { name: 'Edit' }).click();
    const edit = page.getByRole('dialog', { name: 'Edit recipe' });
    await expect(edit.getByLabel('Ingredients')).toHaveValue('200 g flour\n2 eggs\n500 ml milk');
    await edit.getByRole('button', { name: 'Save' }).click();
    await expect(notice(page, 'Recipe saved')).toBeVisible();

    await page.getByRole('link', { name: 'Recipes', exact: true }).first().click();
    await expect(page.getByRole('link', { name: /Pancakes/ })).toBeVisible();
    await page.getByLabel('Search recipes or ingredients').fill('zucchini');
    await expect(page.getByText('No matching recipes')).toBeVisible();
  });

  test('a week planned by keyboard drag and by the dialog makes one list that adds up', async ({ page }) => {
    await addRecipe(page, 'Soup', '2', '2 onions\n200 g flour');
    await page.getByRole('link', { name: 'Recipes', exact: true }).first().click();
    await addRecipe(page, 'Pie', '4', '1 onion\n1.2 kg flour');

    await page.getByRole('button', { name: 'Add to meal plan' }).click();
    const plan = page.getByRole('dialog', { name: 'Plan “Pie”' });
    await plan.getByRole('button', { name: 'Plan meal' }).click();
    await expect(notice(page, 'Pie planned for dinner, today')).toBeVisible();

    await page.goto(page.url().replace(/\/meals.*/, '/meals/plan'));
    await expect(page.getByRole('heading', { level: 1, name: 'Meal plan' })).toBeVisible();
    const chip = page.getByRole('button', { name: 'Drag Soup onto a day' });
    // Each step is announced: Space picks up, the arrows go from meal to meal, Space drops.
    const spoken = page.getByRole('status').filter({ hasText: /Soup/ });
    await chip.focus();
    await page.keyboard.press('Space');
    await expect(spoken).toHaveText('Picked up Soup.');
    // dnd-kit starts listening for the arrow keys one task after pick-up (a
    // timer set then); a task queued now runs after it, as a person's next key would.
    await page.evaluate(() => new Promise((done) => setTimeout(done)));
    for (const meal of ['breakfast', 'lunch', 'dinner']) {
      await page.keyboard.press('ArrowDown');
      await expect(spoken).toHaveText(new RegExp(`^Soup is over ${meal}, \\w+day\\.$`));
    }
    await page.keyboard.press('Space');
    await expect(notice(page, /^Soup planned for dinner, \w+day$/)).toBeVisible();

    // A meal without a recipe adds nothing to the list.
    await page
      .getByRole('button', { name: /^Add lunch on / })
      .first()
      .click();
    const typed = page.getByRole('dialog', { name: 'Plan a meal' });
    await typed.getByLabel('Search recipes or type a meal').fill('Eating out');
    await expect(
      typed.getByText('No recipe called that. “Eating out” will be planned as a meal without a recipe.'),
    ).toBeVisible();
    await typed.getByRole('button', { name: 'Plan meal' }).click();
    await expect(notice(page, /^Eating out planned for lunch/)).toBeVisible();

    // Arrow keys go through the week's cells in order: the third is the first day's dinner.
    await expect(page.getByRole('button', { name: 'Move Soup' })).toBeVisible();
    await page.getByRole('button', { name: 'Make the shopping list for this week' }).click();
    await expect(notice(page, /^Shopping list updated: 2 items from this week's meals$/)).toBeVisible();
    await expect(page.getByRole('heading', { level: 1, name: 'Shopping list' })).toBeVisible();
    // 200 g for 2 (planned for 2) and 1.2 kg for 4 (planned for 4); 2 onions and 1 onion.
    await expect(page.getByRole('checkbox', { name: 'Tick flour' }).locator('..')).toContainText('1,4 kg');
    await expect(page.getByRole('checkbox', { name: 'Tick onions' }).locator('..')).toContainText('3 onions');
    await expect(page.getByText('For Soup, Pie').or(page.getByText('For Pie, Soup')).first()).toBeVisible();

    // A ticked item stays ticked when the list is made again with the same amounts.
    await page.getByRole('checkbox', { name: 'Tick onions' }).click();
    await expect(page.getByRole('checkbox', { name: 'Untick onions' })).toBeChecked();
    await page.getByRole('button', { name: 'Make the list from your meal plan' }).click();
    await page.getByRole('menuitem', { name: "This week's meals" }).click();
    await expect(notice(page, "2 items from this week's meals")).toBeVisible();
    await expect(page.getByRole('checkbox', { name: 'Untick onions' })).toBeChecked();
  });

  test('the shopping list: typed items, ticks, making it again, Clear ticked and Undo', async ({ page, quorbit }) => {
    await openRoute(page, quorbit, '/meals/shopping');
    await expect(page.getByRole('heading', { name: 'Nothing to buy' })).toBeVisible();
    const field = page.getByLabel('Add an item, e.g. 2 kg potatoes');
    await field.fill('   -   ');
    await page.getByRole('button', { name: 'Add to the list' }).click();
    await expect(page.getByText('Type what you need, e.g. “2 kg potatoes”.')).toBeVisible();
    await expect(field).toHaveValue('   -   ');
    await field.fill('2 kg potatoes');
    await page.getByRole('button', { name: 'Add to the list' }).click();
    await expect(field).toHaveValue('');
    await field.fill('1 l milk');
    await page.keyboard.press('Enter');
    await expect(page.getByRole('region', { name: 'Dairy & eggs' })).toContainText('1 l milk');
    await expect(page.getByText('2 to get')).toBeVisible();

    await page.getByRole('checkbox', { name: 'Tick milk' }).click();
    await expect(page.getByRole('checkbox', { name: 'Untick milk' })).toBeChecked();
    await expect(page.getByText('2 to get')).toHaveCount(0);
    await expect(page.getByText('1 to get, 1 in your basket')).toBeVisible();
    await expect(page.getByText('In your basket (1)')).toBeVisible();

    await page.getByRole('button', { name: 'Make the list from your meal plan' }).click();
    await page.getByRole('menuitem', { name: "This week's meals" }).click();
    await expect(notice(page, 'No recipes planned for this week yet')).toBeVisible();
    await expect(page.getByRole('checkbox', { name: 'Untick milk' })).toBeChecked();

    await page.getByRole('button', { name: 'Clear ticked' }).click();
    const cleared = page.getByLabel('Notifications').getByText('1 ticked item cleared').locator('..');
    await expect(page.getByRole('checkbox', { name: 'Untick milk' })).toHaveCount(0);
    await cleared.getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Items put back')).toBeVisible();
    await expect(page.getByRole('checkbox', { name: 'Untick milk' })).toBeChecked();

    await page.getByRole('button', { name: 'Edit potatoes' }).click();
    const item = page.getByRole('dialog', { name: 'Edit item' });
    await expect(item.getByLabel('Amount')).toHaveValue('2');
    await item.getByLabel('Amount').fill('two');
    await item.getByRole('button', { name: 'Save' }).click();
    await expect(item.getByText('Use a number for the amount, like 2 or 1,5.')).toBeVisible();
    await item.getByLabel('Amount').fill('2,5');
    await item.getByRole('button', { name: 'Save' }).click();
    await expect(notice(page, 'Item saved')).toBeVisible();
    await expect(page.getByRole('checkbox', { name: 'Tick potatoes' }).locator('..')).toContainText('2,5 kg');

    await page.getByRole('button', { name: 'More', exact: true }).click();
    await page.getByRole('menuitem', { name: 'Clear the whole list' }).click();
    const confirm = page.getByRole('dialog', { name: 'Clear the whole list?' });
    await expect(confirm.getByText('All 2 items are removed, ticked or not.')).toBeVisible();
    await confirm.getByRole('button', { name: 'Clear list' }).click();
    await expect(page.getByRole('heading', { name: 'Nothing to buy' })).toBeVisible();
  });

  test('a recipe duplicated, planned for today, moved, cleared with the week and deleted, each with Undo', async ({
    page,
    quorbit,
  }) => {
    await addRecipe(page, 'Stew', '4', '1 kg beef\n2 carrots');
    await page.getByRole('button', { name: 'More options' }).click();
    await page.getByRole('menuitem', { name: 'Duplicate' }).click();
    await expect(notice(page, 'Recipe duplicated')).toBeVisible();
    await expect(page.getByRole('heading', { level: 1, name: 'Stew (copy)' })).toBeVisible();
    await page.getByRole('button', { name: 'Add to favourites' }).click();
    await expect(page.getByRole('button', { name: 'Remove from favourites' })).toBeVisible();

    await page.getByRole('button', { name: 'Add to shopping list' }).click();
    const added = page.getByLabel('Notifications').getByText('2 ingredients added to the shopping list').locator('..');
    await added.getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Removed from the list')).toBeVisible();

    await page.getByRole('button', { name: 'Add to meal plan' }).click();
    await page.getByRole('dialog', { name: 'Plan “Stew (copy)”' }).getByRole('button', { name: 'Plan meal' }).click();
    await expect(notice(page, 'Stew (copy) planned for dinner, today')).toBeVisible();

    // The card shows today's meal.
    await openRoute(page, quorbit, '/');
    const card = page.getByRole('region', { name: 'Meals' });
    await expect(card.getByText('Stew (copy)')).toBeVisible();
    await expect(card.getByText('Dinner · 4 servings')).toBeVisible();

    await openRoute(page, quorbit, '/meals/plan');
    await page.getByRole('button', { name: /^Stew \(copy\)/ }).click();
    const meal = page.getByRole('dialog', { name: 'Stew (copy)' });
    await meal.getByRole('button', { name: 'More servings' }).click();
    await expect(meal.getByText('5 servings')).toBeVisible();
    await meal.getByLabel('Meal').selectOption({ label: 'Lunch' });
    await expect(meal.getByText(/^Lunch, /)).toBeVisible();
    await meal.getByRole('button', { name: 'Done' }).click();
    await expect(page.getByRole('button', { name: /^Stew \(copy\) ×5/ })).toBeVisible();

    await page.getByRole('button', { name: 'Week options' }).click();
    await page.getByRole('menuitem', { name: 'Clear this week' }).click();
    const clear = page.getByRole('dialog', { name: 'Clear this week?' });
    await expect(clear.getByText(/^All 1 planned meals for .* are removed\. Your recipes stay\.$/)).toBeVisible();
    await clear.getByRole('button', { name: 'Clear week' }).click();
    await expect(page.getByRole('button', { name: /^Stew \(copy\)/ })).toHaveCount(0);
    await page
      .getByLabel('Notifications')
      .getByText('Week cleared')
      .locator('..')
      .getByRole('button', { name: 'Undo' })
      .click();
    await expect(notice(page, 'Meals put back')).toBeVisible();
    await expect(page.getByRole('button', { name: /^Stew \(copy\)/ })).toBeVisible();

    // Deleting the recipe keeps the planned meal under its name; Undo puts the link back.
    await openRoute(page, quorbit, '/meals');
    await page.getByRole('link', { name: /Stew \(copy\)/ }).click();
    await page.getByRole('button', { name: 'More options' }).click();
    await page.getByRole('menuitem', { name: 'Delete recipe' }).click();
    const confirm = page.getByRole('dialog', { name: 'Delete “Stew (copy)”?' });
    await expect(confirm.getByText('Meals you planned with it stay in your plan under the same name.')).toBeVisible();
    await confirm.getByRole('button', { name: 'Delete recipe' }).click();
    await expect(page.getByRole('heading', { level: 1, name: 'Recipes' })).toBeVisible();
    const deleted = page.getByLabel('Notifications').getByText('Recipe “Stew (copy)” deleted').locator('..');
    await deleted.getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Recipe restored')).toBeVisible();
    await expect(page.getByRole('link', { name: /Stew \(copy\)/ })).toBeVisible();
  });

  test('on a narrow window the meals pages share the "Meals sections" bar', async ({ page }) => {
    const sections = page.getByRole('navigation', { name: 'Meals sections' });
    await expect(sections).toBeHidden();
    await page.setViewportSize({ width: 600, height: 900 });
    await expect(sections.getByRole('link', { name: 'Recipes' })).toHaveAttribute('aria-current', 'page');
    await sections.getByRole('link', { name: 'Shopping' }).click();
    await expect(page.getByRole('heading', { level: 1, name: 'Shopping list' })).toBeVisible();
    await sections.getByRole('link', { name: 'Meal plan' }).click();
    await expect(page.getByRole('heading', { level: 1, name: 'Meal plan' })).toBeVisible();
    await expect(sections.getByRole('link', { name: 'Recipes' })).not.toHaveAttribute('aria-current', 'page');
  });

  test('switched off, every meals page says so', async ({ page, quorbit }) => {
    await quorbit.call('settings.update', { mealsEnabled: false });
    for (const path of ['/meals', '/meals/plan', '/meals/shopping', '/meals/recipes/any']) {
      await openRoute(page, quorbit, path);
      await expect(page.getByText('Meals is switched off')).toBeVisible();
      await expect(
        page.getByText('Turn it back on under Settings › Modules. Your recipes and lists are kept.'),
      ).toBeVisible();
    }
  });
});
