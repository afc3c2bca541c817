import { test, expect, advanceClock, chooseFiles } from '../support/fixtures';
import { createVault, openRoute } from '../support/session';
import type { Page } from '@playwright/test';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

async function addDream(page: Page, title: string, fields: Record<string, string> = {}) {
  await page
    .getByRole('main')
    .getByRole('button', { name: /^(New dream|Add a dream)$/ })
    .first()
    .click();
  const dialog = page.getByRole('dialog', { name: 'New dream' });
  await dialog.getByLabel('Dream', { exact: true }).fill(title);
  for (const [label, value] of Object.entries(fields)) await dialog.getByLabel(label).fill(value);
  await dialog.getByRole('button', { name: 'Add dream' }).click();
  await expect(notice(page, `Dream “${title}” added`)).toBeVisible();
}

test.describe('vision', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
  });

  test('a dream with a cost becomes a goal ending in its target year', async ({ page, quorbit }) => {
    await openRoute(page, quorbit, '/goals/dreams');
    await expect(page.getByRole('heading', { name: 'What would you love to do one day?' })).toBeVisible();
    await page.getByRole('button', { name: 'Add a dream' }).click();
    const dialog = page.getByRole('dialog', { name: 'New dream' });
    await dialog.getByLabel('Dream', { exact: true }).fill('Walk the Camino');
    await dialog.getByLabel('Estimated cost (optional)').fill('1,2,3');
    await dialog.getByRole('button', { name: 'Add dream' }).click();
    await expect(dialog.getByText('Enter an amount like 2.500 or 2500,50.')).toBeVisible();
    await dialog.getByLabel('Estimated cost (optional)').fill('€ 1.234,5');
    await dialog.getByLabel('Target year (optional)').fill('2028');
    await dialog.getByRole('button', { name: 'Add dream' }).click();
    await expect(notice(page, 'Dream “Walk the Camino” added')).toBeVisible();
    await addDream(page, 'See the aurora');
    // A new dream goes first.
    await expect(page.getByRole('list', { name: 'Dreams' }).getByRole('button').first()).toContainText(
      'See the aurora',
    );
    await expect(page.getByText('2 on your list · 0 achieved')).toBeVisible();

    await page.getByRole('button', { name: /Walk the Camino/ }).click();
    const sheet = page.getByRole('dialog', { name: 'Walk the Camino' });
    await expect(sheet.getByText('Dreaming · Big')).toBeVisible();
    await expect(sheet.getByText('Target: 2028')).toBeVisible();
    await expect(sheet.getByText(/Estimated cost: .*1\.234,50/)).toBeVisible();
    await sheet.getByRole('button', { name: 'Turn into goal' }).click();
    await expect(notice(page, 'Goal “Walk the Camino” created from your dream')).toBeVisible();
    await expect(page.getByRole('heading', { level: 1, name: 'Walk the Camino' })).toBeVisible();
    await expect(page.getByText('Not started').first()).toBeVisible();
    await expect(page.getByRole('link', { name: 'From dream: Walk the Camino' })).toBeVisible();

    await openRoute(page, quorbit, '/goals/dreams');
    await page.getByLabel('Group dreams by').selectOption({ label: 'By status' });
    await expect(page.getByRole('list', { name: 'Planning' })).toContainText('Walk the Camino');
    await expect(page.getByRole('list', { name: 'Dreaming' })).toContainText('See the aurora');
  });

  test('a cover image is made small in the core and shown on the dream', async ({ page, quorbit }) => {
    await openRoute(page, quorbit, '/goals/dreams');
    await page.getByRole('button', { name: 'Add a dream' }).click();
    const dialog = page.getByRole('dialog', { name: 'New dream' });
    await dialog.getByLabel('Dream', { exact: true }).fill('Sail to Norway');
    const cover = dialog.getByRole('button', { name: 'Add a cover image' });
    await chooseFiles(cover, { name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('not a picture') });
    await expect(notice(page, 'Choose an image file (JPEG, PNG, HEIC or WebP).')).toBeVisible();
    // A 4 × 4 PNG with 16 bits a channel.
    const png = Buffer.from(
      'iVBORw0KGgoAAAANSUhEUgAAAAQAAAAEEAIAAAB2A9VqAAAAHElEQVR4nGNgYCg1YH7x/z+IRGFjEWKAkKTqAAD9LSjxL1FJJAAAAABJRU5ErkJggg==',
      'base64',
    );
    await chooseFiles(cover, { name: 'fjord.png', mimeType: 'image/png', buffer: png });
    await expect(dialog.getByRole('button', { name: 'Remove cover image' })).toBeVisible();
    await dialog.getByRole('button', { name: 'Add dream' }).click();
    await expect(notice(page, 'Dream “Sail to Norway” added')).toBeVisible();
    await page.getByRole('button', { name: /Sail to Norway/ }).click();
    const sheet = page.getByRole('dialog', { name: 'Sail to Norway' });
    await expect(sheet.locator('img').first()).toHaveAttribute('src', /^data:image\/jpeg;base64,/);
  });

  test('an achieved dream goes on the timeline', async ({ page, quorbit }) => {
    await page.emulateMedia({ reducedMotion: 'reduce' });
    await openRoute(page, quorbit, '/goals/dreams');
    await addDream(page, 'See the aurora');
    await page.getByRole('button', { name: /See the aurora/ }).click();
    await page.getByRole('dialog', { name: 'See the aurora' }).getByRole('button', { name: 'Mark achieved' }).click();
    const achieve = page.getByRole('dialog', { name: 'You did it!' });
    await achieve.getByLabel('Reflection').fill('Cold and perfect');
    // Two photos at once, one taken back.
    const photo = {
      mimeType: 'image/png',
      buffer: Buffer.from(
        'iVBORw0KGgoAAAANSUhEUgAAAAQAAAAEEAIAAAB2A9VqAAAAHElEQVR4nGNgYCg1YH7x/z+IRGFjEWKAkKTqAAD9LSjxL1FJJAAAAABJRU5ErkJggg==',
        'base64',
      ),
    };
    await chooseFiles(achieve.getByRole('button', { name: 'Add photos' }), [
      { name: 'sky.png', ...photo },
      { name: 'camp.png', ...photo },
    ]);
    await expect(achieve.getByRole('img', { name: 'Photo 2' })).toBeVisible();
    await achieve.getByRole('button', { name: 'Remove photo 1' }).click();
    await expect(achieve.getByRole('img', { name: 'Photo 2' })).toHaveCount(0);
    await achieve.getByRole('button', { name: 'Achieved' }).click();
    await expect(notice(page, '🎉 “See the aurora” achieved!')).toBeVisible();
    await page.getByRole('button', { name: /See the aurora/ }).click();
    const sheet = page.getByRole('dialog', { name: 'See the aurora' });
    await expect(sheet.getByRole('list', { name: 'Photos' }).getByRole('img', { name: 'Photo 1' })).toHaveAttribute(
      'src',
      /^data:image\/jpeg;base64,/,
    );
    await sheet.press('Escape');
    await expect(sheet).toBeHidden();
    await expect(page.getByText('1 on your list · 1 achieved')).toBeHidden();
    await expect(page.getByText('0 on your list · 1 achieved')).toBeVisible();

    await page.getByRole('link', { name: 'Achieved' }).click();
    await expect(page.getByText('1 dream · 0 goals · 0 milestones')).toBeVisible();
    const entry = page.getByRole('link', { name: /See the aurora/ });
    await expect(entry).toContainText('Cold and perfect');
    await entry.click();
    await expect(page.getByRole('heading', { level: 1, name: 'Dreams' })).toBeVisible();
  });

  test('a dream let go comes back, and a deleted one returns with Undo', async ({ page, quorbit }) => {
    await openRoute(page, quorbit, '/goals/dreams');
    await addDream(page, 'Learn to sail');
    await page.getByRole('button', { name: /Learn to sail/ }).click();
    await page.getByRole('dialog', { name: 'Learn to sail' }).getByRole('button', { name: 'Let go' }).click();
    const letGo = page.getByRole('dialog', { name: 'Let this dream go?' });
    await letGo.getByLabel('Why? (optional)').fill('Seasick');
    await letGo.getByRole('button', { name: 'Let go' }).click();
    await expect(notice(page, 'Dream let go')).toBeVisible();
    const sheet = page.getByRole('dialog', { name: 'Learn to sail' });
    await expect(sheet.getByText(/^Let go on .*\. Seasick$/)).toBeVisible();
    await sheet.getByRole('button', { name: 'Back on my list' }).click();
    await expect(notice(page, 'Dream is back on your list')).toBeVisible();
    await expect(sheet.getByText('Dreaming · Big')).toBeVisible();

    await sheet.getByRole('button', { name: 'Delete' }).click();
    await page.getByRole('dialog', { name: 'Delete “Learn to sail”?' }).getByRole('button', { name: 'Delete' }).click();
    const deleted = page.getByRole('status').filter({ hasText: 'Dream “Learn to sail” deleted' });
    await deleted.getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Dream restored')).toBeVisible();
    await expect(page.getByRole('button', { name: /Learn to sail/ })).toBeVisible();
  });

  test('a sealed letter opens only on its day', async ({ page, quorbit }) => {
    await openRoute(page, quorbit, '/goals/letters');
    await expect(page.getByRole('heading', { name: 'No letters yet' })).toBeVisible();
    await page.getByRole('main').getByRole('button', { name: 'Write a letter' }).first().click();
    const dialog = page.getByRole('dialog', { name: 'Write to your future self' });
    await expect(dialog.getByLabel('Title')).toHaveValue(/^Dear me in \d{4}$/);
    await dialog.getByRole('button', { name: 'Seal letter' }).click();
    await expect(dialog.getByText('Write something first.')).toBeVisible();
    await dialog.getByLabel('Letter').fill('Did you keep running?');
    await dialog.getByLabel('Title').fill('Dear me');
    await dialog.getByRole('button', { name: 'Seal letter' }).click();
    await expect(notice(page, 'Letter sealed')).toBeVisible();

    const sealed = page.getByRole('list', { name: 'Sealed' });
    await expect(sealed).toContainText('365 days to go');
    await expect(sealed.getByRole('button', { name: /Open/ })).toHaveCount(0);
    await expect(page.getByText('Did you keep running?')).toHaveCount(0);

    await quorbit.call('settings.update', { autoLockMinutes: 0 }); // a year away would lock it
    await advanceClock(quorbit, 365 * 86_400_000);
    await openRoute(page, quorbit, '/goals/letters');
    await page.getByRole('list', { name: 'Ready to open' }).getByRole('button', { name: 'Open “Dear me”' }).click();
    const letter = page.getByRole('dialog', { name: 'Dear me' });
    await expect(letter.getByText('Did you keep running?')).toBeVisible();
    await letter.getByRole('button', { name: 'Close' }).click();
    await expect(
      page.getByRole('list', { name: 'Opened' }).getByRole('button', { name: 'Read “Dear me”' }),
    ).toBeVisible();
  });

  test('a Wheel of Life score shows its change against last month', async ({ page, quorbit }) => {
    await openRoute(page, quorbit, '/goals/vision');
    const wheel = page.getByRole('img', { name: /^Wheel of Life: Health not scored, Career not scored/ });
    await expect(wheel).toBeVisible();

    await page.getByRole('button', { name: 'Previous month' }).click();
    await expect(page.getByRole('button', { name: 'Next month' })).toBeEnabled();
    const health = page.getByRole('slider', { name: 'Score for Health' });
    await expect(health).toHaveAttribute('aria-valuetext', 'Not scored');
    await health.focus();
    await health.press('ArrowLeft'); // 5 -> 4
    await expect(page.getByLabel('Note for Health')).toBeVisible();

    await page.getByRole('button', { name: 'Next month' }).click();
    await expect(page.getByRole('button', { name: 'Next month' })).toBeDisabled();
    await health.focus();
    await health.press('ArrowRight');
    await health.press('ArrowRight'); // from the 5 shown while unscored: 6, then 7
    await expect(health).toHaveAttribute('aria-valuetext', '7 out of 10');
    await expect(page.getByRole('list', { name: 'Scores' }).getByText('+3')).toBeVisible();
    await expect(page.getByRole('img', { name: /^Wheel of Life: Health 7, Career not scored/ })).toBeVisible();

    const theme = page.getByRole('textbox', { name: /^Theme for \d{4}$/ });
    await theme.fill('Year of courage');
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    await expect(notice(page, /^Theme for \d{4} saved$/)).toBeVisible();
    await expect(page.getByRole('button', { name: 'Save', exact: true })).toBeDisabled();
  });

  test('area chips narrow the goals to one life area', async ({ page, quorbit }) => {
    await openRoute(page, quorbit, '/goals');
    for (const [title, area] of [
      ['Run a marathon', '💪 Health'],
      ['Save a buffer', ''],
    ]) {
      await page
        .getByRole('main')
        .getByRole('button', { name: /^(New goal|Add a goal)$/ })
        .first()
        .click();
      const dialog = page.getByRole('dialog', { name: 'New goal' });
      await dialog.getByLabel('Goal', { exact: true }).fill(title);
      if (area) await dialog.getByLabel('Life area').selectOption({ label: area });
      await dialog.getByRole('button', { name: 'Add goal' }).click();
      await expect(page.getByRole('heading', { level: 1, name: title })).toBeVisible();
      await openRoute(page, quorbit, '/goals');
    }
    const chips = page.getByRole('group', { name: 'Life area' });
    await expect(chips.getByRole('button')).toHaveText(['All areas', '💪 Health']);
    await chips.getByRole('button', { name: '💪 Health' }).click();
    await expect(chips.getByRole('button', { name: '💪 Health' })).toHaveAttribute('aria-pressed', 'true');
    await expect(page.getByRole('list', { name: 'Goals' }).getByRole('link')).toHaveCount(1);
    await expect(page.getByRole('list', { name: 'Goals' })).toContainText('Run a marathon');
  });

  test('a new life area joins the wheel, a hidden one leaves it', async ({ page, quorbit }) => {
    await openRoute(page, quorbit, '/goals/vision');
    await page.getByRole('button', { name: 'Add area' }).click();
    const dialog = page.getByRole('dialog', { name: 'New life area' });
    await dialog.getByRole('button', { name: 'Add area' }).click();
    await expect(dialog.getByText('Give the area a name.')).toBeVisible();
    await dialog.getByLabel('Name').fill('Music');
    await dialog.getByLabel('Icon').fill('🎸');
    await dialog.getByRole('button', { name: 'Add area' }).click();
    await expect(notice(page, 'Life area “Music” added')).toBeVisible();
    await expect(page.getByRole('slider', { name: 'Score for Music' })).toBeVisible();

    await page.getByRole('button', { name: 'Edit Health' }).click();
    const edit = page.getByRole('dialog', { name: 'Edit life area' });
    await edit.getByRole('switch', { name: 'Hide this area' }).click();
    await edit.getByRole('button', { name: 'Save' }).click();
    await expect(notice(page, 'Life area saved')).toBeVisible();
    await expect(page.getByRole('slider', { name: 'Score for Health' })).toHaveCount(0);
    await expect(page.getByRole('img', { name: /^Wheel of Life: Career not scored/ })).toBeVisible();
  });

  test('switched off, every Dreams & Goals page says so', async ({ page, quorbit }) => {
    await quorbit.call('settings.update', { goalsEnabled: false });
    for (const path of ['/goals', '/goals/dreams', '/goals/letters']) {
      await openRoute(page, quorbit, path);
      await expect(page.getByText('Dreams & Goals is switched off')).toBeVisible();
      await expect(
        page.getByText('Turn it back on under Settings › Modules. Your goals and dreams are kept.'),
      ).toBeVisible();
    }
    await page
      .getByRole('main')
      .getByRole('button', { name: 'Open Settings' })
      .or(page.getByRole('main').getByRole('link', { name: 'Open Settings' }))
      .click();
    await expect(page.getByRole('heading', { level: 1, name: 'Settings' })).toBeVisible();
  });
});
