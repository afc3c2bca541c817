import { test, expect } from '../support/fixtures';
import { createVault } from '../support/session';
import type { Page } from '@playwright/test';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

// The newest notice's Undo (earlier notices may still be showing).
async function undo(page: Page) {
  await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).last().click();
}

async function addBill(
  page: Page,
  fields: { name: string; amount: string; subscription?: boolean; category?: string },
) {
  await page.getByRole('button', { name: 'New bill' }).click();
  const editor = page.getByRole('dialog', { name: 'New bill' });
  if (fields.subscription) await editor.getByText('Subscription', { exact: true }).click();
  await editor.getByLabel('Name').fill(fields.name);
  await editor.getByLabel('Amount').fill(fields.amount);
  if (fields.category) await editor.getByLabel('Category').selectOption({ label: `● ${fields.category}` });
  await editor.getByRole('button', { name: 'Add bill' }).click();
  await expect(notice(page, `${fields.name} added`)).toBeVisible();
}

test.describe('bills', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
  });

  test('add bills with editor errors, filter, pay and undo, delete and undo', async ({ page, quorbit }) => {
    await page.goto(quorbit.origin + '/finance/bills');
    await expect(page.getByRole('heading', { name: 'Bills', level: 1 })).toBeVisible();
    await expect(page.getByRole('heading', { name: 'No bills yet' })).toBeVisible();

    // The editor refuses an empty name and an amount it cannot read.
    await page.getByRole('button', { name: 'Add a bill' }).click();
    const editor = page.getByRole('dialog', { name: 'New bill' });
    await editor.getByRole('button', { name: 'Add bill' }).click();
    await expect(editor.getByText('Give the bill a name.')).toBeVisible();
    await expect(editor.getByText('Enter an amount.')).toBeVisible();
    await editor.getByLabel('Name').fill('Rent');
    await editor.getByLabel('Amount').fill('12,5x');
    await expect(editor.getByText('Use an amount like 12,50.')).toBeVisible();
    await editor.getByLabel('Amount').fill('1.250');
    await editor.getByLabel('Category').selectOption({ label: '● Housing' });
    await editor.getByLabel('Payment method').selectOption('Bank transfer');
    await editor.getByRole('button', { name: 'Add bill' }).click();
    await expect(notice(page, 'Rent added')).toBeVisible();
    await expect(page.getByText('1 shown · about € 1.250,00 per month')).toBeVisible();
    await expect(page.getByText('Every month · Housing · Bank transfer')).toBeVisible();
    await expect(page.getByText('Due today')).toBeVisible();

    await addBill(page, { name: 'Netflix', amount: '12,99', subscription: true });
    await page.getByRole('group', { name: 'Show' }).getByText('Subscriptions').click();
    await expect(page).toHaveURL(/kind=subscription/);
    await expect(page.getByRole('button', { name: 'Mark Netflix as paid' })).toBeVisible();
    await expect(page.getByRole('button', { name: 'Mark Rent as paid' })).toHaveCount(0);
    const search = page.getByRole('searchbox', { name: 'Search bills' });
    await search.fill('housing');
    await expect(page.getByRole('heading', { name: 'No matching bills' })).toBeVisible();
    await expect(page).toHaveURL(/q=housing/);
    await page.getByRole('button', { name: 'Clear filters' }).click();
    await expect(page.getByText('2 shown', { exact: false })).toBeVisible();
    await expect(search).toHaveValue('');
    await expect(page).not.toHaveURL(/kind=|q=/);

    // Pay with one click, then take it back.
    await page.getByRole('button', { name: 'Mark Rent as paid' }).click();
    await expect(notice(page, /^Rent paid\. Next due /)).toBeVisible();
    await expect(page.getByText(/Last paid/)).toBeVisible();
    await undo(page);
    await expect(notice(page, 'Payment undone')).toBeVisible();
    await expect(page.getByText(/Last paid/)).toHaveCount(0);

    // Pay with a different amount, then remove it from the history.
    await page.getByRole('button', { name: 'More actions for Netflix' }).click();
    await page.getByRole('menuitem', { name: 'Mark paid with date or amount…' }).click();
    const pay = page.getByRole('dialog', { name: 'Mark Netflix as paid' });
    await pay.getByLabel('Amount paid').fill('13,49');
    await pay.getByRole('button', { name: 'Mark as paid' }).click();
    await expect(notice(page, /^Netflix paid\. Next due /)).toBeVisible();
    await page.getByRole('button', { name: 'More actions for Netflix' }).click();
    await page.getByRole('menuitem', { name: 'Payment history' }).click();
    const history = page.getByRole('dialog', { name: 'Netflix: payments' });
    await expect(history.getByText('1 payment, € 13,49 in total.')).toBeVisible();
    await history.getByRole('button', { name: /^Mark payment due .* as unpaid$/ }).click();
    const confirm = page.getByRole('dialog', { name: 'Mark as unpaid?' });
    await confirm.getByRole('button', { name: 'Mark unpaid' }).click();
    await expect(notice(page, 'Marked as unpaid')).toBeVisible();
    await expect(page.getByRole('dialog', { name: 'Netflix: payments' }).getByText('Nothing paid yet')).toBeVisible();
    await page.getByRole('dialog', { name: 'Netflix: payments' }).getByRole('button', { name: 'Close' }).click();

    // Paused bills show only with the toggle ("Clear filters" turned it on).
    await page.getByRole('button', { name: 'More actions for Netflix' }).click();
    await page.getByRole('menuitem', { name: 'Pause' }).click();
    await expect(notice(page, 'Netflix paused')).toBeVisible();
    await expect(page.getByText('Paused', { exact: true })).toBeVisible();
    await expect(page.getByRole('button', { name: 'Mark Netflix as paid' })).toHaveCount(0);
    const toggle = page.getByRole('switch', { name: 'Show paused and paid one-off bills (1)' });
    await expect(toggle).toBeChecked();
    await toggle.click();
    await expect(page.getByRole('button', { name: 'Netflix', exact: true })).toHaveCount(0);
    await expect(page.getByText('1 shown', { exact: false })).toBeVisible();

    await page.getByRole('button', { name: 'More actions for Rent' }).click();
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    await page.getByRole('dialog', { name: 'Delete “Rent”?' }).getByRole('button', { name: 'Delete' }).click();
    await expect(notice(page, 'Rent deleted')).toBeVisible();
    await expect(page.getByRole('button', { name: 'Rent', exact: true })).toHaveCount(0);
    await undo(page);
    await expect(notice(page, 'Bill restored')).toBeVisible();
    await expect(page.getByRole('button', { name: 'Rent', exact: true })).toBeVisible();

    // The dashboard's "Bills due soon" lists Rent, due today.
    await page.goto(quorbit.origin + '/');
    const card = page.getByRole('region', { name: 'Bills due soon' });
    await expect(card.getByText('€ 1.250,00 in total')).toBeVisible();
    await expect(card.getByRole('button', { name: 'Mark Rent as paid' })).toBeVisible();
    await expect(card.getByRole('button', { name: 'Mark Netflix as paid' })).toHaveCount(0);
  });

  test('finance cards, upcoming bills and the table; a budget gone over, a category deleted and back', async ({
    page,
    quorbit,
  }) => {
    await page.goto(quorbit.origin + '/finance');
    await expect(page.getByRole('heading', { name: 'Finance', level: 1 })).toBeVisible();
    await page.getByRole('button', { name: 'Add your first bill' }).click();
    const editor = page.getByRole('dialog', { name: 'New bill' });
    await editor.getByLabel('Name').fill('Rent');
    await editor.getByLabel('Amount').fill('100');
    await editor.getByLabel('Category').selectOption({ label: '● Housing' });
    await editor.getByRole('button', { name: 'Add bill' }).click();
    await expect(notice(page, 'Rent added')).toBeVisible();

    const dueWeek = page.getByRole('region', { name: 'Due next 7 days' });
    await expect(dueWeek.getByText('€ 100,00')).toBeVisible();
    await expect(dueWeek.getByText('1 bill')).toBeVisible();
    await expect(page.getByRole('region', { name: 'Overdue' }).getByText('Nothing overdue')).toBeVisible();
    await expect(page.getByRole('region', { name: 'Fixed costs per month' }).getByText('€ 100,00')).toBeVisible();
    const upcoming = page.getByRole('region', { name: 'Upcoming bills' });
    await upcoming.getByLabel('Period').selectOption({ label: '30 days' });
    await expect(upcoming.getByText('Today')).toBeVisible();

    // The chart's numbers as a table: this month still has the rent to pay.
    const month = (await page.locator('.finance-page .page-subtitle').textContent()) ?? '';
    await page.getByRole('button', { name: 'Show as table' }).click();
    const table = page.getByRole('table', { name: 'Monthly bill totals' });
    await expect(table.getByRole('row', { name: month })).toContainText('€ 100,00');
    await page.getByRole('button', { name: 'Show chart' }).click();
    await expect(page.getByRole('img', { name: /^Bar chart of paid and unpaid bills per month/ })).toBeVisible();

    await upcoming.getByRole('button', { name: 'Mark Rent as paid' }).click();
    await expect(notice(page, /^Rent paid\. Next due /)).toBeVisible();
    await expect(page.getByRole('region', { name: 'Paid this month' }).getByText('€ 100,00')).toBeVisible();

    // A budget below what was paid this month is gone over.
    await page.getByRole('link', { name: 'Manage' }).click();
    await expect(page.getByRole('heading', { name: 'Budgets', level: 1 })).toBeVisible();
    await page.getByRole('button', { name: 'Options for Housing' }).click();
    await page.getByRole('menuitem', { name: 'Edit name, colour or budget' }).click();
    const categoryEditor = page.getByRole('dialog', { name: 'Edit category' });
    await categoryEditor.getByLabel('Monthly budget').fill('50');
    await expect(categoryEditor.getByRole('radio', { name: '#0A84FF' })).toBeChecked();
    await categoryEditor.getByRole('radio', { name: '#FF375F' }).check();
    await categoryEditor.getByRole('button', { name: 'Save' }).click();
    await expect(notice(page, 'Category saved')).toBeVisible();
    await page.getByRole('button', { name: 'Options for Housing' }).click();
    await page.getByRole('menuitem', { name: 'Edit name, colour or budget' }).click();
    await expect(categoryEditor.getByRole('radio', { name: '#FF375F' })).toBeChecked();
    await categoryEditor.getByRole('button', { name: 'Cancel' }).click();
    await expect(page.getByRole('img', { name: 'Housing: € 100,00 of € 50,00 budget' })).toBeVisible();
    await expect(page.getByRole('region', { name: 'Over' }).getByText('€ 50,00')).toBeVisible();
    await expect(page.getByText('€ 50,00 / month')).toBeVisible();

    // Next month holds only what is still due: the next rent.
    await page.getByRole('button', { name: 'Next month' }).click();
    await expect(page.getByRole('heading', { name: month, level: 2 })).toBeHidden();
    await expect(page.getByRole('region', { name: 'Bills' }).getByText('€ 0,00 paid')).toBeVisible();
    await page.getByRole('button', { name: 'Back to this month' }).click();
    await expect(page.getByRole('heading', { name: month, level: 2 })).toBeVisible();

    await page.getByRole('button', { name: 'Options for Housing' }).click();
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    const confirm = page.getByRole('dialog', { name: 'Delete “Housing”?' });
    await expect(
      confirm.getByText('1 bill in this category will move to “No category”. The bills themselves are kept.'),
    ).toBeVisible();
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await expect(notice(page, 'Category “Housing” deleted')).toBeVisible();
    await expect(page.getByRole('img', { name: 'No category: € 100,00' })).toBeVisible();
    await undo(page);
    await expect(notice(page, 'Category restored')).toBeVisible();
    await expect(page.getByRole('img', { name: 'Housing: € 100,00 of € 50,00 budget' })).toBeVisible();
    await page.getByRole('link', { name: 'Bills', exact: true }).first().click();
    await expect(page.getByText('Every month · Housing')).toBeVisible();
  });

  test('with the US number format the hints and examples use a point', async ({ page, quorbit }) => {
    await quorbit.call('settings.update', { numberLocale: 'en-US', currency: 'USD' });
    await page.goto(quorbit.origin + '/finance/bills');
    await page.getByRole('button', { name: 'Add a bill' }).click();
    const editor = page.getByRole('dialog', { name: 'New bill' });
    const amount = editor.getByLabel('Amount');
    await expect(amount).toHaveAttribute('placeholder', '0.00');
    await editor.getByLabel('Name').fill('Rent');
    await amount.fill('12,5x');
    await editor.getByRole('button', { name: 'Add bill' }).click();
    await expect(amount).toHaveAccessibleDescription('Use an amount like 12.50.');
  });

  test('the search box keeps its width when the paused bills switch appears', async ({ page, quorbit }) => {
    await page.setViewportSize({ width: 1280, height: 800 });
    await page.goto(quorbit.origin + '/finance/bills');
    await page.getByRole('button', { name: 'Add a bill' }).click();
    const editor = page.getByRole('dialog', { name: 'New bill' });
    await editor.getByLabel('Name').fill('Gym');
    await editor.getByLabel('Amount').fill('30');
    await editor.getByLabel('Active').uncheck();
    await editor.getByRole('button', { name: 'Add bill' }).click();
    await expect(page.getByText('Show paused and paid one-off bills')).toBeVisible();
    const search = page.getByRole('searchbox', { name: 'Search bills' });
    expect((await search.boundingBox())!.width).toBeGreaterThan(180);
  });
});
