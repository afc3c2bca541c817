import { readFileSync } from 'node:fs';
import { test, expect, advanceClock, chooseFiles } from '../support/fixtures';
import { createVault } from '../support/session';
import type { Locator, Page } from '@playwright/test';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

// A long list draws its first page; scrolling to its end (which presses
// "Show more" by itself) draws the rest, and then the button is gone.
async function expectPagedList(page: Page, rows: Locator, first: number, all: number) {
  const more = page.getByRole('button', { name: 'Show more' });
  await expect(rows).toHaveCount(first);
  await expect(more).toBeVisible();
  await rows.last().scrollIntoViewIfNeeded();
  await expect(rows).toHaveCount(all);
  await expect(more).toHaveCount(0);
}

test.describe('business admin', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
  });

  test('a freelancer logs hours, invoices them, gets paid, credits and sees the quarter', async ({ page, quorbit }) => {
    // Profile, reached from the settings' Modules: checks at their fields, then stored.
    await page.goto(quorbit.origin + '/settings');
    await page.getByRole('link', { name: 'Open business profile' }).click();
    await expect(page.getByRole('heading', { name: 'Business profile', level: 1 })).toBeVisible();
    await page.getByLabel('Company name').fill('Studio Noord');
    await page.getByLabel('IBAN').fill('nl91 abna 0417 1643 00');
    await page.getByLabel('BTW rates (%)').fill('21, 200');
    await page.getByRole('button', { name: 'Save profile' }).click();
    await expect(page.getByText('List rates like 21, 9, 0.')).toBeVisible();
    await page.getByLabel('BTW rates (%)').fill('21; 9 ,0 21%');
    await page.getByLabel('Default hourly rate').fill('90');
    // The logo is redrawn as a PNG by the core; a file it cannot read is refused.
    const addLogo = page.getByRole('button', { name: 'Add logo' });
    await chooseFiles(addLogo, { name: 'logo.jpg', mimeType: 'image/jpeg', buffer: Buffer.from('no picture') });
    await expect(notice(page, 'That image could not be opened.')).toBeVisible();
    const logo = Buffer.from(
      'iVBORw0KGgoAAAANSUhEUgAAAAQAAAAEEAIAAAB2A9VqAAAAHElEQVR4nGNgYCg1YH7x/z+IRGFjEWKAkKTqAAD9LSjxL1FJJAAAAABJRU5ErkJggg==',
      'base64',
    );
    await chooseFiles(addLogo, { name: 'studio.jpg', mimeType: 'image/png', buffer: logo });
    await expect(page.getByRole('img', { name: 'studio.png' })).toHaveAttribute('src', /^data:image\/png;base64,/);
    await expect(page.getByRole('button', { name: 'Remove logo' })).toBeVisible();
    await page.getByRole('button', { name: 'Save profile' }).click();
    await expect(notice(page, 'Business profile saved')).toBeVisible();
    await expect(page.getByLabel('IBAN')).toHaveValue('NL91ABNA0417164300');
    await expect(page.getByLabel('BTW rates (%)')).toHaveValue('21, 9, 0');

    // A client.
    const sections = page.getByRole('navigation', { name: 'Business sections' });
    await sections.getByRole('link', { name: 'Clients' }).click();
    await expect(page.getByRole('heading', { name: 'No clients yet' })).toBeVisible();
    await page.getByRole('button', { name: 'Add a client' }).click();
    const clientDialog = page.getByRole('dialog', { name: 'New client' });
    await clientDialog.getByLabel('Name').fill('Bakkerij De Molen');
    await clientDialog.getByLabel('Address').fill('Molenweg 2\n1234 AB Utrecht');
    await clientDialog.getByRole('button', { name: 'Add client' }).click();
    await expect(notice(page, 'Client “Bakkerij De Molen” added')).toBeVisible();
    await expect(page.getByText('€ 90,00/h · 0 invoices · € 0,00 invoiced')).toBeVisible();

    // The timer runs; Stop rounds the minutes up (the core's clock moves on, below the auto-lock).
    await sections.getByRole('link', { name: 'Time' }).click();
    await page.getByLabel('What are you working on?').fill('Website');
    await page.getByLabel('Client').selectOption({ label: 'Bakkerij De Molen' });
    await page.getByRole('button', { name: 'Start' }).click();
    await expect(notice(page, 'Timer started')).toBeVisible();
    await expect(page.getByRole('timer', { name: /Running for 0:00 hours/ })).toBeVisible();
    await advanceClock(quorbit, 10 * 60 * 1000 + 5000);
    await page.reload();
    await expect(page.getByRole('timer', { name: /Running for 0:10 hours/ })).toBeVisible();
    await page.getByRole('button', { name: 'Stop' }).click();
    await expect(notice(page, 'Stopped: 0:11 h saved')).toBeVisible();

    // Hours typed by hand.
    await page.getByRole('button', { name: 'Add time manually' }).click();
    const timeDialog = page.getByRole('dialog', { name: 'Add time' });
    await timeDialog.getByLabel('Time').fill('1h30');
    await timeDialog.getByLabel('Client').selectOption({ label: 'Bakkerij De Molen' });
    await timeDialog.getByRole('button', { name: 'Add time' }).click();
    await expect(timeDialog.getByText('Type the time like 1:30, 1,5 or 90m.')).toBeVisible();
    await timeDialog.getByLabel('Time').fill('1,5');
    await timeDialog.getByRole('button', { name: 'Add time' }).click();
    await expect(notice(page, '1:30 h added')).toBeVisible();

    // An invoice from the unbilled time.
    await sections.getByRole('link', { name: 'Invoices' }).click();
    await page.getByRole('button', { name: 'New invoice' }).first().click();
    const newInvoice = page.getByRole('dialog', { name: 'New invoice' });
    await expect(newInvoice.getByText('Bill 1:41 h of unbilled time (2 entries)')).toBeVisible();
    await newInvoice.getByRole('button', { name: 'Create draft' }).click();
    await expect(page.getByRole('heading', { name: /Invoice \(draft\)/ })).toBeVisible();
    await expect(page.getByText('Bills 2 time entries')).toBeVisible();
    await expect(page.getByLabel('Totals').getByText('€ 182,95')).toBeVisible();

    // The draft's PDF, made after a silent save.
    const preview = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Preview PDF' }).click();
    expect((await preview).suggestedFilename()).toBe('factuur-concept.pdf');
    await expect(notice(page, 'PDF saved')).toBeVisible();

    // Mark as sent: it gets the year's first number.
    await page.getByRole('button', { name: 'Mark as sent' }).click();
    const issue = page.getByRole('dialog', { name: 'Mark as sent?' });
    await issue.getByRole('button', { name: 'Give it a number' }).click();
    await expect(notice(page, /Invoice \d{4}-001 is ready/)).toBeVisible();

    // The PDF downloads.
    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Download PDF' }).click();
    const file = await download;
    expect(file.suggestedFilename()).toMatch(/^factuur-\d{4}-001\.pdf$/);
    expect(
      readFileSync(await file.path())
        .subarray(0, 5)
        .toString(),
    ).toBe('%PDF-');
    await expect(notice(page, 'PDF saved')).toBeVisible();

    // Paid, then credited.
    await page.getByRole('button', { name: 'Mark as paid' }).click();
    await page
      .getByRole('dialog', { name: 'When did the money arrive?' })
      .getByRole('button', { name: 'Mark as paid' })
      .click();
    await expect(notice(page, 'Invoice marked as paid')).toBeVisible();
    await page.getByRole('button', { name: 'Credit invoice' }).click();
    await page
      .getByRole('dialog', { name: 'Make a credit invoice?' })
      .getByRole('button', { name: 'Make credit' })
      .click();
    await expect(page.getByRole('heading', { name: /Credit invoice \(draft\)/ })).toBeVisible();
    await page.getByRole('button', { name: 'Issue credit invoice' }).click();
    await page
      .getByRole('dialog', { name: 'Issue this credit invoice?' })
      .getByRole('button', { name: 'Give it a number' })
      .click();
    await expect(notice(page, /Credit invoice \d{4}-002 is ready/)).toBeVisible();

    // An expense, shown on BTW & hours.
    await sections.getByRole('link', { name: 'Expenses' }).click();
    await page.getByRole('button', { name: 'Add an expense' }).click();
    const expense = page.getByRole('dialog', { name: 'New expense' });
    await expense.getByLabel('Supplier').fill('Coolblue');
    await expense.getByLabel('Amount incl. BTW').fill('121');
    await expect(expense.getByLabel('BTW amount')).toHaveValue('21,00');
    await expense.getByRole('button', { name: 'Add expense' }).click();
    await expect(notice(page, 'Expense added')).toBeVisible();
    await sections.getByRole('link', { name: 'BTW & hours' }).click();
    const quarter = page.locator('.business-quarter-current');
    await expect(quarter.getByText('To get back € 21,00')).toBeVisible();
    await expect(quarter.getByText('2 invoices · 1 expense · € 121,00 spent')).toBeVisible();
  });

  test('a long time list shows a page of entries; a week cut by the page shows its whole total', async ({
    page,
    quorbit,
  }) => {
    // 60 hours in the week of Monday 1 January 2024, then 5 in the week before.
    for (let i = 0; i < 60; i++)
      await quorbit.call('business.saveTimeForm', { form: { date: `2024-01-0${7 - (i % 7)}`, time: '1:00' } });
    for (let i = 0; i < 5; i++)
      await quorbit.call('business.saveTimeForm', { form: { date: '2023-12-27', time: '0:30' } });
    await page.goto(quorbit.origin + '/business/time');
    const weeks = page.getByRole('region', { name: /^Week of/ });
    await expect(weeks).toHaveCount(1);
    await expect(weeks.first().getByRole('heading')).toContainText('60:00 h');
    await expectPagedList(page, page.locator('.business-week .business-row'), 50, 65);
    await expect(weeks).toHaveCount(2);
    await expect(weeks.first().getByRole('heading')).toContainText('60:00 h');
    await expect(weeks.last().getByRole('heading')).toContainText('2:30 h');
  });

  test('a long invoice list shows a page of rows while its open sum covers every invoice', async ({
    page,
    quorbit,
  }) => {
    const { id: clientId } = await quorbit.call<{ id: string }>('business.saveClientForm', {
      form: { name: 'Acme', hourlyRate: '90' },
    });
    // Five sent invoices of € 108,90 each, listed after fifty drafts.
    for (let i = 0; i < 5; i++) {
      const { id } = await quorbit.call<{ id: string }>('business.createInvoice', { clientId });
      await quorbit.call('business.issue', { id });
    }
    for (let i = 0; i < 50; i++) await quorbit.call('business.createInvoice', { clientId });
    await page.goto(quorbit.origin + '/business/invoices');
    const rows = page.locator('ul.business-rows > li');
    await expect(page.getByText('€ 544,50 open')).toBeVisible();
    await expect(rows.getByText(/^Draft · Acme/)).toHaveCount(50);
    await expectPagedList(page, rows, 50, 55);
    await page.getByRole('radio', { name: 'Open (5)' }).check();
    await expect(rows).toHaveCount(5);
    await expect(page.getByRole('button', { name: 'Show more' })).toHaveCount(0);
  });

  test('a long expense list shows a page of rows at a time', async ({ page, quorbit }) => {
    for (let i = 1; i <= 55; i++)
      await quorbit.call('business.saveExpenseForm', {
        form: { date: '2025-06-01', supplier: `Supplier ${i}`, amount: '12,10', btw: '2,10', btwRate: '21' },
      });
    await page.goto(quorbit.origin + '/business/expenses');
    await expectPagedList(page, page.locator('ul.business-rows > li'), 50, 55);
  });

  test('the expense dialog shows why it refuses a BTW larger than the amount', async ({ page, quorbit }) => {
    await page.goto(quorbit.origin + '/business/expenses');
    await page.getByRole('button', { name: 'Add an expense' }).click();
    const expense = page.getByRole('dialog', { name: 'New expense' });
    await expense.getByLabel('Supplier').fill('Coolblue');
    await expense.getByLabel('Amount incl. BTW').fill('10');
    const btw = expense.getByLabel('BTW amount');
    await btw.fill('12');
    await expense.getByRole('button', { name: 'Add expense' }).click();
    // The record's own rule answers at the field the user typed, and nothing is saved.
    await expect(btw).toHaveAccessibleDescription('The BTW cannot be more than the amount.');
    await expect(expense).toBeVisible();
    await btw.fill('1,74');
    await expense.getByRole('button', { name: 'Add expense' }).click();
    await expect(notice(page, 'Expense added')).toBeVisible();
  });
});
