// The wishlist as a user meets it: adding a wish (a blank name refused), the
// cooling pill, the cooling-off turned off in Settings, buying with the
// warranty handed to the vault, dropping and deleting with Undo, the card.
import type { Page } from '@playwright/test';
import { test, expect } from '../support/fixtures';
import { createVault } from '../support/session';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

const wish = (page: Page, name: string) => page.getByRole('listitem', { name });

async function addWish(page: Page, name: string, price: string, opener = 'New wish') {
  await page.getByRole('button', { name: opener }).click();
  const dialog = page.getByRole('dialog', { name: 'New wish' });
  await dialog.getByLabel('Name').fill(name);
  await dialog.getByLabel('Price').fill(price);
  await dialog.getByRole('button', { name: 'Add to wishlist' }).click();
  await expect(notice(page, `${name} added`)).toBeVisible();
  await expect(dialog).toBeHidden();
}

test.describe('wishlist', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await page.goto(quorbit.origin + '/wishlist');
    await expect(page.getByRole('heading', { name: 'What would you like to buy?' })).toBeVisible();
    await expect(page.getByText(/A 30-day cooling-off period stops impulse buys/)).toBeVisible();
  });

  test('a wish saved up for waits out its cooling-off and shows on the dashboard', async ({ page, quorbit }) => {
    await page.getByRole('button', { name: 'Add a wish' }).click();
    const dialog = page.getByRole('dialog', { name: 'New wish' });
    await dialog.getByLabel('Price').fill('duizend');
    await dialog.getByRole('button', { name: 'Add to wishlist' }).click();
    await expect(dialog.getByRole('alert')).toHaveText('Give it a name.');
    await dialog.getByLabel('Name').fill('Road bike');
    await dialog.getByRole('button', { name: 'Add to wishlist' }).click();
    await expect(dialog.getByRole('alert')).toHaveText('Enter the price like 349,00, or leave it empty.');
    await dialog.getByLabel('Price').fill('1000');
    await dialog.getByLabel('Priority').selectOption({ label: 'Must have' });
    await dialog.getByLabel('Link (optional)').fill('shop.example.com/bike');
    await dialog.getByRole('switch', { name: 'Saving for this' }).click();
    await dialog.getByLabel('Saved so far').fill('250');
    await dialog.getByRole('button', { name: 'Add to wishlist' }).click();
    await expect(notice(page, 'Road bike added')).toBeVisible();

    const card = wish(page, 'Road bike');
    await expect(page.getByText('1 wanted · €\u00a01.000,00 · €\u00a0750,00 still to save')).toBeVisible();
    await expect(card.getByText(/^Cooling off: can buy from .+ \(30 days\)$/)).toBeVisible();
    await expect(card.getByRole('button', { name: 'Bought it' })).toBeHidden();
    await expect(card.getByRole('progressbar', { name: 'Saved for Road bike' })).toHaveAttribute('aria-valuenow', '25');
    await expect(card.getByText('€\u00a0250,00 saved of €\u00a01.000,00 · 25%')).toBeVisible();
    await expect(card.getByRole('link', { name: 'Open link' })).toHaveAttribute(
      'href',
      'https://shop.example.com/bike',
    );

    // Editing: turning saving off keeps what was saved.
    await page.getByRole('button', { name: 'Options for Road bike' }).click();
    await page.getByRole('menuitem', { name: 'Edit' }).click();
    const edit = page.getByRole('dialog', { name: 'Edit wish' });
    await edit.getByRole('switch', { name: 'Saving for this' }).click();
    await edit.getByRole('button', { name: 'Save' }).click();
    await expect(notice(page, 'Saved')).toBeVisible();
    await expect(card.getByRole('progressbar')).toBeHidden();
    await page.getByRole('button', { name: 'Options for Road bike' }).click();
    await page.getByRole('menuitem', { name: 'Edit' }).click();
    await edit.getByRole('switch', { name: 'Saving for this' }).click();
    await expect(edit.getByLabel('Saved so far')).toHaveValue('250,00');
    await edit.getByRole('button', { name: 'Cancel' }).click();

    await page.goto(quorbit.origin + '/');
    const dashboard = page.getByRole('region', { name: 'Wishlist' });
    await expect(dashboard.getByRole('link', { name: /Road bike/ })).toBeVisible();
    await dashboard.getByRole('link', { name: 'Open wishlist' }).click();
    await expect(page.getByRole('heading', { name: 'Wishlist', level: 1 })).toBeVisible();
  });

  test('with the cooling-off off it can be bought at once and its warranty lands in the vault', async ({
    page,
    quorbit,
  }) => {
    await page.goto(quorbit.origin + '/settings');
    await page.getByLabel('Cooling-off period').selectOption({ label: 'Off' });
    await expect(notice(page, 'Cooling-off period saved')).toBeVisible();
    await page.goto(quorbit.origin + '/wishlist');
    await expect(page.getByText(/cooling-off period stops impulse buys/)).toBeHidden();
    await addWish(page, 'Espresso machine', '349', 'Add a wish');

    const card = wish(page, 'Espresso machine');
    await card.getByRole('button', { name: 'Bought it' }).click();
    const bought = page.getByRole('dialog', { name: 'Bought Espresso machine' });
    await expect(bought.getByText('Logs the purchase and moves it to Bought.')).toBeVisible();
    await expect(bought.getByLabel('Paid')).toHaveValue('349,00');
    await bought.getByLabel('Paid').fill('ten');
    await bought.getByRole('button', { name: 'Mark as bought' }).click();
    await expect(bought.getByRole('alert')).toHaveText('Enter the amount like 349,00, or leave it empty.');
    await bought.getByLabel('Paid').fill('329');
    await bought.getByLabel('Store (optional)').fill('Koffiehuis');
    await expect(bought.getByRole('switch', { name: 'Add a warranty to the Vault next' })).toBeChecked();
    await bought.getByRole('button', { name: 'Mark as bought' }).click();
    await expect(notice(page, 'Espresso machine bought')).toBeVisible();

    const vault = page.getByRole('dialog', { name: 'New vault item' });
    await expect(vault.getByLabel('Type')).toHaveValue('warranty');
    await expect(vault.getByLabel('Name')).toHaveValue('Espresso machine warranty');
    await expect(vault.getByLabel('Shop or brand (optional)')).toHaveValue('Koffiehuis');
    await vault.getByRole('button', { name: 'Add to vault' }).click();
    await expect(notice(page, 'Espresso machine warranty added to the vault')).toBeVisible();

    await page.getByText('Bought (1)', { exact: true }).click();
    const done = wish(page, 'Espresso machine');
    await expect(done.getByText(/^Bought .+ for €\u00a0329,00 at Koffiehuis$/)).toBeVisible();
    await expect(done.getByRole('link', { name: 'Warranty in Vault' })).toBeVisible();
    await page.getByRole('button', { name: 'Options for Espresso machine' }).click();
    await expect(page.getByRole('menuitem', { name: 'Add warranty to Vault' })).toBeHidden();
    await page.getByRole('menuitem', { name: 'Put back on the wishlist' }).click();
    await expect(notice(page, 'Back on the wishlist')).toBeVisible();
    await page.getByText('Wanted (1)', { exact: true }).click();
    await expect(wish(page, 'Espresso machine').getByRole('button', { name: 'Bought it' })).toBeVisible();
  });

  test('a dropped wish and a deleted one come back on Undo', async ({ page }) => {
    await addWish(page, 'Tent', '220', 'Add a wish');
    await page.getByRole('button', { name: 'Options for Tent' }).click();
    await page.getByRole('menuitem', { name: "Don't want it any more" }).click();
    await expect(notice(page, 'Tent dropped')).toBeVisible();
    await expect(page.getByText('Nothing here yet.')).toBeVisible();
    await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Back on the list')).toBeVisible();
    await expect(wish(page, 'Tent')).toBeVisible();

    await page.getByRole('button', { name: 'Options for Tent' }).click();
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    const confirm = page.getByRole('dialog', { name: 'Delete “Tent”?' });
    await expect(confirm.getByText("It's removed from your wishlist. A linked Vault warranty is kept.")).toBeVisible();
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await expect(notice(page, 'Wish deleted')).toBeVisible();
    await expect(page.getByRole('heading', { name: 'What would you like to buy?' })).toBeVisible();
    await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Wish restored')).toBeVisible();
    await expect(wish(page, 'Tent')).toBeVisible();
  });
});
