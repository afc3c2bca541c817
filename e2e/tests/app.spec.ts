import { test, expect, advanceClock } from '../support/fixtures';

test.describe('the first page', () => {
  test('shows the version it got from the core and keeps the token out of the address', async ({ page, quorbit }) => {
    await page.goto(quorbit.url);
    await expect(page.getByRole('heading', { name: 'Quorbit' })).toBeVisible();
    await expect(page.getByText('Quorbit 0.1.0')).toBeVisible();
    expect(page.url()).toBe(`${quorbit.origin}/`);
    await expect(page).toHaveTitle('Quorbit');

    // The token stays with the tab: a reload and a deep link still reach the core.
    await page.reload();
    await expect(page.getByText('Quorbit 0.1.0')).toBeVisible();
    await page.goto(`${quorbit.origin}/settings`);
    await expect(page.getByText('Quorbit 0.1.0')).toBeVisible();
  });

  test('says so when it was opened without the printed address', async ({ page, quorbit }) => {
    await page.goto(quorbit.origin + '/');
    await expect(page.getByRole('alert')).toHaveText(/Open the address that "quorbit serve" printed/);
  });

  test('receives the events the core pushes', async ({ page, quorbit }) => {
    await page.goto(quorbit.url);
    await expect(page.getByText('Quorbit 0.1.0')).toBeVisible();
    const received = page.evaluate(
      () =>
        new Promise((done) => {
          const source = new EventSource(`/ipc/events?token=${sessionStorage.getItem('quorbit.serveToken')}`);
          source.onmessage = (message) => {
            source.close();
            done(JSON.parse(message.data));
          };
          source.onopen = () => document.body.setAttribute('data-events-open', '1');
        }),
    );
    await expect(page.locator('body[data-events-open="1"]')).toBeAttached();
    await quorbit.call('test.emit', { event: { event: 'changed', tables: ['tasks'] } });
    expect(await received).toEqual({ event: 'changed', tables: ['tasks'] });
  });

  test('lets tests move the core clock forward', async ({ quorbit }) => {
    const before = await advanceClock(quorbit, 0);
    const after = await advanceClock(quorbit, 86_400_000);
    expect(after.nowMs - before.nowMs).toBeGreaterThanOrEqual(86_400_000);
  });
});
