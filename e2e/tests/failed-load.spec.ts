// A store that failed to load while Quorbit stays unlocked (a sync pull's
// reload, say): the page shows the core's one sentence with Reload, never a
// busy page that does not end. Reload asks the core again.
import { test, expect } from '../support/fixtures';
import { createVault, openRoute } from '../support/session';

const PAGES = [
  {
    path: '/tasks',
    table: 'tasks',
    method: 'tasks.overview',
    title: "Couldn't load your tasks",
    sentence: "Couldn't load your tasks.",
  },
  {
    path: '/tasks/today',
    table: 'tasks',
    method: 'tasks.view',
    title: "Couldn't load your tasks",
    sentence: "Couldn't load your tasks.",
  },
  {
    path: '/journal',
    table: 'journal',
    method: 'journal.page',
    title: "Couldn't load your journal",
    sentence: "Couldn't load your journal.",
  },
  {
    path: '/notes',
    table: 'notes',
    method: 'notes.page',
    title: "Couldn't load your notes",
    sentence: "Couldn't load your notes.",
  },
  {
    path: '/goals/vision',
    table: 'dreams',
    method: 'vision.page',
    title: "Couldn't load your life areas",
    sentence: "Couldn't load your dreams and life areas.",
  },
];

for (const { path, table, method, title, sentence } of PAGES) {
  test(`${path}: a store that failed to load shows its sentence with Reload`, async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await quorbit.call('test.failStore', { table });
    await openRoute(page, quorbit, path);

    const failure = page.getByRole('alert').filter({ has: page.getByRole('heading', { name: title }) });
    await expect(failure.getByText(sentence, { exact: true })).toBeVisible();
    const askedAgain = page.waitForRequest(
      (request) => request.url().endsWith('/ipc/rpc') && (request.postData() ?? '').includes(`"method":"${method}"`),
    );
    await failure.getByRole('button', { name: 'Reload' }).click();
    await askedAgain;
    await expect(failure.getByText(sentence, { exact: true })).toBeVisible();
  });
}
