import { test, expect } from '../support/fixtures';
import { createVault } from '../support/session';
import { pickDaysAhead } from '../support/dates';
import type { Page } from '@playwright/test';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

async function addVehicle(page: Page, name: string, fuelType?: string) {
  await page.getByRole('button', { name: 'New vehicle' }).click();
  const dialog = page.getByRole('dialog', { name: 'New vehicle' });
  await expect(dialog.getByLabel('Fuel type')).toHaveValue('electric');
  await dialog.getByLabel('Name').fill(name);
  if (fuelType) await dialog.getByLabel('Fuel type').selectOption({ label: fuelType });
  await dialog.getByRole('button', { name: 'Add vehicle' }).click();
  await expect(notice(page, `${name} added`)).toBeVisible();
  await expect(page.getByRole('heading', { name, level: 1 })).toBeVisible();
}

async function logFillUp(page: Page, odometer: string, litres: string, cost: string) {
  await page.getByRole('button', { name: 'Log fill-up' }).click();
  const dialog = page.getByRole('dialog', { name: 'Log a fill-up' });
  await dialog.getByLabel('Odometer (km)').fill(odometer);
  await dialog.getByLabel('Fuel (litres)').fill(litres);
  await dialog.getByLabel('Cost').fill(cost);
  await dialog.getByRole('button', { name: 'Add entry' }).click();
  await expect(notice(page, 'Fill-up added')).toBeVisible();
  await expect(dialog).toBeHidden();
}

