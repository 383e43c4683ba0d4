// "Husk min fremgang": on, the answers outlive a reload and can be
// exported; off again, the browser holds nothing.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { pageTests } from './harness.mjs';

const pageTest = pageTests();

const databases = (page) =>
  page.evaluate(async () => (await indexedDB.databases()).map((database) => database.name));

// The all-time figures of the progress table, per exercise type.
async function allTime(page) {
  await page.click('a[href="#fremgang"]');
  await page.waitForSelector('#TabelTyper');
  return page.$$eval('#TabelTyper tbody tr', (rows) =>
    rows.map((row) => [...row.cells].map((cell) => cell.textContent)),
  );
}

pageTest('memory on keeps the history over a reload; off leaves nothing stored', async (visit) => {
  const { page } = visit;
  await visit.load('#fremgang');
  assert.equal(await page.isChecked('#HuskFremgang1'), false);
  assert.deepEqual(await databases(page), []);
  await page.check('#HuskFremgang1');
  await page.waitForSelector('#BtEksport:not([hidden])');

  await page.click('a[href="#oevelse"]');
  await page.uncheck('#Lyd1');
  const answers = 3;
  for (let answer = 0; answer < answers; ++answer) {
    await page.click('#BtMinus');
    await page.click('#BtNy');
  }
  const kept = await allTime(page);

  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'yes');
  assert.equal(await page.isChecked('#Lyd1'), false);
  const restored = await allTime(page);
  assert.equal(await page.isChecked('#HuskFremgang1'), true);
  // The visit's own columns start again; the all-time ones are the same.
  const columns = await page.$$eval('#TabelTyper thead th', (cells) => cells.map((c) => c.textContent));
  const total = columns.indexOf('Besvaret i alt');
  assert.ok(total > 0, columns.join('|'));
  const sum = (rows) => rows.reduce((all, row) => all + Number(row[total] || 0), 0);
  assert.equal(sum(kept), answers);
  assert.equal(sum(restored), answers);
  assert.ok(await page.isVisible('.plot svg'));

  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#BtEksport')]);
  const csv = await readFile(await download.path(), 'utf8');
  assert.ok(csv.startsWith('\ufeff'));
  assert.equal(csv.trim().split('\n').length, answers + 1);

  await page.uncheck('#HuskFremgang1');
  await page.waitForSelector('#BtEksport', { state: 'hidden' });
  assert.deepEqual(await databases(page), []);
  assert.deepEqual(await visit.context.cookies(), []);
  assert.equal(await page.evaluate(() => localStorage.length + sessionStorage.length), 0);
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'yes');
  assert.equal(await page.isChecked('#HuskFremgang1'), false);
  assert.deepEqual(await databases(page), []);
  assert.deepEqual(visit.foreignRequests(), []);
});
