// The core's surface as the page calls it, a row per call: every argument
// of every binding reaches the core, so one dropped or swapped on the way
// changes a result here.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open } from './harness.mjs';

// [function, arguments, expected result]
const Calls = [
  ['ParseCourse', ['045°'], 45],
  ['ParseCourse', [' 7 '], 7],
  ['ParseCourse', ['360'], 0],
  ['ParseCourse', ['12,5'], -1],
  ['ParseCourse', [''], -1],
  ['FormatCourse', [5], '005°'],
  ['FormatCourse', [270], '270°'],
  ['TypeCaption', [0], 'Beh.K.rv til Sejl.K.rv.'],
  ['TypeCaption', [7], 'St.K.dv. til St.K.mv.'],
  ['TypeCaption', [8], ''],
  ['FamilyOf', [1], 1],
  ['FamilyOf', [2], 2],
  ['FamilyOf', [5], 3],
  ['FamilyOf', [6], 4],
  ['FamilyOf', [8], 0],
  ['GradeLine', [10, 10], 'Karakter for denne kørsel: 13 på 13-skalaen, svarende til 12 på 7-trinsskalaen.'],
  ['GradeLine', [10, 5], 'Karakter for denne kørsel: 8 på 13-skalaen, svarende til 7 på 7-trinsskalaen.'],
  ['GradeLine', [10, 0], 'Karakter for denne kørsel: 00 på 13-skalaen, svarende til -3 på 7-trinsskalaen.'],
  ['GradeLine', [0, 0], 'Der er ikke stillet nogen opgaver i denne kørsel endnu.'],
];

let browser;
let visit;
before(async () => {
  browser = await launch();
  visit = await open(browser);
  await visit.page.goto(`${visit.server.url}manifest.webmanifest`);
});
after(async () => {
  await visit.close();
  await browser.close();
});

const call = (name, args) =>
  visit.page.evaluate(
    async ([name, args]) => {
      const core = await (await import('./stevnaro-core.js')).default();
      return core[name](...args);
    },
    [name, args],
  );

test('each binding passes its arguments and returns the core result', async (t) => {
  for (const [name, args, expected] of Calls) {
    await t.test(`${name}(${args.map((arg) => JSON.stringify(arg)).join(', ')})`, async () => {
      assert.deepEqual(await call(name, args), expected);
    });
  }
});

test('a drill poses the type it is given and judges both buttons', async () => {
  const results = await visit.page.evaluate(async () => {
    const core = await (await import('./stevnaro-core.js')).default();
    core.SeedRandom(7);
    const drill = new core.Drill();
    const seen = [];
    for (let type = 0; type < 8; ++type) {
      drill.Pose(type);
      const panel = drill.Panel();
      const posed = drill.SketchSvg();
      const verdict = drill.AnswerButton(panel.rightValue === panel.minus);
      const answered = drill.SketchSvg();
      // The answer is drawn in red over the sketch of the exercise.
      seen.push({
        type: panel.type,
        right: verdict.right,
        sketch: posed.includes('<svg') && !posed.includes('#ff0000') && answered.includes('#ff0000'),
      });
      drill.Pose(type);
      const again = drill.Panel();
      seen.push({ type: again.type, right: drill.AnswerButton(again.rightValue !== again.minus).right });
    }
    const lines = drill.StatisticsLines();
    drill.delete();
    return { seen, lines };
  });
  for (let type = 0; type < 8; ++type) {
    assert.deepEqual(results.seen[2 * type], { type, right: true, sketch: true });
    assert.deepEqual(results.seen[2 * type + 1], { type, right: false });
  }
  assert.ok(results.lines.includes('Du har svaret på 16 af dem.'), results.lines.join('|'));
  assert.ok(results.lines.includes('Du har svaret rigtigt på 8 af de stillede spørgsmål.'));
});

test('a chain drill asks the courses of the direction it is given and names a bad field', async () => {
  const results = await visit.page.evaluate(async () => {
    const core = await (await import('./stevnaro-core.js')).default();
    const drill = new core.ChainDrill();
    drill.Generate(0);
    const towardsCompass = drill.CourseNames();
    drill.Generate(1);
    const towardsChart = drill.CourseNames();
    const bad = drill.Check(['100', '100', 'nord', '100']);
    const checkedAfterBad = drill.Checked();
    const marked = drill.Check(['100', '100', '100', '100']);
    const counts = drill.Counts();
    drill.delete();
    return { towardsCompass, towardsChart, bad, checkedAfterBad, marks: marked.marks.length, counts };
  });
  assert.deepEqual(results.towardsCompass, ['Sejl.K.rv.', 'St.K.rv.', 'St.K.mv.', 'St.K.dv.']);
  assert.deepEqual(results.towardsChart, ['St.K.mv.', 'St.K.rv.', 'Sejl.K.rv.', 'Beh.K.rv.']);
  assert.deepEqual(results.bad, { badField: 2, message: 'Skriv kursen som et helt tal fra 0 til 359.' });
  assert.equal(results.checkedAfterBad, false);
  assert.equal(results.marks, 4);
  assert.equal(results.counts.chains, 1);
  assert.equal(results.counts.steps, 4);
});
