import { test, expect } from '../support/fixtures';
import { createVault } from '../support/session';

test('a dashboard card: its title, empty text, rows and See all link', async ({ page, quorbit }) => {
  await createVault(page, quorbit);
  const card = page.getByRole('region', { name: "Today's tasks" });
  await expect(card.getByText('Nothing due today.')).toBeVisible();
  await card.getByRole('textbox', { name: 'Add a task for today' }).fill('Water the plants');
  await card.getByRole('textbox', { name: 'Add a task for today' }).press('Enter');
  await expect(card.getByRole('checkbox', { name: 'Complete “Water the plants”' })).toBeVisible();
  await expect(card.getByText('1 due today')).toBeVisible();
  const seeAll = card.getByRole('link', { name: "See all of today's tasks" });
  await expect(seeAll).toHaveText('See all');
  await seeAll.click();
  await expect(page).toHaveURL(/\/tasks\/today$/);
});
