import { test, expect } from '../support/fixtures';
import { createVault } from '../support/session';
import type { Page } from '@playwright/test';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

async function undo(page: Page) {
  await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).last().click();
}

test.describe('reading and media', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await page.goto(quorbit.origin + '/media');
  });

  test('a book read to the end counts towards the reading goal; highlights, filters and delete undo', async ({
    page,
  }) => {
    await expect(page.getByRole('heading', { name: 'Your library is empty' })).toBeVisible();
    await page.getByRole('button', { name: 'Add a book', exact: true }).click();
    const dialog = page.getByRole('dialog', { name: 'Add to Reading & Media' });
    await expect(dialog.getByLabel('Type')).toHaveValue('book');
    await dialog.getByRole('button', { name: 'Add', exact: true }).click();
    await expect(dialog.getByText('Give it a title.')).toBeVisible();
    await dialog.getByLabel('Title').fill('Dune');
    await dialog.getByLabel('Author (optional)').fill('Frank Herbert');
    await dialog.getByLabel('Tags (optional)').fill('#Sci-Fi');
    await dialog.getByLabel('Tags (optional)').press('Enter');
    await dialog.getByRole('button', { name: 'Add', exact: true }).click();
    await expect(notice(page, '“Dune” added')).toBeVisible();
    await expect(page.getByRole('heading', { level: 1, name: 'Dune' })).toBeVisible();

    // A reading goal of two books for this year.
    await page.getByRole('link', { name: 'Reading & Media' }).first().click();
    await page.getByRole('button', { name: 'Set goal' }).click();
    const goalDialog = page.getByRole('dialog', { name: /^Reading goal \d{4}$/ });
    await goalDialog.getByLabel('Books to finish').fill('0');
    await goalDialog.getByRole('button', { name: 'Save' }).click();
    await expect(goalDialog.getByText('Enter a whole number from 1 to 1000.')).toBeVisible();
    await goalDialog.getByLabel('Books to finish').fill('2');
    await goalDialog.getByRole('button', { name: 'Save' }).click();
    await expect(notice(page, /^Reading goal for \d{4}: 2 books$/)).toBeVisible();
    await expect(page.getByText(/^0 of 2 books in \d{4}$/)).toBeVisible();

    // Reading, then Done: the first book of the goal; Undo puts it back to Reading.
    await page.getByRole('link', { name: 'Dune by Frank Herbert, Book, Want to read' }).click();
    const status = page.getByRole('group', { name: 'Status' });
    await status.getByText('Reading', { exact: true }).click();
    await expect(notice(page, 'Marked as reading')).toBeVisible();
    await status.getByText('Done', { exact: true }).click();
    await expect(notice(page, /^Book 1 of 2 for \d{4}$/)).toBeVisible();
    await expect(page.getByText(/· in 1 day/)).toBeVisible();
    await undo(page);
    await expect(notice(page, 'Restored')).toBeVisible();
    await expect(status.getByRole('radio', { name: 'Reading' })).toBeChecked();

    // The rating: a star, and the same star again clears it.
    const stars = page.getByRole('group', { name: 'Your rating for Dune' });
    await stars.getByRole('button', { name: '4 stars', exact: true }).click();
    await expect(page.getByText('4/5')).toBeVisible();
    await stars.getByRole('button', { name: '4 stars (tap again to clear)' }).click();
    await expect(page.getByText('4/5')).toBeHidden();

    // A highlight added, deleted and brought back.
    await page.getByLabel('A quote or idea worth keeping').fill('Fear is the mind-killer.');
    await page.getByLabel('Page', { exact: true }).fill('p. 8');
    await page.getByRole('button', { name: 'Add', exact: true }).click();
    await expect(notice(page, 'Highlight added')).toBeVisible();
    await expect(page.getByRole('heading', { name: 'Highlights 1' })).toBeVisible();
    await page.getByRole('button', { name: 'Delete highlight' }).click();
    await expect(notice(page, 'Highlight deleted')).toBeVisible();
    await expect(page.getByText('No highlights yet. Save quotes and ideas you want to remember.')).toBeVisible();
    await undo(page);
    await expect(notice(page, 'Highlight restored')).toBeVisible();
    await expect(page.getByText('Fear is the mind-killer.')).toBeVisible();

    // Notes save as typed.
    await page.getByRole('textbox', { name: 'Notes' }).fill('Read it in one summer.');
    await expect(page.getByRole('status').filter({ hasText: 'Saved' })).toBeVisible();

    // The tag button filters the library; the chip removes the filter.
    await page.getByRole('button', { name: 'Show everything tagged Sci-Fi' }).click();
    await expect(page).toHaveURL(/\/media$/);
    await expect(page.getByRole('button', { name: 'Remove tag filter Sci-Fi' })).toBeVisible();
    await page.getByRole('button', { name: 'Remove tag filter Sci-Fi' }).click();
    await expect(page.getByRole('button', { name: 'Remove tag filter Sci-Fi' })).toBeHidden();

    // Search needs every word; Clear filters brings everything back.
    const search = page.getByRole('searchbox', { name: 'Search your library' });
    await search.fill('dune herbert');
    await expect(page.getByRole('link', { name: /^Dune by Frank Herbert/ })).toBeVisible();
    await search.fill('dune villeneuve');
    await expect(page.getByText('No items match “dune villeneuve” with these filters.')).toBeVisible();
    await page.getByRole('button', { name: 'Clear filters' }).click();
    await expect(search).toHaveValue('');
    await expect(page.getByRole('link', { name: /^Dune by Frank Herbert/ })).toBeVisible();

    // Delete asks first, then Undo restores it.
    await page.getByRole('link', { name: /^Dune by Frank Herbert/ }).click();
    await page.getByRole('button', { name: 'Options' }).click();
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    const confirm = page.getByRole('dialog', { name: 'Delete “Dune”?' });
    await expect(
      confirm.getByText('This book and its notes and highlights will be deleted. You can undo straight after.'),
    ).toBeVisible();
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await expect(notice(page, '“Dune” deleted')).toBeVisible();
    await expect(page).toHaveURL(/\/media$/);
    await undo(page);
    await expect(page.getByRole('link', { name: /^Dune by Frank Herbert/ })).toBeVisible();
  });

  test('a reading goal linked to a goal shows on the goal page', async ({ page, quorbit }) => {
    await page.goto(quorbit.origin + '/goals');
    await page.getByRole('button', { name: 'Add a goal' }).click();
    const goalDialog = page.getByRole('dialog', { name: 'New goal' });
    await goalDialog.getByLabel('Goal', { exact: true }).fill('Read more');
    await goalDialog.getByRole('button', { name: 'Add goal' }).click();
    await expect(notice(page, 'Goal “Read more” added')).toBeVisible();

    await page.goto(quorbit.origin + '/media');
    await page.getByRole('button', { name: 'Set goal' }).click();
    const dialog = page.getByRole('dialog', { name: /^Reading goal \d{4}$/ });
    await dialog.getByLabel('Books to finish').fill('10');
    await dialog.getByLabel('Link to a goal (optional)').selectOption({ label: 'Read more' });
    await dialog.getByRole('button', { name: 'Save' }).click();
    await expect(notice(page, /^Reading goal for \d{4}: 10 books$/)).toBeVisible();
    await page.getByRole('link', { name: 'Read more' }).click();
    await expect(page.getByRole('link', { name: /^Books read in \d{4}$/ })).toBeVisible();
    await expect(page.getByText('0 / 10')).toBeVisible();
  });

  test('the dashboard card offers the first item and then shows what is in progress', async ({ page, quorbit }) => {
    await page.goto(quorbit.origin + '/');
    const card = page.getByRole('region', { name: 'Reading & Media' });
    await expect(card.getByText('Nothing in your library yet.')).toBeVisible();
    await card.getByRole('button', { name: 'Add a book or film' }).click();
    const dialog = page.getByRole('dialog', { name: 'Add to Reading & Media' });
    await dialog.getByLabel('Type').selectOption({ label: 'Film' });
    await dialog.getByLabel('Title').fill('Arrival');
    await dialog.getByLabel('Status').selectOption({ label: 'Watching' });
    // The core starts it today.
    await expect(dialog.getByRole('button', { name: /^Date: .*Change date$/ })).toBeVisible();
    await dialog.getByRole('button', { name: 'Add', exact: true }).click();
    await expect(notice(page, '“Arrival” added')).toBeVisible();
    await page.goto(quorbit.origin + '/');
    await expect(card.getByText('1 in progress')).toBeVisible();
    await expect(card.getByRole('link', { name: 'Arrival' })).toBeVisible();
    await expect(card.getByRole('link', { name: 'See all of Reading & Media' })).toBeVisible();
  });
});
