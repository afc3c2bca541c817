import { test, expect } from '../support/fixtures';
import { createVault } from '../support/session';
import type { Page } from '@playwright/test';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

const main = (page: Page) => page.getByRole('main');
const sidebar = (page: Page) => page.getByRole('complementary');

test.describe('shell', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
  });

  test('Today shows the greeting and today’s tasks; the sidebar leads to the pages', async ({ page }) => {
    await expect(page.getByRole('heading', { name: 'Today', level: 1 })).toBeVisible();
    await expect(page.getByRole('heading', { name: /^Good (night|morning|afternoon|evening)$/ })).toBeVisible();
    await expect(page.getByRole('link', { name: 'No tasks due today' })).toBeVisible();
    await expect(page.getByRole('heading', { name: "Today's tasks" })).toBeVisible();

    // A task added on the card shows up in the summary and the Tasks section.
    await main(page).getByRole('textbox').first().fill('Water the plants');
    await main(page).getByRole('textbox').first().press('Enter');
    await expect(page.getByRole('link', { name: '1 task today' })).toBeVisible();
    const tasksSection = page.getByRole('region', { name: 'Tasks' });
    await expect(tasksSection.getByRole('link', { name: /^Today\s*1$/ })).toBeVisible();

    await tasksSection.getByRole('link', { name: /^Upcoming/ }).click();
    await expect(page).toHaveURL(/\/tasks\/upcoming$/);
    await expect(tasksSection.getByRole('link', { name: /^Upcoming/ })).toHaveAttribute('aria-current', 'page');

    await sidebar(page).getByRole('link', { name: 'Settings' }).click();
    await expect(page).toHaveURL(/\/settings$/);
    await sidebar(page).getByRole('link', { name: 'Today', exact: true }).click();
    await expect(page.getByRole('heading', { name: 'Today', level: 1 })).toBeVisible();

    // "Skip to content" leads the keyboard into the page area.
    const skip = page.getByRole('link', { name: 'Skip to content' });
    await skip.focus();
    await expect(skip).toBeInViewport();
    await page.keyboard.press('Enter');
    await expect(main(page)).toBeFocused();
  });

  test('the sidebar stays collapsed after a reload', async ({ page }) => {
    await page.getByRole('button', { name: 'Collapse sidebar' }).click();
    await expect(page.getByRole('button', { name: 'Expand sidebar' })).toBeVisible();
    expect(await page.locator('.sidebar').evaluate((el) => el.getBoundingClientRect().width)).toBe(76);
    await page.reload();
    await expect(page.getByRole('button', { name: 'Expand sidebar' })).toBeVisible();
    // Collapsed entries keep their names (and their titles as tooltips).
    await expect(sidebar(page).getByRole('link', { name: 'Settings' })).toHaveAttribute('title', 'Settings');
    await page.getByRole('button', { name: 'Expand sidebar' }).click();
    expect(await page.locator('.sidebar').evaluate((el) => el.getBoundingClientRect().width)).toBe(280);
  });

  test('notices stay above the bottom bar at a narrow width, three at most', async ({ page, quorbit }) => {
    await page.setViewportSize({ width: 420, height: 800 });
    const bar = page.getByRole('navigation', { name: 'Main' });
    await page.goto(quorbit.origin + '/tasks/inbox');
    const quickAdd = page.getByRole('textbox', { name: 'Add a task and press Enter' });
    for (const title of ['One', 'Two', 'Three', 'Four']) {
      await quickAdd.fill(title);
      await quickAdd.press('Enter');
      await expect(page.locator('.task-title').filter({ hasText: title })).toBeVisible();
    }
    const stack = page.getByLabel('Notifications');
    await expect(stack.getByRole('status')).toHaveCount(3);
    const stackBox = (await stack.boundingBox())!;
    const barBox = (await bar.boundingBox())!;
    expect(stackBox.y + stackBox.height).toBeLessThanOrEqual(barBox.y);
  });

  test('the bottom bar and the More page at a narrow width', async ({ page }) => {
    await page.setViewportSize({ width: 390, height: 800 });
    const bar = page.getByRole('navigation', { name: 'Main' });
    await expect(page.getByRole('button', { name: 'Collapse sidebar' })).toBeHidden();
    await expect(bar.getByRole('link', { name: 'Today' })).toHaveAttribute('aria-current', 'page');

    await bar.getByRole('link', { name: 'Tasks' }).click();
    await expect(page.getByRole('heading', { name: 'Tasks', level: 1 })).toBeVisible();
    await expect(bar.getByRole('link', { name: 'Tasks' })).toHaveAttribute('aria-current', 'page');

    await bar.getByRole('link', { name: 'More' }).click();
    await expect(page.getByRole('heading', { name: 'More', level: 1 })).toBeVisible();
    await main(page)
      .getByRole('link', { name: /Settings/ })
      .click();
    await expect(page).toHaveURL(/\/settings$/);
    // Settings belongs to More.
    await expect(bar.getByRole('link', { name: 'More' })).toHaveAttribute('aria-current', 'page');

    await bar.getByRole('link', { name: 'More' }).click();
    await main(page).getByRole('button', { name: 'Lock Quorbit' }).click();
    await expect(page.getByRole('heading', { name: 'Quorbit is locked' })).toBeVisible();
  });

  test('customising the dashboard: hide everything, Undo, reorder by keyboard, reset', async ({ page }) => {
    await page.getByRole('button', { name: 'Customize' }).click();
    await expect(page.getByText('Drag the handles to reorder. Changes are saved straight away.')).toBeVisible();
    const shown = page.getByRole('list', { name: 'Shown widgets' });
    await expect(page.getByRole('button', { name: 'Reset layout' })).toBeDisabled();

    // Keyboard: pick up Greeting, move it one down, drop it.
    const handle = page.getByRole('button', { name: 'Move Greeting. Press space to pick up, arrow keys to move.' });
    await handle.focus();
    await page.keyboard.press('Space');
    await page.waitForTimeout(200);
    await page.keyboard.press('ArrowDown');
    await page.waitForTimeout(200);
    await page.keyboard.press('Space');
    await expect(shown.locator('li').first()).toHaveAttribute('data-row-id', 'tasks');
    await expect(page.getByRole('button', { name: 'Reset layout' })).toBeEnabled();
    await page.getByRole('button', { name: 'Done' }).click();
    await expect(notice(page, 'Dashboard layout saved')).toBeVisible();
    // The cards follow the new order.
    const cards = main(page).getByRole('heading', { level: 2 });
    await expect(cards.first()).toHaveText("Today's tasks");

    await page.getByRole('button', { name: 'Customize' }).click();
    // Cards of further modules in this build go first, so the four below stay the latest notices.
    const known = ['Greeting', 'Habits', "Today's tasks", 'Bills due soon'];
    const labels = await shown
      .getByRole('button', { name: /^Hide / })
      .evaluateAll((buttons) => buttons.map((b) => b.getAttribute('aria-label') ?? ''));
    for (const label of labels.filter((l) => !known.includes(l.replace(/^Hide /, '')))) {
      await page.getByRole('button', { name: label, exact: true }).click();
      await expect(notice(page, `${label.replace(/^Hide /, '')} hidden`)).toBeVisible();
    }
    await page.getByRole('button', { name: 'Hide Greeting' }).click();
    await expect(notice(page, 'Greeting hidden')).toBeVisible();
    await page.getByRole('button', { name: 'Hide Habits' }).click();
    await expect(notice(page, 'Habits hidden')).toBeVisible();
    await page.getByRole('button', { name: "Hide Today's tasks" }).click();
    await expect(notice(page, "Today's tasks hidden")).toBeVisible();
    await page.getByRole('button', { name: 'Hide Bills due soon' }).click();
    await expect(page.getByText('All widgets are hidden. Show one below.')).toBeVisible();
    await expect(page.getByRole('button', { name: 'Show Greeting' })).toBeVisible();
    await page.getByRole('button', { name: 'Done' }).click();
    await expect(page.getByRole('heading', { name: 'Your dashboard is empty' })).toBeVisible();

    // Undo of the last hide brings the tasks card back.
    await notice(page, "Today's tasks hidden").locator('..').getByRole('button', { name: 'Undo' }).click();
    await expect(page.getByRole('heading', { name: "Today's tasks" })).toBeVisible();
    await expect(page.getByRole('heading', { name: 'Your dashboard is empty' })).toBeHidden();

    await page.getByRole('button', { name: 'Customize' }).click();
    await page.getByRole('button', { name: 'Reset layout' }).click();
    await expect(notice(page, 'Dashboard layout reset')).toBeVisible();
    await expect(shown.locator('li').first()).toHaveAttribute('data-row-id', 'greeting');
    await expect(page.getByRole('heading', { name: 'Hidden widgets' })).toBeHidden();
  });

  test('a widget hidden in the layout editor leaves the list with its notice', async ({ page }) => {
    await page.getByRole('button', { name: 'Customize' }).click();
    const shown = page.getByRole('list', { name: 'Shown widgets' });
    await expect(shown.getByRole('button', { name: 'Hide Habits' })).toBeVisible();
    // The list's own refetch after the change is held back: were the row to go
    // only with it, a press on the next row could end on another one.
    let release = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    await page.route('**/ipc/rpc', async (route) => {
      if (route.request().postData()?.includes('"shell.layout"')) await held;
      await route.continue();
    });
    await shown.getByRole('button', { name: 'Hide Habits' }).click();
    await expect(notice(page, 'Habits hidden')).toBeVisible();
    await expect(shown.getByRole('button', { name: 'Hide Habits' })).toHaveCount(0);
    await expect(
      page.getByRole('list', { name: 'Hidden widgets' }).getByRole('button', { name: 'Show Habits' }),
    ).toBeVisible();
    release();
  });

  test('an unknown path and a failing page', async ({ page, quorbit }) => {
    await page.goto(quorbit.origin + '/no/such/page');
    await expect(page.getByRole('heading', { name: 'Page not found' })).toBeVisible();
    await expect(page.getByText("This page doesn't exist (yet).")).toBeVisible();
    await page.getByRole('link', { name: 'Go to Today' }).click();
    await expect(page.getByRole('heading', { name: 'Today', level: 1 })).toBeVisible();

    const crashes: string[] = [];
    page.on('console', (message) => {
      if (message.type() === 'error' && message.text().startsWith('Quorbit crashed:')) crashes.push(message.text());
    });
    // A page that fails on purpose (test hooks only) is reached in-app.
    await page.evaluate(() => {
      window.history.pushState({}, '', '/test/failing-page');
      window.dispatchEvent(new PopStateEvent('popstate'));
    });
    await expect(page.getByRole('heading', { name: 'Something went wrong' })).toBeVisible();
    await page.getByText('Technical details').click();
    await expect(page.getByText('This page fails on purpose.')).toBeVisible();
    await expect(page.getByRole('button', { name: 'Try again' })).toBeVisible();
    await expect(page.getByRole('button', { name: 'Reload Quorbit' })).toBeVisible();
    expect(crashes.length).toBeGreaterThan(0);

    // The rest keeps working: the sidebar leads away and clears the failure.
    await sidebar(page).getByRole('link', { name: 'Settings' }).click();
    await expect(page.getByRole('heading', { name: 'Something went wrong' })).toBeHidden();
    await expect(page).toHaveURL(/\/settings$/);
  });
});

