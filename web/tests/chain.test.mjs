// Hele kæden end to end, by the keyboard alone: a slip in the first step is
// marked once, and the steps worked on from it count as right.
import assert from 'node:assert/strict';
import { pageTests } from './harness.mjs';

const Points = { N: 0, NØ: 45, Ø: 90, SØ: 135, S: 180, SV: 225, V: 270, NV: 315 };
const normal = (angle) => ((angle % 360) + 360) % 360;
const degrees = (text) => Number(text.replace('\u2212', '-').replace(/[°+]/g, ''));
const examCourse = (course) => `${String(normal(course)).padStart(3, '0')}°`;

async function readChain(page) {
  return page.evaluate(() => ({
    givens: [...document.querySelectorAll('#ChainGivens li')].map((item) => item.textContent),
    table: [...document.querySelectorAll('#TbDeviation tbody tr')].map((row) =>
      [...row.cells].map((cell) => cell.textContent),
    ),
  }));
}

// Towards the compass from a sailed course: steer up into the wind, take
// east variation off, then the deviation read in the St.K.mv. column,
// between rows, rounded half away from zero.
function workOn(chain, sailed) {
  const wind = /Vinden kommer fra (\S+), afdrift (\d+)°/.exec(chain.givens.join('\n'));
  const variation = /Misvisning (\d+)° (østlig|vestlig)/.exec(chain.givens.join('\n'));
  const downwind = normal(Points[wind[1]] + 180);
  const leeway = Number(wind[2]);
  const steered = normal(sailed + (normal(sailed - downwind) < 180 ? leeway : -leeway));
  const east = Number(variation[1]) * (variation[2] === 'østlig' ? 1 : -1);
  const magnetic = normal(steered - east);
  const rows = chain.table.map(([, deviation, magneticCourse]) => ({
    deviation: degrees(deviation),
    magnetic: degrees(magneticCourse),
  }));
  let reading = null;
  rows.forEach((row, index) => {
    const next = rows[(index + 1) % rows.length];
    const offset = normal(magnetic - row.magnetic);
    const span = normal(next.magnetic - row.magnetic);
    if (reading === null && offset < span) {
      const exact = row.deviation + (offset * (next.deviation - row.deviation)) / span;
      reading = Math.sign(exact) * Math.round(Math.abs(exact));
    }
  });
  return { steered, magnetic, compass: normal(magnetic - reading), downwind };
}

const pageTest = pageTests();

pageTest('a slip in the first step is marked once and the rest follow it', async (visit) => {
  const { page } = visit;
  await visit.load('#kaede');
  assert.equal(await page.isChecked('#RbTilKompas'), true);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'EdKurs1');
  const chain = await readChain(page);
  const given = degrees(/^Beh\.K\.rv\. (\d+°)$/.exec(chain.givens[0])[1]);
  // Half a turn off is wrong whatever the current; the wind must not
  // run straight along the slipped course, or the side is undecided.
  const downwind = workOn(chain, given).downwind;
  const slip = [180, 170, 160]
    .map((offset) => normal(given + offset))
    .find((course) => normal(course - downwind) % 180 !== 0);
  const worked = workOn(chain, slip);
  const answers = [slip, worked.steered, worked.magnetic, worked.compass].map(examCourse);
  for (const answer of answers) {
    await page.keyboard.type(answer);
    await page.keyboard.press('Enter');
  }
  await page.waitForFunction(() => document.getElementById('BtRet').disabled);
  const marks = await page.$$eval('.chain-field .mark', (all) => all.map((mark) => mark.textContent));
  assert.match(marks[0], /^Forkert, rigtigt er \d{3}°$/);
  // The step after the slip is right from the slipped value; the two
  // after it are worked from right answers.
  assert.deepEqual(marks.slice(1), ['Rigtigt regnet videre fra dit svar', 'Rigtigt', 'Rigtigt']);
  assert.equal(await page.textContent('#LbKaeder'), 'Kæder: 0 rigtige af 1');
  assert.equal(await page.textContent('#LbTrin'), 'Trin: 3 af 4');
  assert.ok((await page.$$('#LbGennemregning p')).length > 4);
  assert.ok(await page.isVisible('#PbSkitse svg'));
  // The check moved the focus to "Ny"; Enter there gives the next chain.
  assert.equal(await page.evaluate(() => document.activeElement.id), 'BtChainNy');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.getElementById('BtRet').disabled);
  assert.equal(await page.inputValue('#EdKurs1'), '');
  assert.deepEqual(visit.errors, []);
});

pageTest('a field that is no course is named and nothing is marked', async (visit) => {
  const { page } = visit;
  await visit.load('#kaede');
  await page.check('#RbTilSoekort');
  await page.fill('#EdKurs1', '100');
  await page.fill('#EdKurs2', '12,5');
  await page.fill('#EdKurs3', '100');
  await page.fill('#EdKurs4', '100');
  await page.click('#BtRet');
  await page.waitForFunction(() => document.getElementById('LbBesked').textContent !== '');
  assert.equal(await page.textContent('#LbBesked'), 'Skriv kursen som et helt tal fra 0 til 359.');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'EdKurs2');
  assert.equal(await page.textContent('#LbTrin'), 'Trin: 0 af 0');
  assert.equal(await page.isEnabled('#BtRet'), true);
});
