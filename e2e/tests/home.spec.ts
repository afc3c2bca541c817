import { test, expect } from '../support/fixtures';
import { createVault, openRoute } from '../support/session';
import { pickDaysAhead } from '../support/dates';
import type { Page } from '@playwright/test';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

test.describe('home', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await openRoute(page, quorbit, '/home');
  });

  test('a job done with a cost plans the next one, and Undo puts it back', async ({ page }) => {
    await expect(page.getByRole('heading', { name: 'Look after your home' })).toBeVisible();
    await page.getByRole('navigation', { name: 'Home sections' }).getByRole('link', { name: 'Upkeep' }).click();
    await expect(page.getByRole('heading', { name: 'No maintenance jobs yet' })).toBeVisible();

    // The checks come at the top of the dialog, in order; what was typed stays.
    await page.getByRole('button', { name: 'New maintenance job' }).click();
    const dialog = page.getByRole('dialog', { name: 'New maintenance job' });
    await dialog.getByLabel('Repeat every').fill('121');
    await dialog.getByRole('button', { name: 'Add job' }).click();
    await expect(dialog.getByRole('alert')).toHaveText('Give the job a name.');
    await dialog.getByLabel('What').fill('Boiler service');
    await expect(dialog.getByRole('alert')).toHaveText('Repeat must be a whole number from 0 to 120.');
    await dialog.getByLabel('Repeat every').fill('3');
    await expect(dialog.getByText('Every 3 months')).toBeVisible();
    await dialog.getByRole('button', { name: 'Add job' }).click();
    await expect(notice(page, 'Job added')).toBeVisible();

    const planned = page.getByRole('list', { name: 'Planned' });
    await expect(planned.getByText('Due today')).toBeVisible();
    await planned.getByRole('button', { name: 'Mark Boiler service as done' }).click();
    const done = page.getByRole('dialog', { name: 'Boiler service done' });
    await done.getByLabel('Cost (optional)').fill('89,50');
    await done.getByLabel('Note (optional)').fill('Replaced the pressure valve');
    await done.getByRole('button', { name: 'Mark done' }).click();
    await expect(notice(page, /^Boiler service done\. Next one .+/)).toBeVisible();
    await expect(planned.getByText('89,50 spent', { exact: false })).toBeVisible();
    await expect(
      page.getByRole('list', { name: 'Cost log' }).getByText('Boiler service · Replaced the pressure valve'),
    ).toBeVisible();
    await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).last().click();
    await expect(planned.getByText('Due today')).toBeVisible();
    await expect(page.getByRole('list', { name: 'Cost log' })).toHaveCount(0);

    // Deleting asks first and can be undone.
    await planned.getByRole('button', { name: 'More for Boiler service' }).click();
    await page.getByRole('menuitem', { name: 'Delete job' }).click();
    const question = page.getByRole('dialog', { name: 'Delete “Boiler service”?' });
    await expect(question.getByText('The job and its cost history are deleted.')).toBeVisible();
    await question.getByRole('button', { name: 'Delete' }).click();
    await expect(notice(page, 'Job deleted')).toBeVisible();
    await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).last().click();
    await expect(notice(page, 'Job restored')).toBeVisible();
    await expect(planned.getByText('Boiler service')).toBeVisible();

    // The overview and the dashboard card list it.
    await page.getByRole('navigation', { name: 'Home sections' }).getByRole('link', { name: 'Overview' }).click();
    await expect(page.getByText('1 thing coming up')).toBeVisible();
    await expect(page.getByRole('list', { name: 'Coming up' }).getByText('Boiler service')).toBeVisible();
    await page.getByRole('link', { name: 'Today' }).first().click();
    const card = page.getByRole('region', { name: 'Home' });
    await expect(card.getByText('1 coming up')).toBeVisible();
    await expect(card.getByText('Boiler service')).toBeVisible();
  });

  test('a contract shows when to cancel it', async ({ page }) => {
    await page.getByRole('navigation', { name: 'Home sections' }).getByRole('link', { name: 'Contracts' }).click();
    await expect(page.getByRole('heading', { name: 'No contracts yet' })).toBeVisible();
    await page.getByRole('button', { name: 'New contract' }).click();
    const dialog = page.getByRole('dialog', { name: 'New contract' });
    await dialog.getByLabel('Provider').fill('Vattenfall');
    await dialog.getByLabel('Cost per month').fill('89,50');
    await pickDaysAhead(dialog, 40, dialog.getByRole('button', { name: 'Choose a date' }).last());
    await dialog.getByRole('button', { name: 'Add contract' }).click();
    await expect(notice(page, 'Contract added')).toBeVisible();
    const active = page.getByRole('list', { name: 'Active' });
    await expect(active.getByText('Vattenfall · Energy')).toBeVisible();
    await expect(active.getByText('Cancel within 10 days')).toBeVisible();
    await expect(page.getByText(/per month · .+ per year/)).toBeVisible();
  });

  test('an appliance keeps its warranty in the Vault and a manual', async ({ page }) => {
    await page.getByRole('navigation', { name: 'Home sections' }).getByRole('link', { name: 'Appliances' }).click();
    await page.getByRole('button', { name: 'New appliance' }).click();
    const dialog = page.getByRole('dialog', { name: 'New appliance' });
    await dialog.getByLabel('Name').fill('Washing machine');
    await dialog.getByLabel('Brand').fill('Miele');
    await dialog.getByLabel('Price').fill('abc');
    await dialog.getByRole('button', { name: 'Add appliance' }).click();
    await expect(dialog.getByRole('alert')).toHaveText('Enter the price like 649,00, or leave it empty.');
    await dialog.getByLabel('Price').fill('649,00');
    await dialog.getByRole('button', { name: 'Add appliance' }).click();
    await expect(notice(page, 'Appliance added')).toBeVisible();
    await expect(page.getByText('No warranty date')).toBeVisible();

    await page.getByRole('link', { name: /Washing machine · Miele/ }).click();
    await expect(page.getByRole('heading', { name: 'Washing machine', level: 1 })).toBeVisible();
    await page.getByRole('button', { name: 'Add warranty to Vault' }).click();
    const vault = page.getByRole('dialog', { name: 'New vault item' });
    await expect(vault.getByLabel('Name')).toHaveValue('Washing machine warranty');
    await vault.getByRole('button', { name: 'Add to vault' }).click();
    await expect(page.getByText('Stored in the Vault as “Washing machine warranty”.')).toBeVisible();

    const chooser = page.waitForEvent('filechooser');
    await page.getByRole('button', { name: 'Attach manual or receipt' }).click();
    await (await chooser).setFiles({ name: 'manual.pdf', mimeType: 'application/pdf', buffer: Buffer.from('%PDF') });
    await expect(page.getByRole('button', { name: 'Open manual.pdf' })).toBeVisible();

    await page.getByRole('link', { name: 'Appliances' }).first().click();
    await expect(page.getByText('In Vault')).toBeVisible();
    await expect(page.getByText('1 file')).toBeVisible();
  });

  test('readings give the table and a lower one is refused', async ({ page }) => {
    await page.getByRole('navigation', { name: 'Home sections' }).getByRole('link', { name: 'Meters' }).click();
    await page.getByRole('button', { name: 'New meter' }).click();
    const meter = page.getByRole('dialog', { name: 'New meter' });
    await expect(meter.getByLabel('Unit')).toHaveValue('kWh');
    await meter.getByLabel('Type').selectOption({ label: 'Gas' });
    await expect(meter.getByLabel('Unit')).toHaveValue('m³');
    await expect(meter.getByLabel('Name')).toHaveValue('Gas');
    await meter.getByRole('button', { name: 'Add meter' }).click();
    await expect(notice(page, 'Meter added')).toBeVisible();

    const reading = async (days: number, value: string) => {
      await page.getByRole('button', { name: 'New reading for Gas' }).click();
      const dialog = page.getByRole('dialog', { name: 'New meter reading' });
      if (days > 0) await pickDaysAhead(dialog, days);
      await dialog.getByLabel('Reading (m³)').fill(value);
      await dialog.getByRole('button', { name: 'Add reading' }).click();
      return dialog;
    };
    await reading(0, '1000');
    await expect(notice(page, 'Reading saved')).toBeVisible();
    await expect(
      page.getByText('Add at least two readings, a few weeks apart, to see your monthly use.'),
    ).toBeVisible();
    const refused = await reading(1, '900');
    await expect(refused.getByRole('alert')).toHaveText(
      /^Meter readings only go up: on \d{4}-\d{2}-\d{2} it already read 1000\.$/,
    );
    await expect(refused.getByLabel('Reading (m³)')).toHaveValue('900');
    await refused.getByRole('button', { name: 'Cancel' }).click();
    await reading(1, '1100,5');
    await expect(page.getByText('All readings (2)')).toBeVisible();
    await expect(page.getByRole('table', { name: 'Monthly use of Gas' })).toBeVisible();
    await page.getByRole('button', { name: 'Show chart' }).click();
    await expect(page.getByRole('img', { name: /^Bar chart of monthly use for Gas/ })).toBeVisible();
  });

  test('appliances, meters and contracts are deleted after asking, and Undo brings them back', async ({ page }) => {
    const sections = page.getByRole('navigation', { name: 'Home sections' });
    await sections.getByRole('link', { name: 'Appliances' }).click();
    await page.getByRole('button', { name: 'Add an appliance' }).click();
    const appliance = page.getByRole('dialog', { name: 'New appliance' });
    await appliance.getByLabel('Name').fill('Dryer');
    await appliance.getByRole('button', { name: 'Add appliance' }).click();
    await expect(appliance).toBeHidden();
    await page.getByRole('button', { name: 'More for Dryer' }).click();
    await page.getByRole('menuitem', { name: 'Add maintenance job' }).click();
    const job = page.getByRole('dialog', { name: 'New maintenance job' });
    await expect(job.getByLabel('Appliance (optional)')).toHaveValue(/.+/);
    await job.getByLabel('What').fill('Clean the filter');
    await job.getByRole('button', { name: 'Add job' }).click();
    await expect(job).toBeHidden();
    await page.getByRole('button', { name: 'More for Dryer' }).click();
    await page.getByRole('menuitem', { name: 'Delete appliance' }).click();
    const askAppliance = page.getByRole('dialog', { name: 'Delete “Dryer”?' });
    await expect(askAppliance.getByText('The appliance and its attached files are deleted.')).toBeVisible();
    await askAppliance.getByRole('button', { name: 'Delete' }).click();
    await expect(notice(page, 'Dryer deleted')).toBeVisible();
    await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).last().click();
    await expect(notice(page, 'Appliance restored')).toBeVisible();
    await page.getByRole('link', { name: /Dryer/ }).click();
    await expect(page.getByRole('list', { name: 'Maintenance' }).getByText('Clean the filter')).toBeVisible();

    await sections.getByRole('link', { name: 'Meters' }).click();
    await page.getByRole('button', { name: 'Add a meter' }).click();
    const meter = page.getByRole('dialog', { name: 'New meter' });
    await meter.getByRole('button', { name: 'Add meter' }).click();
    await expect(meter.getByText('Give the meter a name.')).toBeVisible();
    await meter.getByLabel('Type').selectOption({ label: 'Water' });
    await meter.getByRole('button', { name: 'Add meter' }).click();
    await expect(meter).toBeHidden();
    await page.getByRole('button', { name: 'New reading for Water' }).click();
    const reading = page.getByRole('dialog', { name: 'New meter reading' });
    await reading.getByLabel('Reading (m³)').fill('12,5');
    await reading.getByRole('button', { name: 'Add reading' }).click();
    await expect(reading).toBeHidden();
    await page.getByText('All readings (1)').click();
    await page.getByRole('button', { name: /^Edit reading of / }).click();
    const edit = page.getByRole('dialog', { name: 'Edit reading' });
    await expect(edit.getByLabel('Reading (m³)')).toHaveValue('12,5');
    await edit.getByRole('button', { name: 'Save' }).click();
    await expect(edit).toBeHidden();
    await page.getByRole('button', { name: 'More for Water' }).click();
    await page.getByRole('menuitem', { name: 'Delete meter' }).click();
    const askMeter = page.getByRole('dialog', { name: 'Delete “Water”?' });
    await expect(askMeter.getByText('The meter and its 1 reading is deleted.')).toBeVisible();
    await askMeter.getByRole('button', { name: 'Delete' }).click();
    await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).last().click();
    await expect(notice(page, 'Meter restored')).toBeVisible();
    await expect(page.getByText('All readings (1)')).toBeVisible();

    await sections.getByRole('link', { name: 'Contracts' }).click();
    await page.getByRole('button', { name: 'Add a contract' }).click();
    const contract = page.getByRole('dialog', { name: 'New contract' });
    await contract.getByLabel('Provider').fill('Ziggo');
    await contract.getByLabel('Type').selectOption({ label: 'Internet' });
    await contract.getByRole('button', { name: 'Add contract' }).click();
    await expect(contract).toBeHidden();
    await expect(page.getByText("Runs on · 30 days' notice")).toBeVisible();
    await page.getByRole('button', { name: 'More for Ziggo' }).click();
    await page.getByRole('menuitem', { name: 'Delete contract' }).click();
    const askContract = page.getByRole('dialog', { name: 'Delete “Ziggo”?' });
    await expect(askContract.getByText('The contract is removed. Bills in Finance are not touched.')).toBeVisible();
    await askContract.getByRole('button', { name: 'Delete' }).click();
    await expect(notice(page, 'Contract deleted')).toBeVisible();
    await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).last().click();
    await expect(notice(page, 'Contract restored')).toBeVisible();
    await expect(page.getByRole('list', { name: 'Active' }).getByText('Ziggo · Internet')).toBeVisible();
  });

  test('switched off, every home page says so', async ({ page, quorbit }) => {
    await quorbit.call('settings.update', { homeEnabled: false });
    for (const path of ['/home', '/home/maintenance', '/home/appliances', '/home/meters', '/home/contracts']) {
      await openRoute(page, quorbit, path);
      await expect(page.getByText('Home is switched off')).toBeVisible();
      await expect(page.getByText('Turn it back on under Settings › Modules. Your home data is kept.')).toBeVisible();
    }
  });
});
