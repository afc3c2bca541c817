import type { Page } from '@playwright/test';
import { test, expect, chooseFiles } from '../support/fixtures';
import { pickDaysAhead } from '../support/dates';
import { createVault } from '../support/session';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

const PDF = Buffer.from('%PDF-1.4\n%\u00e2\u00e3\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n');

test.describe('career', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await page.goto(quorbit.origin + '/career');
    await expect(page.getByRole('heading', { name: 'Track your job search' })).toBeVisible();
  });

  test('an application with a next action gets its Inbox task; a keyboard drag to Rejected takes it away', async ({
    page,
    quorbit,
  }) => {
    await page.getByRole('button', { name: 'Add an application' }).click();
    const dialog = page.getByRole('dialog', { name: 'New job application' });
    await dialog.getByRole('button', { name: 'Add application' }).click();
    await expect(dialog.getByText('Enter the company name.')).toBeVisible();
    await dialog.getByLabel('Company').fill('Canal Analytics');
    await dialog.getByLabel('Link to the vacancy').fill('javascript:x');
    await dialog.getByRole('button', { name: 'Add application' }).click();
    await expect(dialog.getByText('Links start with https:// or http://')).toBeVisible();
    await expect(dialog.getByLabel('Company')).toHaveValue('Canal Analytics');
    await dialog.getByLabel('Link to the vacancy').fill('https://canal.example/jobs/1');
    await dialog.getByLabel('Stage').selectOption({ label: 'Applied' });
    await dialog.getByRole('textbox', { name: 'Next action', exact: true }).fill('Send portfolio');
    const when = dialog
      .locator('.field', { hasText: 'Next action date' })
      .getByRole('button', { name: 'Choose a date' });
    await pickDaysAhead(dialog, 2, when);

    // The CV is stored at once; a cancelled second dialog's file goes again.
    await chooseFiles(dialog.getByRole('group', { name: 'CV' }).getByRole('button', { name: 'Attach file' }), [
      { name: 'cv.pdf', mimeType: 'application/pdf', buffer: PDF },
    ]);
    await expect(dialog.getByRole('button', { name: 'Download cv.pdf' })).toBeVisible();
    await dialog.getByRole('button', { name: 'Add application' }).click();
    await expect(notice(page, 'Application at Canal Analytics added')).toBeVisible();
    await expect(page.getByText('1 open application')).toBeVisible();

    const applied = page.getByRole('region', { name: 'Applied' });
    await expect(applied.getByRole('button', { name: 'Open Canal Analytics' })).toBeVisible();
    await expect(applied.getByText(/Send portfolio · /)).toBeVisible();
    await expect(applied.getByText(/1 file/)).toBeVisible();
    await page.getByRole('button', { name: 'Show stats' }).click();
    await expect(page.getByText('applications sent')).toBeVisible();
    await expect(page.getByRole('heading', { name: 'Applications per month' })).toBeVisible();
    await page.getByRole('button', { name: 'Hide stats' }).click();

    await page.goto(quorbit.origin + '/tasks/inbox');
    const task = page.getByRole('checkbox', { name: 'Complete “Send portfolio (Canal Analytics)”' });
    await expect(task).toBeVisible();
    await expect(page.getByRole('button', { name: '#career' })).toBeVisible();

    await page.goto(quorbit.origin + '/career');
    const handle = page.getByRole('button', { name: 'Move Canal Analytics' });
    const spoken = page.getByRole('status').filter({ hasText: /Canal Analytics/ });
    await handle.focus();
    await page.keyboard.press('Space');
    // The card starts on its own place in the column.
    await expect(spoken).toHaveText(
      /^(Picked up Canal Analytics|Canal Analytics is over before Canal Analytics in Applied)\.$/,
    );
    await page.evaluate(() => new Promise((done) => setTimeout(done)));
    for (const column of ['Applied', 'Interview', 'Offer', 'Rejected']) {
      await page.keyboard.press('ArrowRight');
      await expect(spoken).toHaveText(`Canal Analytics is over the end of ${column}.`);
    }
    await page.keyboard.press('Space');
    await expect(notice(page, 'Canal Analytics moved to Rejected')).toBeVisible();
    await expect(
      page.getByRole('region', { name: 'Rejected' }).getByRole('button', { name: 'Open Canal Analytics' }),
    ).toBeVisible();
    await expect(page.getByText('0 open applications')).toBeVisible();

    await page.goto(quorbit.origin + '/tasks/inbox');
    await expect(page.getByRole('heading', { level: 1 })).toBeVisible();
    await expect(task).toBeHidden();

    // Delete with Undo.
    await page.goto(quorbit.origin + '/career');
    await page.getByRole('button', { name: 'Actions for Canal Analytics' }).click();
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    const confirm = page.getByRole('dialog', { name: 'Delete “Canal Analytics”?' });
    await expect(confirm.getByText('Its interviews, attached files and open reminder are deleted too.')).toBeVisible();
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await expect(notice(page, 'Application at Canal Analytics deleted')).toBeVisible();
    await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Application restored')).toBeVisible();
    await expect(
      page.getByRole('region', { name: 'Rejected' }).getByRole('button', { name: 'Open Canal Analytics' }),
    ).toBeVisible();
  });

  test('a new application from the Offer column starts there, with interviews logged', async ({ page }) => {
    await page.getByRole('button', { name: 'Add an application' }).click();
    let dialog = page.getByRole('dialog', { name: 'New job application' });
    await dialog.getByLabel('Company').fill('Harbour');
    await dialog.getByRole('button', { name: 'Add application' }).click();
    await expect(notice(page, 'Application at Harbour added')).toBeVisible();

    await page.getByRole('button', { name: 'Add application to Offer' }).click();
    dialog = page.getByRole('dialog', { name: 'New job application' });
    await expect(dialog.getByLabel('Stage')).toHaveValue('offer');
    await dialog.getByLabel('Company').fill('Polder BV');
    await dialog.getByRole('button', { name: 'Add interview' }).click();
    await dialog.getByLabel('Interviewers').fill('Ann');
    await dialog.getByRole('button', { name: 'Add application' }).click();
    await expect(notice(page, 'Application at Polder BV added')).toBeVisible();
    const offer = page.getByRole('region', { name: 'Offer' });
    await expect(offer.getByText(/Applied .* · 1 interview/)).toBeVisible();

    await offer.getByRole('button', { name: 'Open Polder BV' }).click();
    dialog = page.getByRole('dialog', { name: 'Polder BV' });
    await expect(dialog.getByText('Interviews (1)')).toBeVisible();
    await expect(dialog.getByText('First round')).toBeVisible();
    // An 11 MB CV is refused; one attached and then cancelled leaves the card without files.
    const cv = dialog.getByRole('group', { name: 'CV' });
    await chooseFiles(cv.getByRole('button', { name: 'Attach file' }), [
      { name: 'big.pdf', mimeType: 'application/pdf', buffer: Buffer.alloc(11 * 1024 * 1024, 1) },
    ]);
    await expect(notice(page, '“big.pdf” is larger than 10 MB. Choose a smaller file.')).toBeVisible();
    await chooseFiles(cv.getByRole('button', { name: 'Attach file' }), [
      { name: 'cv.pdf', mimeType: 'application/pdf', buffer: PDF },
    ]);
    await expect(cv.getByText('cv.pdf')).toBeVisible();
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    await expect(dialog).toBeHidden();
    await expect(offer.getByText(/file/)).toBeHidden();
  });

  test('hours typed as 1:30 count towards the targets; the log exports', async ({ page, quorbit }) => {
    await page.goto(quorbit.origin + '/career/education');
    await expect(page.getByRole('heading', { name: 'Log your learning hours' })).toBeVisible();
    await expect(page.getByRole('navigation', { name: 'Career sections' })).toBeVisible();
    await page.getByRole('button', { name: 'Log an activity' }).click();
    const dialog = page.getByRole('dialog', { name: 'Log education activity' });
    await dialog.getByLabel('Activity').fill('IFRS update webinar');
    await dialog.getByLabel('Hours').fill('0');
    await dialog.getByRole('button', { name: 'Log activity' }).click();
    await expect(dialog.getByText('Enter the hours, like 1,5 or 1:30.')).toBeVisible();
    await dialog.getByLabel('Hours').fill('1:30');
    await dialog.getByRole('button', { name: 'Log activity' }).click();
    await expect(notice(page, 'Activity logged')).toBeVisible();
    await expect(page.getByText('1,5 h · 1 activity')).toBeVisible();
    await expect(page.getByText('Technical 1,5 h')).toBeVisible();
    await expect(page.getByText('1,5 h of 40 h')).toBeVisible();

    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: 'CSV' }).click();
    expect((await download).suggestedFilename()).toMatch(/^pe-log-\d{4}-\d{4}-\d{2}-\d{2}\.csv$/);
    await expect(notice(page, 'Spreadsheet saved to your downloads')).toBeVisible();

    await page.getByRole('button', { name: 'PE targets and categories' }).click();
    const targets = page.getByRole('dialog', { name: 'PE targets' });
    await targets.getByLabel('Cycle length (years)').fill('11');
    await targets.getByRole('button', { name: 'Save' }).click();
    await expect(targets.getByText('A cycle is 1 to 10 years.')).toBeVisible();
    await targets.getByLabel('Cycle length (years)').fill('3');
    await targets.getByLabel('Hours per calendar year').fill('1,5');
    await targets.getByLabel('New category').fill('Law');
    await targets.getByLabel('New category').press('Enter');
    await expect(targets.getByRole('button', { name: 'Remove category Law' })).toBeVisible();
    await targets.getByRole('button', { name: 'Save' }).click();
    await expect(notice(page, 'PE targets saved')).toBeVisible();
    await expect(page.getByText('Target reached. Well done!')).toBeVisible();

    await page.getByRole('button', { name: 'Actions for IFRS update webinar' }).click();
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    await page
      .getByRole('dialog', { name: 'Delete “IFRS update webinar”?' })
      .getByRole('button', { name: 'Delete' })
      .click();
    await expect(notice(page, '“IFRS update webinar” deleted')).toBeVisible();
    await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).click();
    await expect(page.getByText('1,5 h · 1 activity')).toBeVisible();
  });

  test("a certification's renewal task comes and goes with the course; the card shows it", async ({
    page,
    quorbit,
  }) => {
    await page.goto(quorbit.origin + '/career/courses');
    await expect(page.getByRole('heading', { name: 'Courses and certificates' })).toBeVisible();
    await page.getByRole('button', { name: 'Add one' }).click();
    const dialog = page.getByRole('dialog', { name: 'New course or certification' });
    await dialog.getByLabel('Type').selectOption({ label: 'Certification' });
    await dialog.getByLabel('Name').fill('Power BI Data Analyst');
    await dialog.getByLabel('Remind me (days before)').fill('400');
    await dialog.getByRole('button', { name: 'Add', exact: true }).click();
    await expect(dialog.getByText('Enter 0 to 365 days.')).toBeVisible();
    await dialog.getByLabel('Remind me (days before)').fill('60');
    const expires = dialog
      .locator('.field', { hasText: 'Expires' })
      .getByRole('button', { name: /Choose a date|Doesn't expire/ });
    await pickDaysAhead(dialog, 30, expires);
    await dialog.getByRole('button', { name: 'Add', exact: true }).click();
    await expect(notice(page, '“Power BI Data Analyst” added')).toBeVisible();
    await expect(page.getByText(/^Expires /)).toBeVisible();

    await page.goto(quorbit.origin + '/tasks/inbox');
    const task = page.getByRole('checkbox', { name: 'Complete “Renew Power BI Data Analyst”' });
    await expect(task).toBeVisible();

    await page.goto(quorbit.origin + '/');
    const card = page.getByRole('region', { name: 'Career' });
    await expect(card.getByText('Power BI Data Analyst')).toBeVisible();

    await page.goto(quorbit.origin + '/career/courses');
    await page.getByRole('button', { name: /Power BI Data Analyst/ }).click();
    const edit = page.getByRole('dialog', { name: 'Edit' });
    await edit.getByRole('button', { name: 'Delete' }).click();
    await page
      .getByRole('dialog', { name: 'Delete “Power BI Data Analyst”?' })
      .getByRole('button', { name: 'Delete' })
      .click();
    await expect(notice(page, '“Power BI Data Analyst” deleted')).toBeVisible();
    await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Restored')).toBeVisible();
    await expect(page.getByRole('button', { name: /Power BI Data Analyst/ })).toBeVisible();
    await page.goto(quorbit.origin + '/tasks/inbox');
    await expect(task).toBeVisible();
  });
});
