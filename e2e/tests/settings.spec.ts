import { test, expect } from '../support/fixtures';
import { createVault, openRoute } from '../support/session';
import type { Page } from '@playwright/test';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}
function section(page: Page, name: string) {
  return page.getByRole('group', { name, exact: true });
}

test.describe('settings', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
  });

  test('every section in order, each change saved on the spot', async ({ page, quorbit }) => {
    await openRoute(page, quorbit, '/settings');
    await expect(page.getByText('Changes are saved automatically.')).toBeVisible();
    await expect(page.getByRole('main').getByRole('heading', { level: 2 })).toHaveText([
      'Personal',
      'Appearance',
      'Date & time',
      'Money',
      'Security',
      'Modules',
      'Sidebar order',
      'Data',
    ]);
    await expect(page.getByText('Quorbit 0.1.0 · Stored locally and encrypted')).toBeVisible();

    // Name: 41 characters fit the box and are refused; Enter saves; emptying removes it.
    const name = page.getByLabel('Your name');
    await name.fill('A'.repeat(41));
    await name.press('Enter');
    await expect(page.getByText('Keep it to 40 characters or fewer.')).toBeVisible();
    await name.fill('Ada');
    await name.press('Enter');
    await expect(notice(page, 'Hello, Ada! Name saved')).toBeVisible();
    await name.fill('');
    await name.blur();
    await expect(notice(page, 'Name removed')).toBeVisible();

    // Accent: a preset, then custom hex without "#", then a refusal.
    const accent = section(page, 'Appearance');
    const preset = section(page, 'Preset colours').getByRole('button', { pressed: false }).first();
    const presetName = (await preset.getAttribute('aria-label')) ?? '';
    await preset.click();
    await expect(notice(page, `Accent colour set to ${presetName}`)).toBeVisible();
    await expect(accent.getByRole('button', { name: `${presetName} (selected)` })).toBeVisible();
    await accent.getByLabel('Custom colour', { exact: true }).fill('0a84ff');
    await accent.getByRole('button', { name: 'Apply' }).click();
    await expect(notice(page, 'Custom accent colour saved')).toBeVisible();
    expect(await quorbit.call<{ accent: string }>('settings.get')).toMatchObject({ accent: '#0A84FF' });
    await accent.getByLabel('Custom colour', { exact: true }).fill('#12345');
    await accent.getByRole('button', { name: 'Apply' }).click();
    await expect(accent.getByText('Use 6 hex digits, like #0A84FF.')).toBeVisible();

    // A module switch: the wishlist's cooling-off period goes with it.
    const modules = section(page, 'Modules');
    await expect(modules.getByLabel('Cooling-off period')).toBeVisible();
    await modules.getByRole('switch', { name: 'Wishlist' }).click();
    await expect(notice(page, 'Wishlist switched off')).toBeVisible();
    await expect(modules.getByRole('switch', { name: 'Wishlist' })).not.toBeChecked();
    await expect(modules.getByLabel('Cooling-off period')).toBeHidden();

    await page.getByLabel('Week starts on').selectOption({ label: 'Sunday' });
    await expect(notice(page, 'Settings saved')).toBeVisible();
  });

  test('clear all data and reset settings, each with Undo', async ({ page, quorbit }) => {
    await quorbit.call('tasks.quickAdd', { title: 'Water the plants' });
    await quorbit.call('tasks.quickAdd', { title: 'Call the bank' });
    await openRoute(page, quorbit, '/settings');
    const data = section(page, 'Data');
    await expect(data.getByText(/^2 tasks, 0 lists, /)).toBeVisible();

    await data.getByRole('button', { name: 'Clear all data' }).click();
    const confirm = page.getByRole('dialog', { name: 'Clear all data?' });
    await expect(confirm.getByText(/^All 2 tasks, 0 lists,/)).toBeVisible();
    await confirm.getByRole('button', { name: 'Clear all' }).click();
    await expect(data.getByText(/^0 tasks, /)).toBeVisible();
    await expect(data.getByRole('button', { name: 'Clear all data' })).toBeDisabled();
    await page
      .getByRole('status')
      .filter({ hasText: 'All data cleared' })
      .getByRole('button', { name: 'Undo' })
      .click();
    await expect(notice(page, 'Data restored')).toBeVisible();
    await expect(data.getByText(/^2 tasks, /)).toBeVisible();

    await page.getByLabel('Your name').fill('Grace');
    await page.getByLabel('Your name').press('Enter');
    await expect(notice(page, 'Hello, Grace! Name saved')).toBeVisible();
    await data.getByRole('button', { name: 'Reset settings' }).click();
    await page.getByRole('dialog', { name: 'Reset settings?' }).getByRole('button', { name: 'Reset' }).click();
    await expect(page.getByLabel('Your name')).toHaveValue('');
    await page.getByRole('status').filter({ hasText: 'Settings reset' }).getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Settings restored')).toBeVisible();
    await expect(page.getByLabel('Your name')).toHaveValue('Grace');
  });
});
