import { test, expect } from '../support/fixtures';
import { createVault } from '../support/session';
import type { Page } from '@playwright/test';

// Opens a tasks page inside the running app (the token stays with the tab).
async function openTasks(page: Page, origin: string, path = '/tasks') {
  await page.goto(origin + path);
}

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

test.describe('tasks', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
  });

  test('a list, quick add and the editor with a repeating task', async ({ page, quorbit }) => {
    await openTasks(page, quorbit.origin);
    await expect(page.getByRole('heading', { name: 'Tasks', level: 1 })).toBeVisible();
    await expect(page.getByText('You have no lists yet.', { exact: false })).toBeVisible();

    await page.getByRole('main').getByRole('button', { name: 'New list' }).click();
    const listDialog = page.getByRole('dialog', { name: 'New list' });
    await listDialog.getByLabel('Name').fill('Groceries');
    await listDialog.getByRole('button', { name: 'Create list' }).click();
    await expect(notice(page, 'List “Groceries” created')).toBeVisible();
    await expect(page.getByRole('heading', { name: 'Groceries', level: 1 })).toBeVisible();
    await expect(page.getByRole('heading', { name: 'Groceries is empty' })).toBeVisible();

    const quickAdd = page.getByRole('textbox', { name: 'Add a task to Groceries and press Enter' });
    await quickAdd.fill('Buy milk');
    await quickAdd.press('Enter');
    await expect(notice(page, 'Task added')).toBeVisible();
    await expect(page.getByRole('checkbox', { name: 'Complete “Buy milk”' })).toBeVisible();
    await expect(page.getByText('1 open task')).toBeVisible();

    // The editor: a daily task due today, ending after 3 times, with a subtask.
    await page.getByRole('button', { name: 'New task' }).click();
    const editor = page.getByRole('dialog', { name: 'New task' });
    await editor.getByRole('button', { name: 'Add task' }).click();
    await expect(editor.getByText('Give the task a title.')).toBeVisible();
    await editor.getByLabel('Title').fill('Water the plants');
    await editor.getByLabel('Repeat').selectOption({ label: 'Every day' });
    await editor.getByRole('button', { name: 'Add task' }).click();
    await expect(editor.getByText('Repeating tasks need a start date.')).toBeVisible();
    await editor.getByRole('button', { name: 'Choose a date' }).click();
    await editor.getByRole('button', { name: 'Today', exact: true }).click();
    await editor.getByLabel('Time').fill('930');
    await editor.getByLabel('Time').blur();
    await expect(editor.getByLabel('Time')).toHaveValue('09:30');
    await editor.getByLabel('Ends').selectOption({ label: 'After a number of times' });
    await editor.getByLabel('Number of times').fill('3');
    await expect(
      editor.getByText('Every day, 3 times. When you complete it, the next one is created automatically.'),
    ).toBeVisible();
    await editor.getByLabel('Tags').fill('#Home');
    await editor.getByLabel('Tags').press('Enter');
    await editor.getByRole('textbox', { name: 'Add a subtask' }).fill('Fill the can');
    await editor.getByRole('textbox', { name: 'Add a subtask' }).press('Enter');
    await expect(editor.getByText('Subtasks (0/1)')).toBeVisible();
    await editor.getByRole('button', { name: 'Add task' }).click();
    await expect(notice(page, 'Task added')).toBeVisible();
    await expect(editor).toBeHidden();

    const row = page.getByRole('listitem').filter({ hasText: 'Water the plants' });
    await expect(row.getByText('Today, 09:30')).toBeVisible();
    await expect(row.getByText('Every day, 3 times')).toBeVisible();
    await expect(row.getByRole('button', { name: '#Home' })).toBeVisible();

    // Completing it makes tomorrow's; Undo takes that back.
    await row.getByRole('checkbox', { name: 'Complete “Water the plants”' }).click();
    await expect(notice(page, 'Done! Next one: Tomorrow')).toBeVisible();
    await page.getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Marked as not done')).toBeVisible();
    await page.goto(quorbit.origin + '/tasks/upcoming');
    await expect(page.getByRole('heading', { name: 'Nothing coming up' })).toBeVisible();

    // The overview counts what is there.
    await page.goto(quorbit.origin + '/tasks');
    await expect(page.getByRole('main').getByRole('link', { name: /Today\s*1/ })).toBeVisible();
    await expect(page.getByRole('main').getByRole('link', { name: /Groceries\s*2/ })).toBeVisible();
  });

  test('search, tag filter and the keys', async ({ page, quorbit }) => {
    await openTasks(page, quorbit.origin, '/tasks/inbox');
    const quickAdd = page.getByRole('textbox', { name: 'Add a task and press Enter' });
    for (const title of ['Café order', 'Pay rent', 'Call Zoë']) {
      await quickAdd.fill(title);
      await quickAdd.press('Enter');
      await expect(page.getByRole('checkbox', { name: `Complete “${title}”` })).toBeVisible();
    }
    // Tag one of them in the editor.
    await page.getByRole('button', { name: 'Pay rent', exact: true }).click();
    const editor = page.getByRole('dialog', { name: 'Edit task' });
    await editor.getByLabel('Tags').fill('money, home');
    await editor.getByRole('button', { name: 'Save' }).click();
    await expect(notice(page, 'Task saved')).toBeVisible();

    // "/" focuses the search; words are matched without accents and case.
    await page.locator('body').press('/');
    await expect(page.getByRole('searchbox', { name: 'Search all tasks' })).toBeFocused();
    await page.keyboard.type('cafe');
    await expect(page.getByText('1 result in all tasks')).toBeVisible();
    await expect(page).toHaveURL(/q=cafe/);
    await page.getByRole('searchbox', { name: 'Search all tasks' }).fill('zzz');
    await expect(page.getByText('Nothing matches “zzz”. Try another word.')).toBeVisible();
    await page.getByRole('button', { name: 'Clear search' }).first().click();

    // The tag filter, from the choices and from a row's tag.
    await page.getByRole('combobox', { name: 'Tag filter' }).selectOption({ label: '#money' });
    await expect(page.getByRole('checkbox', { name: 'Complete “Pay rent”' })).toBeVisible();
    await expect(page.getByRole('checkbox', { name: 'Complete “Café order”' })).toBeHidden();
    await page.getByRole('combobox', { name: 'Tag filter' }).selectOption({ label: 'All tags' });
    await page.getByRole('button', { name: '#home' }).click();
    await expect(page).toHaveURL(/tag=home/);
    await expect(page.getByText('1 open task')).toBeVisible();

    // "n" opens a new task.
    await page.locator('body').press('n');
    await expect(page.getByRole('dialog', { name: 'New task' })).toBeVisible();
  });

  test('reorder with the keyboard, delete a task and a list with Undo', async ({ page, quorbit }) => {
    await openTasks(page, quorbit.origin);
    await page.getByRole('main').getByRole('button', { name: 'New list' }).click();
    await page.getByRole('dialog', { name: 'New list' }).getByLabel('Name').fill('Work');
    await page.getByRole('button', { name: 'Create list' }).click();
    const quickAdd = page.getByRole('textbox', { name: 'Add a task to Work and press Enter' });
    for (const title of ['First', 'Second', 'Third']) {
      await quickAdd.fill(title);
      await quickAdd.press('Enter');
      await expect(page.getByRole('checkbox', { name: `Complete “${title}”` })).toBeVisible();
    }
    await expect(page.getByText('Tip: drag the handle on the left to reorder.', { exact: false })).toBeVisible();

    // Move "First" one place down with the keyboard.
    const handle = page.getByRole('button', { name: 'Reorder “First”' });
    await handle.focus();
    await page.keyboard.press('Space');
    await expect(page.getByRole('listitem').filter({ hasText: 'First' })).toHaveClass(/task-dragging/);
    await page.keyboard.press('ArrowDown');
    await expect(page.getByRole('status').filter({ hasText: /was moved into position 2/ })).toBeAttached();
    await page.keyboard.press('Space');
    const titles = page.locator('.task-title');
    await expect(titles).toHaveText(['Second', 'First', 'Third']);
    await page.reload();
    await expect(page.locator('.task-title')).toHaveText(['Second', 'First', 'Third']);

    // Delete one task and undo.
    await page.getByRole('button', { name: 'Actions for “Third”' }).click();
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    const confirm = page.getByRole('dialog', { name: 'Delete this task?' });
    await expect(confirm.getByText('“Third” will be deleted.')).toBeVisible();
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await expect(notice(page, 'Task deleted')).toBeVisible();
    await page.getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Task restored')).toBeVisible();
    await expect(page.getByRole('checkbox', { name: 'Complete “Third”' })).toBeVisible();

    // Delete the list: back to Today; Undo brings the list and its tasks back.
    await page.getByRole('button', { name: 'List actions' }).click();
    await page.getByRole('menuitem', { name: 'Delete list' }).click();
    const listConfirm = page.getByRole('dialog', { name: 'Delete “Work”?' });
    await expect(listConfirm.getByText('This list and its 3 tasks will be deleted.')).toBeVisible();
    await listConfirm.getByRole('button', { name: 'Delete' }).click();
    await expect(page).toHaveURL(/\/tasks\/today$/);
    await expect(notice(page, 'List “Work” deleted')).toBeVisible();
    await page.getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'List restored')).toBeVisible();
    await page.goto(quorbit.origin + '/tasks');
    await page
      .getByRole('main')
      .getByRole('link', { name: /Work\s*3/ })
      .click();
    await expect(page.locator('.task-title')).toHaveText(['Second', 'First', 'Third']);

    // The sidebar's menu sends a user on that list's page to Today as well.
    await page.getByRole('complementary').getByRole('button', { name: 'Options for Work' }).click();
    await page.getByRole('menuitem', { name: 'Delete list' }).click();
    await page.getByRole('dialog', { name: 'Delete “Work”?' }).getByRole('button', { name: 'Delete' }).click();
    await expect(page).toHaveURL(/\/tasks\/today$/);
  });

  test('a long list draws a page at a time and grows as the user scrolls', async ({ page, quorbit }) => {
    const tasks = Array.from({ length: 120 }, (_, i) => ({
      id: crypto.randomUUID(),
      title: `Errand ${i + 1}`,
      order: i,
    }));
    await quorbit.call('tasks.restoreTasks', { tasks });
    await openTasks(page, quorbit.origin, '/tasks/all');
    const rows = page.locator('.task-title');
    await expect(rows).toHaveCount(50);
    await rows.last().scrollIntoViewIfNeeded();
    await expect(rows).toHaveCount(100);
    await rows.last().scrollIntoViewIfNeeded();
    await expect(rows).toHaveCount(120);
    await expect(page.getByRole('button', { name: 'Show more' })).toHaveCount(0);
  });

  test('Clear all on Completed deletes every completed task, also those not drawn, with Undo', async ({
    page,
    quorbit,
  }) => {
    const done = Array.from({ length: 120 }, (_, i) => ({
      id: crypto.randomUUID(),
      title: `Finished ${i + 1}`,
      order: i,
      completed: true,
      completedAt: '2026-12-01T10:00:00.000Z',
    }));
    await quorbit.call('tasks.restoreTasks', { tasks: [...done, { id: crypto.randomUUID(), title: 'Still open' }] });
    await openTasks(page, quorbit.origin, '/tasks/completed');
    await expect(page.getByText('120 completed tasks')).toBeVisible();
    await expect(page.locator('.task-title')).toHaveCount(50);

    await page.getByRole('button', { name: 'Clear all' }).click();
    const confirm = page.getByRole('dialog', { name: 'Delete 120 tasks?' });
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await expect(notice(page, '120 tasks deleted')).toBeVisible();
    await expect(page.getByText('0 completed tasks')).toBeVisible();
    await page.getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, '120 tasks restored')).toBeVisible();
    await expect(page.getByText('120 completed tasks')).toBeVisible();
    await openTasks(page, quorbit.origin, '/tasks/all');
    await expect(page.getByRole('checkbox', { name: 'Complete “Still open”' })).toBeVisible();
  });

  test('an unknown list says so', async ({ page, quorbit }) => {
    await openTasks(page, quorbit.origin, '/tasks/list/nope');
    await expect(page.getByRole('heading', { name: 'List not found' })).toBeVisible();
    await page.getByRole('link', { name: 'Go to Today' }).click();
    await expect(page.getByRole('heading', { name: 'Nothing due today' })).toBeVisible();
  });
});
