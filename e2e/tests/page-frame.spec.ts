// The module pages' shared frame: when a page's data cannot be loaded it says
// so, and "Reload" asks the core again and shows the page with its title and
// main action.
import { test, expect } from '../support/fixtures';
import { createVault, openRoute } from '../support/session';

const PAGES = [
  {
    path: '/habits',
    method: 'habits.page',
    failure: "Couldn't load your habits",
    title: 'Habits',
    action: 'New habit',
  },
  {
    path: '/deadlines',
    method: 'deadlines.page',
    failure: "Couldn't load your deadlines",
    title: 'Deadlines',
    action: 'New deadline',
  },
  {
    path: '/checklists',
    method: 'checklists.page',
    failure: "Couldn't load your checklists",
    title: 'Checklists',
    action: 'New template',
  },
  {
    path: '/goals',
    method: 'goals.list',
    failure: "Couldn't load your goals",
    title: 'Dreams & Goals',
    action: 'New goal',
  },
  {
    path: '/finance/bills',
    method: 'bills.page',
    failure: "Couldn't load your bills",
    title: 'Bills',
    action: 'New bill',
  },
  {
    path: '/vault',
    method: 'vault.page',
    failure: "Couldn't load the vault",
    title: 'Vault',
    action: 'New vault item',
  },
];

for (const { path, method, failure, title, action } of PAGES) {
  test(`${path}: a failed load says so and Reload shows the page`, async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    // The first ask for the page's data does not reach the core.
    let failed = false;
    await page.route('**/ipc/rpc', async (route) => {
      if (!failed && route.request().postData()?.includes(`"method":"${method}"`)) {
        failed = true;
        await route.fulfill({ status: 503, body: '' });
      } else await route.fallback();
    });
    await openRoute(page, quorbit, path);

    const error = page.getByRole('alert').filter({ has: page.getByRole('heading', { name: failure }) });
    await expect(error.getByText('Quorbit cannot reach its core.', { exact: false })).toBeVisible();
    await error.getByRole('button', { name: 'Reload' }).click();

    await expect(page.getByRole('heading', { name: title, level: 1 })).toBeVisible();
    await expect(page.getByRole('main').getByRole('button', { name: action })).toBeVisible();
    await expect(page.getByRole('heading', { name: failure })).toBeHidden();
  });
}
