// The screen kit as every module meets it: dialogs keep focus while a refusal
// shows, notices sit where the window's width puts them, the date picker fits
// its dialog.
import { test, expect } from '../support/fixtures';
import { createVault } from '../support/session';
import type { Page } from '@playwright/test';

const SHOTS = process.env.QUORBIT_SHOTS;

async function shot(page: Page, name: string) {
  if (SHOTS) await page.screenshot({ path: `${SHOTS}/${name}-${page.viewportSize()?.width}.png` });
}

async function activeInside(page: Page, dialogName: string): Promise<boolean> {
  return page.evaluate((name) => {
    const dialog = Array.from(document.querySelectorAll('[role="dialog"]')).find(
      (d) =>
        d.getAttribute('aria-labelledby') &&
        document.getElementById(d.getAttribute('aria-labelledby')!)?.textContent === name,
    );
    return !!dialog && dialog.contains(document.activeElement);
  }, dialogName);
}

const dialogs = [
  { path: '/habits', open: 'Add a habit', name: 'New habit', submit: 'Add habit', field: 'Name' },
  { path: '/deadlines', open: 'Add a deadline', name: 'New deadline', submit: 'Add deadline', field: 'What is due' },
  { path: '/goals', open: 'Add a goal', name: 'New goal', submit: 'Add goal', field: 'Goal' },
  { path: '/notes', open: 'New folder', name: 'New folder', submit: 'Create', field: 'Name' },
  { path: '/checklists', open: 'Create a template', name: 'New checklist template', submit: 'Create', field: 'Name' },
  { path: '/goals/dreams', open: 'Add a dream', name: 'New dream', submit: 'Add dream', field: 'Dream' },
  {
    path: '/finance/bills',
    open: 'Add a bill',
    name: 'New bill',
    submit: 'Add bill',
    field: 'Name',
    first: 'Subscription',
  },
];

test.describe('the screen kit', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
  });

  test('a refused submit puts focus on the field in error; Tab stays inside and Escape closes', async ({
    page,
    quorbit,
  }) => {
    for (const { path, open, name, submit, field, first } of dialogs) {
      await page.goto(quorbit.origin + path);
      await page.getByRole('main').getByRole('button', { name: open, exact: true }).first().click();
      const dialog = page.getByRole('dialog', { name });
      await expect(dialog).toBeVisible();
      if (first) await dialog.getByText(first, { exact: true }).click();
      await dialog.getByRole('button', { name: submit, exact: true }).click();
      const input = dialog.getByLabel(field, { exact: true });
      await expect(input, name).toHaveAttribute('aria-invalid', 'true');
      await expect(input, name).toBeFocused();
      if (path === '/habits') await shot(page, 'dialog-refused');
      // Round the dialog and further: focus never reaches the page behind.
      for (let i = 0; i < 30; i++) {
        await page.keyboard.press(i % 3 === 2 ? 'Shift+Tab' : 'Tab');
        expect(await activeInside(page, name), `${name}, Tab ${i + 1}`).toBe(true);
      }
      await page.keyboard.press('Escape');
      await expect(dialog, name).toHaveCount(0);
    }
  });

  test('focus lost to the page comes back on Tab, and Escape still closes', async ({ page, quorbit }) => {
    await page.goto(quorbit.origin + '/habits');
    await page.getByRole('button', { name: 'Add a habit' }).click();
    const dialog = page.getByRole('dialog', { name: 'New habit' });
    await expect(dialog.getByLabel('Name')).toBeFocused();
    await page.evaluate(() => (document.activeElement as HTMLElement | null)?.blur());
    await page.keyboard.press('Tab');
    expect(await activeInside(page, 'New habit')).toBe(true);
    await page.evaluate(() => (document.activeElement as HTMLElement | null)?.blur());
    await page.keyboard.press('Escape');
    await expect(dialog).toHaveCount(0);
  });

  // Two headers: a plain page's, and one under its section bar.
  const noticePages = [
    { path: '/habits', open: 'Add a habit', name: 'New habit', submit: 'Add habit', shown: 'Habit “Read” added' },
    { path: '/finance/bills', open: 'Add a bill', name: 'New bill', submit: 'Add bill', shown: 'Read added' },
  ];
  for (const { width, place } of [
    { width: 1280, place: 'top' },
    { width: 420, place: 'bottom' },
  ] as const) {
    test(`notices at ${width} px sit at the ${place} centre, clear of the title and the bottom bar`, async ({
      page,
      quorbit,
    }) => {
      await page.setViewportSize({ width, height: 800 });
      for (const { path, open, name, submit, shown } of noticePages) {
        await page.goto(quorbit.origin + path);
        await page.getByRole('main').getByRole('button', { name: open }).click();
        const dialog = page.getByRole('dialog', { name });
        await dialog.getByLabel('Name').fill('Read');
        if (path === '/finance/bills') await dialog.getByLabel('Amount').fill('10');
        await dialog.getByRole('button', { name: submit }).click();
        const notice = page.getByLabel('Notifications').getByRole('status').last();
        await expect(notice).toHaveText(shown);
        const box = (await notice.boundingBox())!;
        expect(Math.abs(box.x + box.width / 2 - width / 2), path).toBeLessThan(2);
        const title = (await page.getByRole('heading', { level: 1 }).boundingBox())!;
        if (place === 'top') {
          expect(box.y + box.height, path).toBeLessThan(800 / 2);
          // Clear of the title row: above it or below it.
          expect(box.y >= title.y + title.height || box.y + box.height <= title.y, path).toBe(true);
        } else {
          expect(box.y, path).toBeGreaterThan(800 / 2);
          const bar = await page.locator('.bottom-bar').boundingBox();
          if (bar) expect(box.y + box.height, path).toBeLessThanOrEqual(bar.y);
        }
        if (path === '/habits') await shot(page, 'notice');
      }
    });
  }

  for (const width of [1280, 420]) {
    test(`the date picker fits the bill dialog at ${width} px`, async ({ page, quorbit }) => {
      await page.setViewportSize({ width, height: 800 });
      await page.goto(quorbit.origin + '/finance/bills');
      await page.getByRole('button', { name: 'Add a bill' }).click();
      const dialog = page.getByRole('dialog', { name: 'New bill' });
      await dialog.getByRole('button', { name: 'Add bill' }).click();
      await expect(dialog.getByLabel('Name')).toBeFocused();
      await shot(page, 'bill-dialog-refused');
      const field = dialog.getByRole('button', { name: /Next due date|Change date|Choose a date/ }).first();
      await field.click();
      const calendar = dialog.getByRole('dialog', { name: 'Choose a date' });
      await expect(calendar).toBeVisible();
      const scroll = await page.locator('.dialog').evaluate((d) => ({ wide: d.scrollWidth, shown: d.clientWidth }));
      expect(scroll.wide).toBeLessThanOrEqual(scroll.shown);
      const box = (await calendar.boundingBox())!;
      expect(box.x).toBeGreaterThanOrEqual(0);
      expect(box.x + box.width).toBeLessThanOrEqual(width);
      await expect(dialog.getByRole('heading', { name: 'New bill' })).toBeInViewport();
      await shot(page, 'date-picker');
      // Picking still works and closes the calendar.
      await calendar.getByRole('button', { name: 'Tomorrow' }).click();
      await expect(calendar).toHaveCount(0);
    });
  }
});
