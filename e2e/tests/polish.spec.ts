// Screens looked at as a new user would: nothing cut off at 420 px, rows
// that look like the other lists, the way back from a goal at every width.
import { test, expect } from '../support/fixtures';
import { createVault } from '../support/session';
import type { Page } from '@playwright/test';

const SHOTS = process.env.QUORBIT_SHOTS;

async function shot(page: Page, name: string) {
  if (SHOTS) await page.screenshot({ path: `${SHOTS}/${name}-${page.viewportSize()?.width}.png`, fullPage: true });
}

async function pageOverflow(page: Page): Promise<number> {
  return page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
}

test.describe('polish', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
  });

  for (const width of [1280, 420]) {
    test(`at ${width} px the timesheet and the expenses fit and look like the other lists`, async ({
      page,
      quorbit,
    }) => {
      await page.setViewportSize({ width, height: 800 });
      await page.goto(quorbit.origin + '/business/time');
      await page.getByRole('button', { name: 'Add time manually' }).click();
      const time = page.getByRole('dialog', { name: 'Add time' });
      await time.getByLabel('Time').fill('2:30');
      await time.getByLabel('Project').fill('Website redesign');
      await time.getByRole('button', { name: 'Add time' }).click();
      await expect(page.getByRole('button', { name: /^Website redesign/ })).toBeVisible();
      await shot(page, 'time-list');
      await page.getByRole('radiogroup', { name: 'View' }).getByText('Timesheet').click();
      await expect(page.getByRole('columnheader', { name: 'Total' })).toBeAttached();
      expect(await pageOverflow(page)).toBeLessThanOrEqual(0);
      // Sunday and the total are reached by scrolling the sheet, not cut off.
      const total = page.getByRole('columnheader', { name: 'Total' });
      await total.scrollIntoViewIfNeeded();
      await expect(total).toBeInViewport();
      await shot(page, 'timesheet');

      await page.goto(quorbit.origin + '/business/expenses');
      await page.getByRole('button', { name: 'Add an expense' }).click();
      const expense = page.getByRole('dialog', { name: 'New expense' });
      await expense.getByLabel('Supplier').fill('Coolblue');
      await expense.getByLabel('Amount incl. BTW').fill('121');
      await shot(page, 'expense-dialog');
      await expense.getByRole('button', { name: 'Add expense' }).click();
      const row = page.getByRole('button', { name: /Coolblue/ });
      await expect(row).toBeVisible();
      const look = await row.evaluate((el) => {
        const style = getComputedStyle(el);
        return { border: style.borderTopStyle, background: style.backgroundColor, color: style.color };
      });
      const text = await page.getByRole('main').evaluate((el) => getComputedStyle(el).color);
      expect(look.border).toBe('none');
      expect(look.background).toBe('rgba(0, 0, 0, 0)');
      expect(look.color).toBe(text);
      expect(await pageOverflow(page)).toBeLessThanOrEqual(0);
      await shot(page, 'expenses');
    });
  }

  test('the goal page leads back to the goals on a wide window', async ({ page, quorbit }) => {
    await page.setViewportSize({ width: 1280, height: 800 });
    await page.goto(quorbit.origin + '/goals');
    await page.getByRole('button', { name: 'Add a goal' }).click();
    const dialog = page.getByRole('dialog', { name: 'New goal' });
    await dialog.getByLabel('Goal', { exact: true }).fill('Run a marathon');
    await dialog.getByRole('button', { name: 'Add goal' }).click();
    await expect(page.getByRole('heading', { level: 1, name: 'Run a marathon' })).toBeVisible();
    await page.getByRole('main').getByRole('link', { name: 'Goals', exact: true }).click();
    await expect(page).toHaveURL(/\/goals$/);
  });

  test('the client dialog and the category editor show every field’s error at once', async ({ page, quorbit }) => {
    await page.goto(quorbit.origin + '/business/clients');
    await page.getByRole('button', { name: 'Add a client' }).click();
    const client = page.getByRole('dialog', { name: 'New client' });
    await client.getByLabel('Hourly rate (optional)').fill('lots');
    await client.getByRole('button', { name: 'Add client' }).click();
    await expect(client.getByLabel('Name')).toHaveAttribute('aria-invalid', 'true');
    await expect(client.getByLabel('Hourly rate (optional)')).toHaveAttribute('aria-invalid', 'true');
    await client.getByRole('button', { name: 'Cancel' }).click();

    await page.goto(quorbit.origin + '/finance/budgets');
    await page.getByRole('button', { name: 'Options for Housing' }).click();
    await page.getByRole('menuitem', { name: 'Edit name, colour or budget' }).click();
    const category = page.getByRole('dialog', { name: 'Edit category' });
    await category.getByLabel('Name').fill('');
    await category.getByLabel('Monthly budget').fill('lots');
    await category.getByRole('button', { name: 'Save' }).click();
    await expect(category.getByLabel('Name')).toHaveAttribute('aria-invalid', 'true');
    await expect(category.getByLabel('Monthly budget')).toHaveAttribute('aria-invalid', 'true');
  });

  test('swatch pickers show no radio dots; the journal month sits on one line with its arrows', async ({
    page,
    quorbit,
  }) => {
    await page.setViewportSize({ width: 1280, height: 800 });
    await page.goto(quorbit.origin + '/habits');
    await page.getByRole('button', { name: 'Add a habit' }).click();
    const dialog = page.getByRole('dialog', { name: 'New habit' });
    const swatch = dialog.getByRole('radio', { name: '📚' });
    await expect(swatch).toHaveCSS('opacity', '0');
    await swatch.check();
    await expect(swatch).toBeChecked();
    await shot(page, 'habit-dialog');
    await dialog.getByRole('button', { name: 'Cancel' }).click();

    await page.goto(quorbit.origin + '/journal');
    const previous = (await page.getByRole('button', { name: 'Previous month' }).boundingBox())!;
    const next = (await page.getByRole('button', { name: 'Next month' }).boundingBox())!;
    const month = (await page.locator('#journal-month-title').boundingBox())!;
    expect(Math.abs(previous.y + previous.height / 2 - (next.y + next.height / 2))).toBeLessThan(2);
    expect(Math.abs(month.y + month.height / 2 - (next.y + next.height / 2))).toBeLessThan(4);
  });
});
