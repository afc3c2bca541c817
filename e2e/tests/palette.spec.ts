import { test, expect } from '../support/fixtures';
import { createVault } from '../support/session';
import type { Page } from '@playwright/test';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

const palette = (page: Page) => page.getByRole('dialog', { name: 'Search and quick actions' });
const box = (page: Page) => palette(page).getByRole('combobox', { name: 'Search everything' });

test.describe('command palette', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
  });

  test('Control+K finds tasks in score order and Enter opens the task editor', async ({ page, quorbit }) => {
    for (const title of ['Buy milk', 'Groceries', 'Milk']) await quorbit.call('tasks.quickAdd', { title });
    await quorbit.call('tasks.create', { task: { title: 'Bread', notes: 'oat milk' } });

    await page.keyboard.press('Control+K');
    await expect(palette(page)).toBeVisible();
    await expect(box(page)).toBeFocused();
    await expect(box(page)).toHaveAttribute('placeholder', 'Search everything, or type to create…');
    await expect(palette(page).getByText('Esc to close')).toBeVisible();
    await box(page).fill('milk');
    const tasks = palette(page).getByRole('group', { name: 'Tasks' });
    await expect(tasks.getByRole('option')).toHaveText([/^Milk/, /^Buy milk/, /^Bread/]);
    // The first entry is the active one; the arrows wrap around.
    await expect(tasks.getByRole('option').first()).toHaveAttribute('aria-selected', 'true');
    await box(page).press('ArrowUp');
    await expect(tasks.getByRole('option').first()).toHaveAttribute('aria-selected', 'false');
    await box(page).press('ArrowDown');
    await box(page).press('Enter');
    await expect(palette(page)).toHaveCount(0);
    const editor = page.getByRole('dialog', { name: 'Edit task' });
    await expect(editor.getByLabel('Title')).toHaveValue('Milk');
  });

  test('an unknown phrase becomes an Inbox task with Undo', async ({ page }) => {
    const searchButtons = page.getByRole('button', { name: /^Search everything \((Ctrl\+|⌘)K\)$/ });
    await expect(searchButtons).toHaveCount(2); // the sidebar's and Today's
    await searchButtons.last().click();
    await expect(palette(page)).toBeVisible();
    await page.keyboard.press('Escape');
    await expect(palette(page)).toHaveCount(0);
    await page
      .getByRole('button', { name: /^Search everything \((Ctrl\+|⌘)K\)$/ })
      .first()
      .click();
    await box(page).fill('Renew the parking permit');
    await expect(
      palette(page).getByText('No results for “Renew the parking permit”. Create it instead:'),
    ).toBeVisible();
    const create = palette(page).getByRole('group', { name: 'Create' });
    await expect(create.getByRole('option').first()).toHaveText('Add task “Renew the parking permit”');
    await box(page).press('Enter');
    await expect(notice(page, 'Task “Renew the parking permit” added to Inbox')).toBeVisible();
    await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Task removed')).toBeVisible();
  });

  test('"preferences" goes to Settings, and Control+K twice leaves an empty box', async ({ page }) => {
    await page.keyboard.press('Control+K');
    await box(page).fill('preferences');
    await palette(page).getByRole('group', { name: 'Go to' }).getByRole('option', { name: 'Settings' }).click();
    await expect(page).toHaveURL(/\/settings$/);

    await page.keyboard.press('Control+K');
    await box(page).fill('half typed');
    await page.keyboard.press('Control+K');
    await expect(palette(page)).toHaveCount(0);
    await page.keyboard.press('Control+K');
    await expect(box(page)).toHaveValue('');
    await expect(palette(page).getByRole('group', { name: 'Quick create' })).toBeVisible();
  });

  test('each create entry opens its editor with the typed title, and a new note opens', async ({ page }) => {
    const entries: [string, RegExp, string][] = [
      ['New goal “Learn to sail”', /\/goals$/, 'New goal'],
      ['New recipe “Learn to sail”', /\/meals$/, 'New recipe'],
      ['New deadline “Learn to sail”', /\/deadlines$/, 'New deadline'],
      ['Add to Reading & Media “Learn to sail”', /\/media$/, 'Add to Reading & Media'],
      ['New checklist template “Learn to sail”', /\/checklists$/, 'New checklist template'],
    ];
    for (const [entry, route, dialog] of entries) {
      await page.keyboard.press('Control+K');
      await box(page).fill('Learn to sail');
      await palette(page).getByRole('option', { name: entry }).click();
      await expect(page).toHaveURL(route);
      const editor = page.getByRole('dialog', { name: dialog });
      await expect(editor.getByRole('textbox').first()).toHaveValue('Learn to sail');
      await page.keyboard.press('Escape');
      await expect(editor).toHaveCount(0);
    }

    await page.keyboard.press('Control+K');
    await box(page).fill('Boat names');
    await palette(page).getByRole('option', { name: 'New note “Boat names”' }).click();
    await expect(page).toHaveURL(/\/notes\/[^/]+$/);
  });

  test('a refused create shows its sentence and keeps the query', async ({ page, quorbit }) => {
    await quorbit.call('test.failStore', { table: 'tasks' });
    await page.keyboard.press('Control+K');
    await box(page).fill('Call the plumber');
    await palette(page).getByRole('option', { name: 'Add task “Call the plumber”' }).click();
    await expect(page.getByLabel('Notifications').getByText(/\.$/)).toBeVisible();
    await expect(box(page)).toHaveValue('Call the plumber');
  });

  test('each quick-create entry opens its editor on its page', async ({ page, quorbit }) => {
    const { form } = await quorbit.call<{ form: Record<string, unknown> }>('vehicles.vehicleEditor', {});
    await quorbit.call('vehicles.saveVehicleForm', { form: { ...form, name: 'Family car' } });
    const entries: [string, RegExp, string | RegExp][] = [
      ['New habit', /\/habits$/, 'New habit'],
      ['New goal', /\/goals$/, 'New goal'],
      ['Add a book, film, series or podcast', /\/media$/, 'Add to Reading & Media'],
      ['New deadline', /\/deadlines$/, 'New deadline'],
      ['New checklist template', /\/checklists$/, 'New checklist template'],
      ['New bill or subscription', /\/finance\/bills$/, 'New bill'],
      ['New job application', /\/career$/, 'New job application'],
      ['Log education hours', /\/career\/education$/, 'Log education activity'],
      ['New recipe', /\/meals$/, 'New recipe'],
      ['New vault item', /\/vault$/, 'New vault item'],
      ['New home maintenance job', /\/home\/maintenance$/, 'New maintenance job'],
      ['New meter reading', /\/home\/meters$/, 'New meter reading'],
      ['New wish', /\/wishlist$/, 'New wish'],
      ['New trip', /\/travel$/, 'New trip'],
      ['New vehicle', /\/vehicles$/, 'New vehicle'],
      ['Log fuel or charging', /\/vehicles$/, /^Log a (fill-up|charge)$/],
    ];
    for (const [entry, route, dialog] of entries) {
      await page.keyboard.press('Control+K');
      await palette(page).getByRole('group', { name: 'Quick create' }).getByRole('option', { name: entry }).click();
      await expect(page).toHaveURL(route);
      const editor = page.getByRole('dialog', { name: dialog });
      await expect(editor).toBeVisible();
      await page.keyboard.press('Escape');
      await expect(editor).toHaveCount(0);
    }
  });

  test('up from the first entry wraps to "Lock Quorbit", which locks', async ({ page }) => {
    await page.keyboard.press('Control+K');
    await expect(palette(page).getByRole('option').first()).toHaveAttribute('aria-selected', 'true');
    await box(page).press('ArrowUp');
    await expect(palette(page).getByRole('option', { name: 'Lock Quorbit' })).toHaveAttribute('aria-selected', 'true');
    await box(page).press('Enter');
    await expect(page.getByRole('heading', { name: 'Quorbit is locked' })).toBeVisible();
  });

  test('the More page has its own search button', async ({ page }) => {
    await page.setViewportSize({ width: 420, height: 800 });
    await page.getByRole('link', { name: 'More' }).click();
    await page.getByRole('button', { name: 'Search everything' }).click();
    await expect(palette(page)).toBeVisible();
  });
});