test.describe('vehicles', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await page.goto(quorbit.origin + '/vehicles');
  });

  test('three fill-ups give the averages and the monthly table; a backwards reading is refused under its field', async ({
    page,
  }) => {
    await expect(page.getByRole('heading', { name: 'Add your car, motorbike or scooter' })).toBeVisible();
    await addVehicle(page, 'Golf', 'Petrol');
    await expect(page.getByText('Log your first fill-up to see the chart.')).toBeVisible();
    await logFillUp(page, '10.000', '40', '80');
    await expect(page.getByText('Needs 2 entries').first()).toBeVisible();
    await logFillUp(page, '10500', '30', '60');
    await logFillUp(page, '11000', '35,0', '70');

    const figures = page.getByRole('region', { name: 'Figures' });
    await expect(figures.getByText('6,5 L/100 km')).toBeVisible();
    await expect(figures.getByText('over 1.000 km')).toBeVisible();
    await expect(figures.getByText('3 entries')).toBeVisible();
    const log = page.getByRole('list', { name: 'Fuel log' });
    await expect(log.getByText('+500 km · 7 L/100 km')).toBeVisible();
    await expect(log.getByText('+500 km · 6 L/100 km')).toBeVisible();

    await page.getByRole('button', { name: 'Show as table' }).click();
    const table = page.getByRole('table', { name: 'Cost per month' });
    await expect(table.locator('tbody tr').first()).toContainText('210,00');
    await page.getByRole('button', { name: 'Show chart' }).click();
    await expect(page.getByRole('img', { name: /^Bar chart of fuel and charging cost per month/ })).toBeVisible();

    // A day later the odometer cannot read less than the day before.
    await page.getByRole('button', { name: 'Log fill-up' }).click();
    const dialog = page.getByRole('dialog', { name: 'Log a fill-up' });
    await expect(dialog.getByText('Last reading: 11.000 km')).toBeVisible();
    await pickDaysAhead(dialog, 1);
    await dialog.getByLabel('Odometer (km)').fill('9.900');
    await dialog.getByLabel('Fuel (litres)').fill('20');
    await dialog.getByRole('button', { name: 'Add entry' }).click();
    await expect(
      dialog.getByText(/^The odometer can't go backwards: on .+ it already read 11\.000 km\.$/),
    ).toBeVisible();
    await expect(dialog.getByLabel('Odometer (km)')).toHaveValue('9.900');
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    await expect(page.getByRole('heading', { name: 'Fuel log 3 entries' })).toBeVisible();

    // The newest entry: edited from its row, then deleted with Undo.
    await log
      .getByRole('button', { name: /^Edit entry of / })
      .first()
      .click();
    const edit = page.getByRole('dialog', { name: 'Edit entry' });
    await expect(edit.getByLabel('Odometer (km)')).toHaveValue('11000');
    await edit.getByLabel('Fuel (litres)').fill('45');
    await edit.getByRole('button', { name: 'Save' }).click();
    await expect(notice(page, 'Entry saved')).toBeVisible();
    await expect(figures.getByText('7,5 L/100 km')).toBeVisible();
    await log
      .getByRole('button', { name: /^Options for the entry of / })
      .first()
      .click();
    await page.getByRole('menuitem', { name: 'Delete entry' }).click();
    const confirm = page.getByRole('dialog', { name: 'Delete this entry?' });
    await expect(confirm.getByText(/at 11\.000 km is removed\. Averages are worked out again\.$/)).toBeVisible();
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await expect(notice(page, 'Entry deleted')).toBeVisible();
    await expect(page.getByRole('heading', { name: 'Fuel log 2 entries' })).toBeVisible();
    await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Entry restored')).toBeVisible();
    await expect(page.getByRole('heading', { name: 'Fuel log 3 entries' })).toBeVisible();
  });

  test('an APK done with Undo, road tax linked and unlinked, the card on Today, archive and delete with Undo', async ({
    page,
    quorbit,
  }) => {
    await addVehicle(page, 'Scooter');
    await page.getByRole('button', { name: 'Log charge' }).click();
    const charge = page.getByRole('dialog', { name: 'Log a charge' });
    await charge.getByLabel('Odometer (km)').fill('1200');
    await charge.getByLabel('Energy (kWh)').fill('2,5');
    await charge.getByLabel('Where').selectOption({ label: 'Public' });
    await charge.getByRole('button', { name: 'Add entry' }).click();
    await expect(notice(page, 'Charging session added')).toBeVisible();
    await expect(page.getByRole('list', { name: 'Charging log' }).getByText('2,5 kWh')).toBeVisible();

    await page.getByRole('button', { name: 'Add reminder' }).click();
    const reminder = page.getByRole('dialog', { name: 'New reminder' });
    await expect(reminder.getByLabel('Repeat')).toHaveValue('12');
    await reminder.getByRole('button', { name: 'Add reminder' }).click();
    await expect(notice(page, 'Reminder added')).toBeVisible();
    const reminders = page.getByRole('list', { name: 'Reminders' });
    await expect(reminders.getByText('Due today')).toBeVisible();
    await reminders.getByRole('button', { name: 'Mark APK (MOT) as done' }).click();
    await expect(notice(page, /^APK \(MOT\) done\. Next one .+/)).toBeVisible();
    await expect(reminders.getByText('Due today')).toBeHidden();
    await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).click();
    await expect(reminders.getByText('Due today')).toBeVisible();

    // Road tax: the bill dialog preset, the saved bill linked at once.
    await page.getByRole('button', { name: 'Road tax' }).click();
    const bill = page.getByRole('dialog', { name: 'New bill' });
    await expect(bill.getByLabel('Name')).toHaveValue('Road tax Scooter');
    await bill.getByLabel('Amount').fill('30');
    await bill.getByRole('button', { name: 'Add bill' }).click();
    await expect(notice(page, 'Road tax Scooter linked to Scooter')).toBeVisible();
    await page.getByRole('button', { name: 'Unlink Road tax Scooter from Scooter' }).click();
    await expect(notice(page, 'Road tax Scooter unlinked from Scooter')).toBeVisible();
    await expect(page.getByText(/^Road tax \(motorrijtuigenbelasting\)/)).toBeVisible();
    await page.getByRole('button', { name: 'Link a bill' }).click();
    const choose = page.getByRole('dialog', { name: 'Bills for Scooter' });
    await choose.getByLabel(/Road tax Scooter/).check();
    await choose.getByRole('button', { name: 'Save' }).click();
    await expect(notice(page, 'Bills for Scooter updated')).toBeVisible();
    await expect(page.getByRole('button', { name: 'Unlink Road tax Scooter from Scooter' })).toBeVisible();

    // Today's card lists what is due, until the vehicle is archived.
    await page.goto(quorbit.origin + '/');
    const card = page.getByRole('region', { name: 'Vehicles' });
    await expect(card.getByRole('button', { name: 'Mark APK (MOT) for Scooter as done' })).toBeVisible();
    await expect(card.getByText('1 coming up')).toBeVisible();
    await card.getByRole('link', { name: 'See all vehicles' }).click();
    await page.getByRole('link', { name: /^Scooter/ }).click();
    await page.getByRole('button', { name: 'Vehicle options' }).click();
    await page.getByRole('menuitem', { name: 'Archive (sold or not used)' }).click();
    await expect(notice(page, 'Scooter archived')).toBeVisible();
    await page.goto(quorbit.origin + '/');
    await expect(page.getByRole('heading', { name: 'Vehicles' })).toBeHidden();

    await page.goto(quorbit.origin + '/vehicles');
    await page.getByText('Archived (1)').click();
    await page.getByRole('link', { name: /^Scooter/ }).click();
    await page.getByRole('button', { name: 'Vehicle options' }).click();
    await page.getByRole('menuitem', { name: 'Delete vehicle' }).click();
    const confirm = page.getByRole('dialog', { name: 'Delete “Scooter”?' });
    await expect(confirm.getByText(/^Its 1 fuel and charging entry and 1 reminder are deleted too\./)).toBeVisible();
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await expect(notice(page, 'Scooter deleted')).toBeVisible();
    await expect(page).toHaveURL(/\/vehicles$/);
    await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Vehicle restored')).toBeVisible();
    await page.getByText('Archived (1)').click();
    await page.getByRole('link', { name: /^Scooter/ }).click();
    await expect(page.getByRole('list', { name: 'Charging log' }).getByText('2,5 kWh')).toBeVisible();
    await expect(page.getByRole('list', { name: 'Reminders' }).getByText('APK (MOT)')).toBeVisible();
  });
});
