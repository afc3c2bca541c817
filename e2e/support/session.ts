// Steps through the lock screens the way a person does, for tests that need
// an unlocked (or locked) Quorbit to start from.
import { expect, type Page } from '@playwright/test';
import type { ServeInstance } from './quorbit';

export const PASSWORD = 'correct horse battery';

/** First run in the browser: creates the vault and waits for the app. */
export async function createVault(page: Page, quorbit: ServeInstance, password = PASSWORD): Promise<void> {
  await page.goto(quorbit.url);
  await expect(page.getByRole('heading', { name: 'Welcome to Quorbit' })).toBeVisible();
  await page.getByLabel('Password', { exact: true }).fill(password);
  await page.getByLabel('Confirm password').fill(password);
  await page.getByRole('button', { name: 'Create vault' }).click();
  await expect(page.getByRole('button', { name: 'Lock', exact: true })).toBeVisible();
}

export async function unlock(page: Page, password = PASSWORD): Promise<void> {
  await expect(page.getByRole('heading', { name: 'Quorbit is locked' })).toBeVisible();
  await page.getByLabel('Password', { exact: true }).fill(password);
  await page.getByRole('button', { name: 'Unlock' }).click();
  await expect(page.getByRole('button', { name: 'Lock', exact: true })).toBeVisible();
}

export function lockScreen(page: Page) {
  return page.getByRole('heading', { name: 'Quorbit is locked' });
}
