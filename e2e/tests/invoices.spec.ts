// Invoices as a freelancer without clients meets them: a typed name, a
// back-dated invoice, a refused issue, a credit invoice and a deleted draft.
import { test, expect } from '../support/fixtures';
import { createVault } from '../support/session';
import type { Page } from '@playwright/test';

function notices(page: Page) {
  return page.getByLabel('Notifications');
}

function addDays(iso: string, days: number): string {
  const date = new Date(`${iso}T00:00:00Z`);
  date.setUTCDate(date.getUTCDate() + days);
  return date.toISOString().slice(0, 10);
}

// The invoice date: the first day of the month two months back.
async function backDate(page: Page) {
  await page
    .getByRole('button', { name: /^Date: .*Change date$/ })
    .first()
    .click();
  const calendar = page.getByRole('dialog', { name: 'Choose a date' });
  await calendar.getByRole('button', { name: 'Previous month' }).click();
  await calendar.getByRole('button', { name: 'Previous month' }).click();
  await calendar.locator('.calendar-day:not(.calendar-day-outside)').first().click();
}

interface DraftForm {
  issueDate: string;
  dueDate: string;
}

test.describe('invoices', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
  });

  test('a typed name shows everywhere; a back-dated invoice moves its due date; a credit invoice is never open', async ({
    page,
    quorbit,
  }) => {
    await page.goto(quorbit.origin + '/business/invoices');
    await page.getByRole('button', { name: 'New invoice' }).first().click();
    await page.getByRole('dialog', { name: 'New invoice' }).getByRole('button', { name: 'Create draft' }).click();
    await expect(page.getByRole('heading', { name: /Invoice \(draft\)/ })).toBeVisible();
    const id = page.url().split('/').pop()!;
    await page.getByRole('group', { name: 'Line 1' }).getByLabel('Description').fill('Logo');
    await page.getByRole('group', { name: 'Line 1' }).getByLabel('Price').fill('100');

    // Without a name the issue is refused, and its confirmation stays open with the reason.
    await page.getByRole('button', { name: 'Mark as sent' }).click();
    const issue = page.getByRole('dialog', { name: 'Mark as sent?' });
    await issue.getByRole('button', { name: 'Give it a number' }).click();
    await expect(notices(page).getByText('Choose a client (or type a name) before sending.')).toBeVisible();
    await expect(issue).toBeVisible();
    await issue.getByRole('button', { name: 'Cancel' }).click();

    // Back-dated two months: the due date follows (the payment term after it).
    await page.getByLabel('Name on invoice').fill('Losse klant');
    await backDate(page);
    await page.getByRole('button', { name: 'Save draft' }).click();
    await expect(notices(page).getByText('Draft saved')).toBeVisible();
    const saved = await quorbit.call<{ editor: { form: DraftForm } }>('business.invoice', { id });
    expect(saved.editor.form.dueDate).toBe(addDays(saved.editor.form.issueDate, 14));

    await page.getByRole('button', { name: 'Mark as sent' }).click();
    await issue.getByRole('button', { name: 'Give it a number' }).click();
    await expect(notices(page).getByText(/Invoice \d{4}-001 is ready/)).toBeVisible();
    await expect(issue).toHaveCount(0);

    // The overview's overdue list names the invoice's own name.
    await page.goto(quorbit.origin + '/business');
    await expect(page.getByText(/^\d{4}-001 · Losse klant$/)).toBeVisible();
    await expect(page.getByText(/· No client$/)).toHaveCount(0);

    // Credited: the credit invoice is neither open nor overdue.
    await page.goto(quorbit.origin + `/business/invoices/${id}`);
    await page.getByRole('button', { name: 'Credit invoice' }).click();
    await page
      .getByRole('dialog', { name: 'Make a credit invoice?' })
      .getByRole('button', { name: 'Make credit' })
      .click();
    // Dated back too, so it would be past due if it could be.
    await backDate(page);
    await page.getByRole('button', { name: 'Issue credit invoice' }).click();
    await page
      .getByRole('dialog', { name: 'Issue this credit invoice?' })
      .getByRole('button', { name: 'Give it a number' })
      .click();
    await expect(notices(page).getByText(/Credit invoice \d{4}-\d{3} is ready/)).toBeVisible();
    await page.goto(quorbit.origin + '/business/invoices');
    await expect(page.getByText('Business admin')).toBeVisible();
    await expect(
      page.getByRole('link', { name: /Credit \d{4}-\d{3} · Losse klant/ }).getByText('Credit', { exact: true }),
    ).toBeVisible();
    await page.goto(quorbit.origin + '/business');
    await expect(page.getByText('Overdue: send a reminder')).toHaveCount(0);
  });

  test('deleting a draft shows only its undoable notice', async ({ page, quorbit }) => {
    await page.goto(quorbit.origin + '/business/invoices');
    await page.getByRole('button', { name: 'New invoice' }).first().click();
    await page.getByRole('dialog', { name: 'New invoice' }).getByRole('button', { name: 'Create draft' }).click();
    await page.getByRole('button', { name: 'Delete draft' }).click();
    await page.getByRole('dialog', { name: 'Delete this draft?' }).getByRole('button', { name: 'Delete' }).click();
    await expect(page.getByRole('heading', { name: 'No invoices yet' })).toBeVisible();
    await expect(notices(page).getByText('Draft deleted')).toBeVisible();
    // Undo answers after anything the deletion set off, so a late refusal would show by then.
    await notices(page).getByRole('button', { name: 'Undo' }).click();
    await expect(notices(page).getByText('Draft restored')).toBeVisible();
    await expect(notices(page).getByRole('alert')).toHaveCount(0);
    await expect(notices(page).getByText('Draft saved')).toHaveCount(0);
  });

  test('a line description stops at its limit and has room to be read', async ({ page, quorbit }) => {
    await page.setViewportSize({ width: 1280, height: 800 });
    await page.goto(quorbit.origin + '/business/invoices');
    await page.getByRole('button', { name: 'New invoice' }).first().click();
    await page.getByRole('dialog', { name: 'New invoice' }).getByRole('button', { name: 'Create draft' }).click();
    const description = page.getByRole('group', { name: 'Line 1' }).getByLabel('Description');
    await description.fill('x'.repeat(600));
    await expect(description).toHaveValue('x'.repeat(500));
    expect((await description.boundingBox())!.width).toBeGreaterThan(400);
  });
});
