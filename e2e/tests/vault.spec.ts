import { readFileSync } from 'node:fs';
import type { Page } from '@playwright/test';
import { test, expect, chooseFiles } from '../support/fixtures';
import { pickDaysAhead } from '../support/dates';
import { createVault } from '../support/session';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

// A 1×1 PNG, so the viewer draws a real picture.
const PNG = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==',
  'base64',
);
const PDF = Buffer.from('%PDF-1.4\n%\u00e2\u00e3\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n');

async function addPassport(page: Page) {
  await page.getByRole('button', { name: 'Add the first item' }).click();
  const dialog = page.getByRole('dialog', { name: 'New vault item' });
  await dialog.getByRole('button', { name: 'Add to vault' }).click();
  await expect(dialog.getByText('Give it a name.')).toBeVisible();
  await dialog.getByLabel('Type').selectOption({ label: 'ID & passport' });
  await dialog.getByLabel('Name').fill('Passport');
  await dialog.getByLabel('Document number').fill('NX4821');
  // The date button is named by its state; its field by the label beside it.
  const expires = dialog.locator('.field', { hasText: 'Expires on' }).getByRole('button', { name: 'Choose a date' });
  await pickDaysAhead(dialog, 100, expires);
  await expect(dialog.getByLabel('Remind me')).toHaveValue('180');
  await expect(dialog.getByText('You can attach scans and PDFs after adding it.')).toBeVisible();
  await dialog.getByRole('button', { name: 'Add to vault' }).click();
  await expect(notice(page, 'Passport added to the vault')).toBeVisible();
  await expect(dialog).toBeHidden();
}

test.describe('vault', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await page.goto(quorbit.origin + '/vault');
    await expect(page.getByRole('heading', { name: 'Keep important papers safe' })).toBeVisible();
  });

  test('a passport expiring in 100 days is expiring; its files attach, open, download, and come back on Undo', async ({
    page,
  }) => {
    await addPassport(page);
    await expect(page.getByText('1 item · 1 expiring soon')).toBeVisible();
    await expect(page.getByText('Expires in 100 days')).toBeVisible();
    await page.getByText('Expiring (1)', { exact: true }).click();
    await expect(page.getByRole('radio', { name: 'Expiring (1)' })).toBeChecked();
    await expect(page.getByRole('button', { name: 'Open Passport' })).toBeVisible();
    await page.getByRole('searchbox', { name: 'Search the vault' }).fill('passport nx4821');
    await expect(page.getByRole('button', { name: 'Open Passport' })).toBeVisible();
    await page.getByRole('searchbox', { name: 'Search the vault' }).fill('visa');
    await expect(page.getByText('Nothing matches your search.')).toBeVisible();
    await page.getByRole('searchbox', { name: 'Search the vault' }).fill('');

    await page.getByRole('button', { name: 'Open Passport' }).click();
    const dialog = page.getByRole('dialog', { name: 'Edit vault item' });
    await chooseFiles(dialog.getByRole('button', { name: 'Attach scan or PDF' }), [
      { name: 'scan.png', mimeType: 'image/png', buffer: PNG },
      { name: 'policy.pdf', mimeType: 'application/pdf', buffer: PDF },
    ]);
    await expect(notice(page, '2 files attached')).toBeVisible();
    await expect(dialog.getByText('Up to 5 MB per file. Stored encrypted on this device.')).toBeVisible();

    await dialog.getByRole('button', { name: 'Open scan.png' }).click();
    const viewer = page.getByRole('dialog', { name: 'scan.png' });
    await expect(viewer.getByRole('img', { name: 'scan.png' })).toBeVisible();
    await viewer.getByRole('button', { name: 'Close' }).click();
    await expect(viewer).toBeHidden();

    const download = page.waitForEvent('download');
    await dialog.getByRole('button', { name: 'Download policy.pdf' }).click();
    const saved = await download;
    expect(saved.suggestedFilename()).toBe('policy.pdf');
    expect(readFileSync(await saved.path())).toEqual(PDF);

    await dialog.getByRole('button', { name: 'Remove scan.png' }).click();
    await expect(dialog.getByRole('button', { name: 'Open scan.png' })).toBeHidden();
    await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'File restored')).toBeVisible();
    await expect(dialog.getByRole('button', { name: 'Open scan.png' })).toBeVisible();
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    await expect(page.getByText('No. NX4821 · 2 files')).toBeVisible();

    // Delete, then Undo brings the item back with its files.
    await page.getByRole('button', { name: 'Options for Passport' }).click();
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    const confirm = page.getByRole('dialog', { name: 'Delete “Passport”?' });
    await expect(confirm.getByText(/The item and its attached files are deleted/)).toBeVisible();
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await expect(notice(page, 'Passport deleted')).toBeVisible();
    await expect(page.getByRole('heading', { name: 'Keep important papers safe' })).toBeVisible();
    await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Restored')).toBeVisible();
    await expect(page.getByText('No. NX4821 · 2 files')).toBeVisible();

    // The dashboard card lists it.
    await page.goto(page.url().replace(/\/vault.*$/, '/'));
    const card = page.getByRole('region', { name: 'Vault' });
    await expect(card.getByText('1 expiring')).toBeVisible();
    await expect(card.getByRole('button', { name: 'Open Passport' })).toBeVisible();
  });

  test('a file over 5 MB is refused, and an HTML file named with markup opens no page and runs no script', async ({
    page,
  }) => {
    await addPassport(page);
    await page.getByRole('button', { name: 'Open Passport' }).click();
    const dialog = page.getByRole('dialog', { name: 'Edit vault item' });
    const attach = dialog.getByRole('button', { name: 'Attach scan or PDF' });

    await chooseFiles(attach, [{ name: 'big.pdf', mimeType: 'application/pdf', buffer: Buffer.alloc(5242881, 1) }]);
    await expect(notice(page, 'That file is larger than 5 MB.')).toBeVisible();
    await expect(dialog.getByRole('button', { name: 'Open big.pdf' })).toBeHidden();

    const hostile = '<img src=x onerror="window.__hacked=1">.html';
    await chooseFiles(attach, [
      {
        name: hostile,
        mimeType: 'text/html',
        buffer: Buffer.from('<script>window.__hacked = 1</script><h1>Hacked</h1>'),
      },
    ]);
    await expect(notice(page, 'File attached')).toBeVisible();
    const pages = page.context().pages().length;
    const download = page.waitForEvent('download');
    await dialog.getByRole('button', { name: `Open ${hostile}` }).click();
    const saved = await download;
    expect(saved.suggestedFilename()).not.toContain('/');
    expect(page.context().pages().length).toBe(pages);
    await expect(page.getByRole('heading', { name: 'Hacked' })).toBeHidden();
    expect(await page.evaluate(() => (window as unknown as { __hacked?: number }).__hacked)).toBeUndefined();
    await expect(dialog.getByRole('img')).toHaveCount(0);
  });
});