test.describe('sidebar order', () => {
  test('move, drag by keyboard, reset with Undo', async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await sidebar(page).getByRole('link', { name: 'Settings' }).click();
    const editor = page.getByRole('region', { name: 'Sidebar order' });
    await expect(editor.getByText('The order is saved on this device only.', { exact: false })).toBeVisible();
    const row = (label: string) => editor.getByRole('listitem').filter({ hasText: label });
    const reset = editor.getByRole('button', { name: 'Reset to default order' });
    await expect(reset).toBeDisabled();
    await expect(row('Today').getByRole('button', { name: 'Move up' })).toBeDisabled();
    const rows = editor.getByRole('listitem');
    await expect(rows.last().getByRole('button', { name: 'Move down' })).toBeDisabled();
    await expect(row('Tasks')).toContainText('Tasks · group');

    // Today below the entry after it: the sidebar follows at once.
    const second = (await rows.nth(1).getAttribute('data-row-id')) ?? '';
    await row('Today').getByRole('button', { name: 'Move down' }).click();
    await expect(rows.first()).toHaveAttribute('data-row-id', second);
    const navParts = sidebar(page).getByRole('navigation', { name: 'Main' }).locator(':scope > *');
    await expect(navParts.nth(1)).toContainText('Today');

    // The keyboard puts it back.
    await editor.getByRole('button', { name: /^Move Today \(dashboard\)\./ }).focus();
    await page.keyboard.press('Space');
    await page.waitForTimeout(200);
    await page.keyboard.press('ArrowUp');
    await page.waitForTimeout(200);
    await page.keyboard.press('Space');
    await expect(editor.getByRole('listitem').first()).toHaveAttribute('data-row-id', 'today');
    await expect(reset).toBeDisabled();

    await row('Today').getByRole('button', { name: 'Move down' }).click();
    await expect(reset).toBeEnabled();
    await reset.click();
    await expect(notice(page, 'Sidebar order reset')).toBeVisible();
    await expect(editor.getByRole('listitem').first()).toHaveAttribute('data-row-id', 'today');
    await notice(page, 'Sidebar order reset').locator('..').getByRole('button', { name: 'Undo' }).click();
    await expect(editor.getByRole('listitem').first()).toHaveAttribute('data-row-id', second);
  });
});
