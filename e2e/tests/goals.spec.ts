import { test, expect } from '../support/fixtures';
import { createVault } from '../support/session';
import type { Page } from '@playwright/test';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

async function addGoal(page: Page, title: string) {
  await page
    .getByRole('main')
    .getByRole('button', { name: /^(New goal|Add a goal)$/ })
    .first()
    .click();
  const dialog = page.getByRole('dialog', { name: 'New goal' });
  await dialog.getByLabel('Goal', { exact: true }).fill(title);
  await dialog.getByRole('button', { name: 'Add goal' }).click();
  await expect(notice(page, `Goal “${title}” added`)).toBeVisible();
  await expect(page.getByRole('heading', { level: 1, name: title })).toBeVisible();
}

async function addStep(page: Page, title: string) {
  await page.getByLabel('Add a step').fill(title);
  await page.getByLabel('Add a step').press('Enter');
  await expect(page.getByRole('list', { name: 'Linked tasks' }).getByText(title)).toBeVisible();
}

test.describe('goals', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await page.goto(quorbit.origin + '/goals');
  });

  test('a goal with steps, a key result and a milestone shows its progress', async ({ page }) => {
    await expect(page.getByRole('heading', { name: 'What do you want to achieve?' })).toBeVisible();
    await page.getByRole('button', { name: 'Add a goal' }).click();
    const dialog = page.getByRole('dialog', { name: 'New goal' });
    await dialog.getByRole('button', { name: 'Add goal' }).click();
    await expect(dialog.getByText('Give the goal a name.')).toBeVisible();
    await dialog.getByLabel('Goal', { exact: true }).fill('Run a half marathon');
    await dialog.getByRole('button', { name: 'Add goal' }).click();
    await expect(notice(page, 'Goal “Run a half marathon” added')).toBeVisible();
    await expect(page.getByRole('img', { name: '0% done' })).toBeVisible();

    await addStep(page, 'Buy shoes');
    await addStep(page, 'Run 5 km');
    // Linked tasks are ticked as in every task list.
    await page.getByRole('checkbox', { name: 'Complete “Buy shoes”' }).click();
    await expect(page.getByRole('img', { name: '50% done' })).toBeVisible();

    await page.getByRole('button', { name: 'Add key result' }).click();
    const kr = page.getByRole('dialog', { name: 'New key result' });
    await kr.getByLabel('Key result').fill('Distance');
    await kr.getByLabel('Now').fill('5');
    await kr.getByLabel('Target').fill('10,0');
    await kr.getByLabel('Unit').fill('km');
    await kr.getByLabel('Weight').fill('2');
    await kr.getByRole('button', { name: 'Add', exact: true }).click();
    await expect(notice(page, 'Key result added')).toBeVisible();
    await expect(page.getByText('5 / 10 km')).toBeVisible();

    await page.getByRole('button', { name: 'Add milestone' }).click();
    const milestone = page.getByRole('dialog', { name: 'New milestone' });
    await milestone.getByLabel('Milestone').fill('Race day');
    await milestone.getByRole('button', { name: 'Add', exact: true }).click();
    await expect(notice(page, 'Milestone added')).toBeVisible();
    // (1 done task + 0 + 2 × 0.5 + 0 milestones) / 5
    await expect(page.getByRole('img', { name: '40% done' })).toBeVisible();

    await page.getByRole('button', { name: 'Complete milestone “Race day”' }).click();
    await expect(notice(page, '🎉 Milestone “Race day” reached')).toBeVisible();
    await expect(page.getByRole('img', { name: '60% done' })).toBeVisible();

    // Dropping it moves it out of the active goals; Undo brings it back.
    await page.getByRole('button', { name: 'Goal options' }).click();
    await page.getByRole('menuitem', { name: 'Drop goal' }).click();
    await expect(notice(page, 'Goal dropped')).toBeVisible();
    await expect(page.getByRole('button', { name: 'Mark as achieved' })).toBeHidden();
    await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).last().click();
    await expect(page.getByRole('button', { name: 'Mark as achieved' })).toBeVisible();

    await page.getByRole('main').getByRole('link', { name: 'Goals', exact: true }).click();
    await expect(page.getByRole('link', { name: 'Run a half marathon, 60% done' })).toBeVisible();
    await expect(page.getByText('1 key result · 1/1 milestones · 1 of 2 tasks')).toBeVisible();
  });

  test('a check-in with a next step links a task, and the link picker unlinks it', async ({ page }) => {
    await addGoal(page, 'Save money');
    await page.getByRole('button', { name: 'Add key result' }).click();
    const kr = page.getByRole('dialog', { name: 'New key result' });
    await kr.getByLabel('Key result').fill('Saved');
    await kr.getByLabel('Target').fill('1000');
    await kr.getByLabel('Unit').fill('€');
    await kr.getByRole('button', { name: 'Add', exact: true }).click();
    await expect(notice(page, 'Key result added')).toBeVisible();

    await page.getByRole('button', { name: /^(Check in|Weekly check-in due)$/ }).click();
    const checkin = page.getByRole('dialog', { name: 'Check-in: Save money' });
    await checkin.getByLabel('Saved (€)').fill('');
    await checkin.getByRole('button', { name: 'Save check-in' }).click();
    await expect(checkin.getByText('Enter a number for “Saved”.')).toBeVisible();
    await checkin.getByLabel('Saved (€)').fill('250');
    await checkin.getByLabel('The one next step').fill('Open a savings account');
    await expect(checkin.getByRole('switch', { name: 'Add it as a task now' })).toBeChecked();
    await checkin.getByRole('button', { name: 'Save check-in' }).click();
    await expect(notice(page, 'Check-in saved and next step added as a task')).toBeVisible();

    await expect(page.getByRole('list', { name: 'Linked tasks' }).getByText('Open a savings account')).toBeVisible();
    await expect(page.getByText('250 / 1000 €')).toBeVisible();
    const checkins = page.getByRole('list', { name: 'Check-ins' });
    await expect(checkins.getByText(/ · 13% · confidence 7\/10$/)).toBeVisible();
    await expect(checkins.getByText('➡️ Open a savings account')).toBeVisible();

    await page.getByRole('button', { name: 'Link tasks' }).click();
    const edit = page.getByRole('dialog', { name: 'Edit goal' });
    const tasks = edit.getByRole('group', { name: 'Tasks' });
    await expect(tasks.getByText('1 linked')).toBeVisible();
    await tasks.getByRole('button', { name: /Open a savings account/ }).click();
    await expect(tasks.getByText('0 linked')).toBeVisible();
    await edit.getByRole('button', { name: 'Save' }).click();
    await expect(notice(page, 'Goal saved')).toBeVisible();
    await expect(page.getByText('No tasks yet. Add the steps that get you there.')).toBeVisible();
  });
});
