import { test, expect } from '../support/fixtures';
import { createVault } from '../support/session';
import type { Page } from '@playwright/test';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

test.describe('notes', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await page.goto(quorbit.origin + '/notes');
  });

  test('write a note in a folder with a tag, find it by search after a reload, delete and undo', async ({ page }) => {
    const main = page.getByRole('main');
    await expect(main.getByRole('heading', { name: 'No notes yet' })).toBeVisible();

    // A folder first: it becomes the filter, so the new note lands in it.
    await main.getByRole('button', { name: 'New folder' }).click();
    const dialog = page.getByRole('dialog', { name: 'New folder' });
    await dialog.getByRole('button', { name: 'Create' }).click();
    await expect(dialog.getByText('Give the folder a name.')).toBeVisible();
    await dialog.getByLabel('Name').fill('Trips');
    await dialog.getByRole('button', { name: 'Create' }).click();
    await expect(notice(page, 'Folder “Trips” created')).toBeVisible();
    await expect(main.getByRole('button', { name: 'Trips 0' })).toHaveAttribute('aria-pressed', 'true');

    await main.getByRole('button', { name: 'New note' }).first().click();
    await expect(page).toHaveURL(/\/notes\/[0-9a-f-]+$/);
    const editor = main.getByRole('form', { name: 'Note' });
    await editor.getByLabel('Title').fill('Café plans');
    await editor.getByLabel('Note text (Markdown)').fill('Book the table for Friday.');
    await editor.getByLabel('Tags').fill('food');
    await editor.getByLabel('Tags').press('Enter');
    await expect(editor.getByRole('status').filter({ hasText: 'Saved' })).toBeVisible();
    await expect(editor.getByLabel('Folder')).toHaveValue(/.+/);
    await expect(main.getByRole('button', { name: 'Trips 1' })).toBeVisible();

    // Bold through the toolbar over the typed word, then pin.
    const text = editor.getByLabel('Note text (Markdown)');
    await text.evaluate((area: HTMLTextAreaElement) => area.setSelectionRange(9, 14));
    await editor.getByRole('toolbar', { name: 'Formatting' }).getByRole('button', { name: 'Bold' }).click();
    await expect(text).toHaveValue('Book the **table** for Friday.');
    await text.press('Control+k');
    await expect(text).toHaveValue('Book the **[table](https://)** for Friday.');
    await text.fill('Book the **table** for Friday.');
    await editor.getByRole('button', { name: 'Pin note' }).click();
    await expect(notice(page, 'Note pinned to the top')).toBeVisible();
    await expect(editor.getByRole('status').filter({ hasText: 'Saved' })).toBeVisible();

    await page.reload();
    await main.getByRole('searchbox', { name: 'Search notes' }).fill('cafe friday');
    const results = main.getByRole('list', { name: '1 note' });
    await expect(results.getByRole('link', { name: /Café plans/ })).toBeVisible();
    await expect(results.getByRole('img', { name: 'Pinned' })).toBeVisible();
    await main.getByRole('searchbox', { name: 'Search notes' }).fill('cafe zebra');
    await expect(main.getByText('Nothing matches “cafe zebra” here.')).toBeVisible();
    await main.getByRole('button', { name: 'Show all notes' }).click();
    await main.getByRole('button', { name: 'Show notes tagged food' }).click();
    await expect(main.getByRole('button', { name: 'Remove tag filter food' })).toBeVisible();
    await expect(main.getByRole('list', { name: '1 note' })).toBeVisible();
    await main.getByRole('button', { name: 'Remove tag filter food' }).click();

    // Delete the note and take it back.
    await main.getByRole('link', { name: /Café plans/ }).click();
    await editor.getByRole('button', { name: 'Note options' }).click();
    await page.getByRole('menuitem', { name: 'Delete note' }).click();
    const confirm = page.getByRole('dialog', { name: 'Delete this note?' });
    await expect(confirm.getByText('“Café plans” will be deleted. You can undo this right after.')).toBeVisible();
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await expect(notice(page, 'Note deleted')).toBeVisible();
    await expect(page).toHaveURL(/\/notes$/);
    await expect(main.getByRole('heading', { name: 'No notes yet' })).toBeVisible();
    await page.getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Note restored')).toBeVisible();
    await expect(main.getByRole('link', { name: /Café plans/ })).toBeVisible();
  });

  test('the preview shows raw HTML as text and drops unsafe links', async ({ page }) => {
    const main = page.getByRole('main');
    await main.getByRole('button', { name: 'New note' }).first().click();
    const editor = main.getByRole('form', { name: 'Note' });
    await editor
      .getByLabel('Note text (Markdown)')
      .fill(
        '# Plan\n\n<b>bold?</b>\n\n[safe](https://example.org) [bad](javascript:alert(1))\n\n![cat](https://example.org/cat.png)',
      );
    await editor.getByRole('group', { name: 'Editor view' }).getByRole('button', { name: 'Preview' }).click();
    const preview = editor.getByRole('region', { name: 'Preview' });
    await expect(preview.getByRole('heading', { name: 'Plan' })).toBeVisible();
    await expect(preview.getByText('<b>bold?</b>')).toBeVisible();
    await expect(preview.getByRole('link', { name: 'safe' })).toHaveAttribute('href', 'https://example.org');
    await expect(preview.getByRole('link', { name: 'safe' })).toHaveAttribute('rel', /noopener/);
    await expect(preview.getByRole('link', { name: 'bad' })).toHaveCount(0);
    await expect(preview.getByText('bad')).toBeVisible();
    await expect(preview.getByRole('link', { name: '[image: cat]' })).toBeVisible();
    await expect(preview.locator('img')).toHaveCount(0);
    await editor.getByRole('group', { name: 'Editor view' }).getByRole('button', { name: 'Write' }).click();
    await expect(editor.getByLabel('Note text (Markdown)')).toBeVisible();
  });

  test('a blank new note goes away on leaving; deleting a folder keeps its notes and Undo moves them back', async ({
    page,
  }) => {
    const main = page.getByRole('main');
    await main.getByRole('button', { name: 'New note' }).first().click();
    await expect(main.getByRole('list', { name: '1 note' })).toBeVisible();
    await page.getByRole('navigation', { name: 'Main' }).getByRole('link', { name: 'Journal', exact: true }).click();
    await page.getByRole('navigation', { name: 'Main' }).getByRole('link', { name: 'Notes', exact: true }).click();
    await expect(main.getByRole('heading', { name: 'No notes yet' })).toBeVisible();

    await main.getByRole('button', { name: 'New folder' }).click();
    await page.getByRole('dialog', { name: 'New folder' }).getByLabel('Name').fill('Ideas');
    await page.getByRole('dialog', { name: 'New folder' }).getByRole('button', { name: 'Create' }).click();
    await main.getByRole('button', { name: 'New note' }).first().click();
    await main.getByRole('form', { name: 'Note' }).getByLabel('Title').fill('Garden shed');
    await expect(main.getByRole('status').filter({ hasText: 'Saved' })).toBeVisible();
    await expect(main.getByRole('button', { name: 'Ideas 1' })).toBeVisible();

    await main.getByRole('button', { name: 'Options for folder Ideas' }).click();
    await page.getByRole('menuitem', { name: 'Delete folder' }).click();
    const confirm = page.getByRole('dialog', { name: 'Delete folder “Ideas”?' });
    await confirm.getByRole('button', { name: 'Delete folder' }).click();
    await expect(notice(page, 'Folder “Ideas” deleted')).toBeVisible();
    await expect(main.getByRole('button', { name: 'All 1' })).toHaveAttribute('aria-pressed', 'true');
    await expect(main.getByRole('button', { name: /^Ideas/ })).toHaveCount(0);
    await page.getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Folder restored')).toBeVisible();
    await main.getByRole('button', { name: 'Ideas 1' }).click();
    await expect(main.getByRole('link', { name: /Garden shed/ })).toBeVisible();
  });

  test('a blank note goes away when the tab closes; a long list comes a page at a time', async ({ page, quorbit }) => {
    const main = page.getByRole('main');
    await main.getByRole('button', { name: 'New note' }).first().click();
    await expect(page).toHaveURL(/\/notes\/[0-9a-f-]+$/);
    await main.getByRole('form', { name: 'Note' }).getByLabel('Title').fill('Half a thought');
    await main.getByRole('form', { name: 'Note' }).getByLabel('Title').fill('');
    await page.close({ runBeforeUnload: true });
    await expect
      .poll(async () => (await quorbit.call<{ results: { total: number } }>('notes.page', {})).results.total)
      .toBe(0);

    for (let i = 1; i <= 101; i++) await quorbit.call('notes.create', { title: `Idea ${i}` });
    const next = await page.context().newPage();
    await next.goto(quorbit.url.replace('/#', '/notes#'));
    const list = next.getByRole('main').getByRole('list', { name: '101 notes' });
    await expect(list.getByRole('link')).toHaveCount(100);
    // The end of the list loads itself as it scrolls near, so a click could
    // find the button already gone; scroll as a reader would.
    await list.getByRole('link').last().scrollIntoViewIfNeeded();
    await expect(list.getByRole('link')).toHaveCount(101);
    await expect(next.getByRole('main').getByRole('button', { name: 'Show more' })).toHaveCount(0);
  });

  test('a narrow window shows the list or the note, with a way back', async ({ page }) => {
    await page.setViewportSize({ width: 800, height: 900 });
    const main = page.getByRole('main');
    await main.getByRole('button', { name: 'New note' }).first().click();
    await main.getByRole('form', { name: 'Note' }).getByLabel('Title').fill('Short list');
    await expect(main.getByRole('searchbox', { name: 'Search notes' })).toBeHidden();
    await expect(main.getByRole('group', { name: 'Editor view' }).getByRole('button', { name: 'Split' })).toHaveCount(
      0,
    );
    await main.getByRole('link', { name: 'Notes', exact: true }).click();
    await expect(main.getByRole('link', { name: /Short list/ })).toBeVisible();
  });
});
