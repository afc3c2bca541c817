import type { Locator, Page } from '@playwright/test';
import { test, expect } from '../support/fixtures';
import { pickDaysAhead } from '../support/dates';
import { createVault, openRoute } from '../support/session';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

async function undo(page: Page, restored: string) {
  await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).last().click();
  await expect(notice(page, restored)).toBeVisible();
}

// A date field's calendar button, found by the label beside it.
function dateButton(dialog: Locator, label: string) {
  return dialog.locator('.field', { hasText: label }).getByRole('button', { name: /Choose a date|Change date/ });
}

async function addPassport(page: Page, daysAhead: number) {
  await page.getByRole('button', { name: 'Add the first item' }).click();
  const dialog = page.getByRole('dialog', { name: 'New vault item' });
  await dialog.getByLabel('Type').selectOption({ label: 'ID & passport' });
  await dialog.getByLabel('Name').fill('Passport');
  await pickDaysAhead(dialog, daysAhead, dateButton(dialog, 'Expires on'));
  await dialog.getByRole('button', { name: 'Add to vault' }).click();
  await expect(notice(page, 'Passport added to the vault')).toBeVisible();
}

async function addBooking(page: Page, fill: (dialog: Locator) => Promise<void>) {
  await page.getByRole('button', { name: 'New booking' }).click();
  const dialog = page.getByRole('dialog', { name: 'New booking' });
  await expect(dialog.getByText('You can attach tickets and vouchers after adding it.')).toBeVisible();
  await fill(dialog);
  await dialog.getByRole('button', { name: 'Add booking' }).click();
  await expect(notice(page, 'Booking added')).toBeVisible();
  await expect(dialog).toBeHidden();
}

