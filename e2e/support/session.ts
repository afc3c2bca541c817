// Steps through the lock screens the way a person does, for tests that need
// an unlocked (or locked) Quorbit to start from.
import { expect, type Page } from '@playwright/test';
import type { ServeInstance } from './quorbit';

export const PASSWORD = 'correct horse battery';

/** The way to lock from inside the app, whichever frame holds it ("Lock" or "Lock Quorbit"). */
export function lockControl(page: Page) {
  return page.getByRole('button', { name: /^Lock( Quorbit)?$/ }).first();
}

/** Waits until the app itself shows, past the lock screens. */
export async function expectAppOpen(page: Page): Promise<void> {
  await expect(lockControl(page)).toBeVisible();
  await expect(page.getByRole('heading', { name: /^(Welcome to Quorbit|Quorbit is locked)$/ })).toBeHidden();
}

export async function lockFromApp(page: Page): Promise<void> {
  await lockControl(page).click();
  await expect(lockScreen(page)).toBeVisible();
}

/** Opens a route of the app in the same tab (the token stays with the tab). */
export async function openRoute(page: Page, quorbit: ServeInstance, path: string): Promise<void> {
  await page.goto(quorbit.origin + path);
  await expectAppOpen(page);
}

/** First run in the browser: creates the vault and waits for the app (any server's start address). */
export async function createVault(page: Page, quorbit: Pick<ServeInstance, 'url'>, password = PASSWORD): Promise<void> {
  await page.goto(quorbit.url);
  await expect(page.getByRole('heading', { name: 'Welcome to Quorbit' })).toBeVisible();
  await page.getByLabel('Password', { exact: true }).fill(password);
  await page.getByLabel('Confirm password').fill(password);
  await page.getByRole('button', { name: 'Create vault' }).click();
  // The frame is up (at any width: the sidebar's Lock is on More when narrow).
  await expect(page.getByRole('link', { name: 'Skip to content' })).toBeAttached();
}

export async function unlock(page: Page, password = PASSWORD): Promise<void> {
  await expect(page.getByRole('heading', { name: 'Quorbit is locked' })).toBeVisible();
  await page.getByLabel('Password', { exact: true }).fill(password);
  await page.getByRole('button', { name: 'Unlock' }).click();
  // The frame is up (at any width: the sidebar's Lock is on More when narrow).
  await expect(page.getByRole('link', { name: 'Skip to content' })).toBeAttached();
}

export function lockScreen(page: Page) {
  return page.getByRole('heading', { name: 'Quorbit is locked' });
}
