import { test, expect } from '../support/fixtures';
import { createVault } from '../support/session';

// Every popup menu of the app, by the name of its button (which also names the menu).
const MENUS = ['Actions for “Buy milk”', 'List actions', 'Options for Errands'];

test('every menu moves by arrow keys, closes with Escape back to its button, and closes on a click outside', async ({
  page,
  quorbit,
}) => {
  await createVault(page, quorbit);
  await page.getByRole('complementary').getByRole('button', { name: 'New list' }).click();
  await page.getByRole('dialog', { name: 'New list' }).getByLabel('Name').fill('Errands');
  await page.getByRole('button', { name: 'Create list' }).click();
  const quickAdd = page.getByRole('textbox', { name: 'Add a task to Errands and press Enter' });
  await quickAdd.fill('Buy milk');
  await quickAdd.press('Enter');
  await expect(page.getByRole('checkbox', { name: 'Complete “Buy milk”' })).toBeVisible();

  for (const name of MENUS) {
    const button = page.getByRole('button', { name, exact: true });
    const menu = page.getByRole('menu', { name, exact: true });
    await button.click();
    const items = menu.getByRole('menuitem');
    await expect(items.first()).toBeFocused();
    await page.keyboard.press('ArrowDown');
    await expect(items.nth(1)).toBeFocused();
    await page.keyboard.press('ArrowUp');
    await expect(items.first()).toBeFocused();

    await page.keyboard.press('Escape');
    await expect(menu).toBeHidden();
    await expect(button).toBeFocused();

    await button.click();
    await expect(menu).toBeVisible();
    await page.getByRole('heading', { name: 'Errands', level: 1 }).click();
    await expect(menu).toBeHidden();
  }
});