test.describe('travel', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
  });

  test('a trip with its checklist, bookings on the itinerary, a template copied in, ticks, the passport warning, and deletions with Undo', async ({
    page,
    quorbit,
  }) => {
    // A passport that expires 100 days from now: within six months of a trip a month ahead.
    await openRoute(page, quorbit, '/vault');
    await addPassport(page, 100);

    await openRoute(page, quorbit, '/travel');
    await expect(page.getByRole('heading', { name: 'Plan your next trip' })).toBeVisible();
    await expect(
      page.getByText('Make templates like “City weekend” or “Beach” and copy them into any trip.'),
    ).toBeVisible();
    await page.getByRole('button', { name: 'Plan a trip' }).click();
    const tripDialog = page.getByRole('dialog', { name: 'New trip' });
    await expect(tripDialog.getByText('A pre-trip checklist is added for you.', { exact: false })).toBeVisible();
    await tripDialog.getByRole('button', { name: 'Create trip' }).click();
    await expect(tripDialog.getByText('Give the trip a name.')).toBeVisible();
    await tripDialog.getByLabel('Name').fill('Lisbon');
    await tripDialog.getByLabel('Destination (optional)').fill('Portugal');
    await tripDialog.getByLabel('Budget (optional)').fill('abc');
    await tripDialog.getByRole('button', { name: 'Create trip' }).click();
    await expect(tripDialog.getByText('Enter the budget like 1200, or leave it empty.')).toBeVisible();
    await expect(tripDialog.getByLabel('Name')).toHaveValue('Lisbon');
    await tripDialog.getByLabel('Budget (optional)').fill('1200');
    await tripDialog.getByRole('button', { name: 'Create trip' }).click();
    await expect(notice(page, 'Lisbon added')).toBeVisible();
    await expect(page.getByRole('heading', { name: 'Lisbon', level: 1 })).toBeVisible();
    await expect(page.getByText(/^Portugal · .+ – .+ · Planning · In 30 days$/)).toBeVisible();

    // The five pre-trip items, and the passport warning with its way to the vault.
    const checklist = page.getByRole('region', { name: 'Before you go' });
    await expect(checklist.getByText('0 of 5 done')).toBeVisible();
    for (const item of [
      'Check passport or ID is valid',
      'Travel insurance',
      'Transport to the airport or station',
      'Plants, pets and post looked after',
      'Download tickets and maps offline',
    ])
      await expect(checklist.getByRole('checkbox', { name: item })).not.toBeChecked();
    await expect(checklist.getByText('Your ID needs attention, see the warning at the top.')).toBeVisible();
    const warnings = page.getByRole('region', { name: 'ID warnings' });
    await expect(
      warnings.getByText(
        /^Passport expires .+, within 6 months after this trip\. Many countries require more validity\./,
      ),
    ).toBeVisible();
    await warnings.getByRole('button', { name: 'Open in Vault' }).click();
    const vaultDialog = page.getByRole('dialog', { name: 'Edit vault item' });
    await expect(vaultDialog.getByLabel('Name')).toHaveValue('Passport');
    await vaultDialog.getByRole('button', { name: 'Cancel' }).click();

    // A flight and a stay on the day-by-day plan.
    const itinerary = page.getByRole('region', { name: 'Itinerary' });
    await expect(
      itinerary.getByText(
        'Add flights, stays, trains, car rental and activities with their confirmation numbers and tickets.',
      ),
    ).toBeVisible();
    await addBooking(page, async (dialog) => {
      await expect(dialog.getByLabel('Type')).toHaveValue('flight');
      await dialog.getByLabel('Name').fill('KL1691');
      await dialog.getByLabel('Time', { exact: true }).fill('7.15');
      await dialog.getByLabel('Cost').fill('189');
      await dialog.getByLabel('Confirmation number').fill('ABC123');
    });
    await addBooking(page, async (dialog) => {
      await dialog.getByLabel('Type').selectOption({ label: 'Stay' });
      await dialog.getByLabel('Name').fill('Casa do Bairro');
      await dialog.getByLabel('Time', { exact: true }).fill('15:00');
      await pickDaysAhead(dialog, 33, dateButton(dialog, 'Check-out'));
      await dialog.getByLabel('End time').fill('11:00');
    });
    await expect(itinerary.getByRole('button', { name: 'Edit KL1691' })).toHaveText('KL1691');
    await expect(itinerary.getByText(/^Flight · Conf\. ABC123 · €\s189,00$/)).toBeVisible();
    await expect(itinerary.getByText('Check in: Casa do Bairro')).toBeVisible();
    await expect(itinerary.getByText('Casa do Bairro (continues)')).toHaveCount(2);
    await expect(itinerary.getByText('Check out: Casa do Bairro')).toBeVisible();
    await expect(itinerary.getByRole('heading', { name: /^Day 1 · / })).toBeVisible();
    await expect(itinerary.getByRole('heading', { name: /^Day 4 · / })).toBeVisible();
    const budget = page.getByRole('region', { name: 'Budget' });
    await expect(budget.getByText(/^of €\s1\.200,00 budget$/)).toBeVisible();
    await expect(budget.getByRole('meter', { name: 'Budget used' })).toHaveAttribute('aria-valuenow', '16');

    // A booking that ends before it starts is refused at the top; what was typed stays.
    await page.getByRole('button', { name: 'New booking' }).click();
    const refused = page.getByRole('dialog', { name: 'New booking' });
    await refused.getByLabel('Name').fill('Ferry');
    await pickDaysAhead(refused, 29, dateButton(refused, 'Ends / arrives'));
    await refused.getByRole('button', { name: 'Add booking' }).click();
    await expect(refused.getByText('It ends before it starts.')).toBeVisible();
    await expect(refused.getByLabel('Name')).toHaveValue('Ferry');
    await refused.getByRole('button', { name: 'Cancel' }).click();

    // Delete the flight from its menu; Undo brings it back.
    await itinerary.getByRole('button', { name: 'Options for KL1691' }).click();
    await page.getByRole('menuitem', { name: 'Delete booking' }).click();
    const askBooking = page.getByRole('dialog', { name: 'Delete “KL1691”?' });
    await expect(askBooking.getByText('The booking and its attached files are deleted.')).toBeVisible();
    await askBooking.getByRole('button', { name: 'Delete' }).click();
    await expect(notice(page, 'Booking deleted')).toBeVisible();
    await expect(itinerary.getByRole('button', { name: 'Edit KL1691' })).toBeHidden();
    await undo(page, 'Booking restored');
    await expect(itinerary.getByRole('button', { name: 'Edit KL1691' })).toBeVisible();

    // A packing template, copied in twice: the second copy adds nothing.
    await page.getByRole('link', { name: 'Travel' }).first().click();
    await page.getByRole('button', { name: 'New packing template' }).click();
    const templateDialog = page.getByRole('dialog', { name: 'New packing template' });
    await templateDialog.getByLabel('Name').fill('Beach');
    await templateDialog.getByRole('button', { name: 'Create template' }).click();
    await expect(templateDialog.getByText('Add at least one item.')).toBeVisible();
    await templateDialog.getByLabel('Items').fill('Essentials:\n- Sunscreen\nTowel');
    await templateDialog.getByRole('button', { name: 'Create template' }).click();
    await expect(notice(page, 'Template created')).toBeVisible();
    await expect(page.getByText('Beach · 2 items')).toBeVisible();
    await expect(page.getByText('1 upcoming trip')).toBeVisible();
    await page.getByRole('link', { name: /^Lisbon/ }).click();
    const packing = page.getByRole('region', { name: 'Packing list' });
    await packing.getByRole('button', { name: 'Copy' }).click();
    await expect(notice(page, 'Beach added to the packing list')).toBeVisible();
    await expect(packing.getByText('0 of 2 done')).toBeVisible();
    await expect(packing.getByRole('heading', { name: 'Essentials' })).toBeVisible();
    await packing.getByRole('button', { name: 'Copy' }).click();
    await expect(notice(page, 'Beach added to the packing list')).toHaveCount(1);
    await expect(packing.getByText('0 of 2 done')).toBeVisible();

    // Ticks, one change at a time; an item added under a section.
    await packing.getByRole('checkbox', { name: 'Sunscreen' }).click();
    await packing.getByRole('checkbox', { name: 'Towel' }).click();
    await expect(packing.getByText('2 of 2 done')).toBeVisible();
    await packing.getByLabel('Add an item').fill('Hat');
    await packing.getByLabel('Section').fill('Clothes');
    await packing.getByRole('button', { name: 'Add', exact: true }).click();
    await expect(packing.getByText('2 of 3 done')).toBeVisible();
    await packing.getByRole('button', { name: 'Untick all' }).click();
    await expect(packing.getByText('0 of 3 done')).toBeVisible();
    await packing.getByRole('button', { name: 'Remove Hat' }).click();
    await expect(packing.getByText('0 of 2 done')).toBeVisible();
    await checklist.getByRole('checkbox', { name: 'Travel insurance' }).click();
    await expect(checklist.getByText('1 of 5 done')).toBeVisible();

    // The dashboard card shows the next trip.
    await openRoute(page, quorbit, '/');
    const card = page.getByRole('region', { name: 'Travel' });
    await expect(card.getByText('In 30 days')).toBeVisible();
    await expect(card.getByText(/ · 0\/2 packed · 4 to arrange$/)).toBeVisible();
    await card.getByRole('link', { name: /^Lisbon/ }).click();
    await expect(page.getByRole('heading', { name: 'Lisbon', level: 1 })).toBeVisible();

    // Deleting the trip leaves its page; Undo brings back the trip and its bookings.
    await page.getByRole('button', { name: 'Trip options' }).click();
    await page.getByRole('menuitem', { name: 'Delete trip' }).click();
    const askTrip = page.getByRole('dialog', { name: 'Delete “Lisbon”?' });
    await expect(
      askTrip.getByText('The trip, its 2 bookings with their files, and its lists are deleted.'),
    ).toBeVisible();
    await askTrip.getByRole('button', { name: 'Delete' }).click();
    await expect(notice(page, 'Lisbon deleted')).toBeVisible();
    await expect(page.getByRole('heading', { name: 'Travel', level: 1 })).toBeVisible();
    await undo(page, 'Trip restored');
    await page.getByRole('link', { name: /^Lisbon/ }).click();
    await expect(page.getByRole('button', { name: 'Edit KL1691' })).toBeVisible();

    // The template's own deletion, with Undo.
    await page.getByRole('link', { name: 'Travel' }).first().click();
    await page.getByRole('button', { name: 'Delete Beach' }).click();
    const askTemplate = page.getByRole('dialog', { name: 'Delete “Beach”?' });
    await expect(askTemplate.getByText('Trips that already used it keep their packing lists.')).toBeVisible();
    await askTemplate.getByRole('button', { name: 'Delete' }).click();
    await expect(notice(page, 'Template deleted')).toBeVisible();
    await undo(page, 'Template restored');
    await expect(page.getByText('Beach · 2 items')).toBeVisible();
    await openRoute(page, quorbit, '/travel/gone');
    await expect(page.getByRole('heading', { name: 'Trip not found' })).toBeVisible();
    await page.getByRole('link', { name: 'All trips' }).click();
    await expect(page.getByRole('heading', { name: 'Travel', level: 1 })).toBeVisible();
  });

  test('switched off, every travel page says so', async ({ page, quorbit }) => {
    await quorbit.call('settings.update', { travelEnabled: false });
    for (const path of ['/travel', '/travel/any']) {
      await openRoute(page, quorbit, path);
      await expect(page.getByText('Travel is switched off')).toBeVisible();
      await expect(page.getByText('Turn it back on under Settings › Modules. Your trips are kept.')).toBeVisible();
    }
  });
});
