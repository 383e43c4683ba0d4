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
  ['HelpTopicOf', [3], 5],
  ['HelpTopicOf', [8], 0],
  ['GradeLine', [10, 10], 'Karakter for denne kørsel: 13 på 13-skalaen, svarende til 12 på 7-trinsskalaen.'],
  ['GradeLine', [10, 5], 'Karakter for denne kørsel: 8 på 13-skalaen, svarende til 7 på 7-trinsskalaen.'],
  ['GradeLine', [10, 0], 'Karakter for denne kørsel: 00 på 13-skalaen, svarende til -3 på 7-trinsskalaen.'],
  ['GradeLine', [0, 0], 'Der er ikke stillet nogen opgaver i denne kørsel endnu.'],
];

// A help figure's address: each number changes the drawing.
const Figure = 'type=1&course=250&factor=0&right=255&answered=1';
const FigureChanges = ['type=3', 'course=100', 'factor=90', 'right=245', 'answered=0'];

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

test('every number of a help figure reaches the drawing', async (t) => {
  const drawn = await call('HelpFigureSvg', [Figure]);
  assert.match(drawn, /<svg[^>]*width="200"[^>]*height="200"/);
  for (const change of FigureChanges) {
    await t.test(change, async () => {
      const key = change.split('=')[0];
      const address = Figure.replace(new RegExp(`${key}=[^&]*`), change);
      assert.notEqual(await call('HelpFigureSvg', [address]), drawn);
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
    drill.Pose(3);
    const unanswered = drill.Record(0, 0);
    drill.AnswerTyped(17);
    const { time, utcOffset, kind, mode, answer } = drill.Record(1.5e12, -7200);
    drill.delete();
    return { seen, lines, unanswered, record: { time, utcOffset, kind, mode, answer } };
  });
  for (let type = 0; type < 8; ++type) {
    assert.deepEqual(results.seen[2 * type], { type, right: true, sketch: true });
    assert.deepEqual(results.seen[2 * type + 1], { type, right: false });
  }
  assert.ok(results.lines.includes('Du har svaret på 16 af dem.'), results.lines.join('|'));
  assert.ok(results.lines.includes('Du har svaret rigtigt på 8 af de stillede spørgsmål.'));
  assert.equal(results.lines.at(-1), 'Karakter for denne kørsel: 8 på 13-skalaen, svarende til 7 på 7-trinsskalaen.');
  assert.equal(results.unanswered, null);
  assert.deepEqual(results.record, { time: 1.5e12, utcOffset: -7200, kind: 3, mode: 1, answer: 17 });
});

test('a chain drill asks the courses of the direction it is given and names a bad field', async () => {
  const results = await visit.page.evaluate(async () => {
    const core = await (await import('./stevnaro-core.js')).default();
    const drill = new core.ChainDrill();
    drill.Generate(0);
    const towardsCompass = drill.CourseNames();
    drill.Generate(1);
    const towardsChart = drill.CourseNames();
    const bad = drill.Check(['100', '100', 'nord', '100'], 0, 0);
    const checkedAfterBad = drill.Checked();
    const marked = drill.Check(['100', '100', '100', '100'], 86400000, 3600);
    const counts = drill.Counts();
    drill.delete();
    const records = marked.records.map(({ time, utcOffset, kind, mode, answer }) => ({ time, utcOffset, kind, mode, answer }));
    return { towardsCompass, towardsChart, bad, checkedAfterBad, marks: marked.marks.length, records, counts };
  });
  assert.deepEqual(results.towardsCompass, ['Sejl.K.rv.', 'St.K.rv.', 'St.K.mv.', 'St.K.dv.']);
  assert.deepEqual(results.towardsChart, ['St.K.mv.', 'St.K.rv.', 'Sejl.K.rv.', 'Beh.K.rv.']);
  assert.deepEqual(results.bad, { badField: 2, message: 'Skriv kursen som et helt tal fra 0 til 359.' });
  assert.equal(results.checkedAfterBad, false);
  assert.equal(results.marks, 4);
  // Every step is a row of the history, kind 8, answered in a chain (mode 2).
  const step = { time: 86400000, utcOffset: 3600, kind: 8, mode: 2, answer: 100 };
  assert.deepEqual(results.records, Array(4).fill(step));
  assert.equal(results.counts.chains, 1);
  assert.equal(results.counts.steps, 4);
});

test('the progress view takes the visit, the history and the counts apart', async () => {
  const view = await visit.page.evaluate(async () => {
    const core = await (await import('./stevnaro-core.js')).default();
    const answer = (kind, right) => ({ time: 1.5e12, utcOffset: 3600, kind, right, answer: 90, mode: 0 });
    const run = [answer(2, true), answer(2, false)];
    const history = [...run, answer(2, true), answer(8, true)];
    // What a student may have left in the browser's storage reads as nothing.
    const spoilt = [null, 5, 'tekst', { kind: 'x', time: 'i går' }, answer(99, true)];
    const rows = (view) => view.rows.map((row) => row.cells);
    return {
      visitOnly: rows(core.ProgressView(run, null, 4, 1, 1.5e12, 3600)),
      remembered: rows(core.ProgressView(run, history, 4, 1, 1.5e12, 3600)),
      spoilt: rows(core.ProgressView(spoilt, spoilt, 0, 0, 1.5e12, 3600)),
      grade: core.ProgressView(run, null, 4, 1, 1.5e12, 3600).gradeLine,
      // The answers are on 14 July 2017; the plot shows the 30 days up to
      // the day it is given, dated every week back from that day.
      plots: [1.5e12, 1.5e12 + 40 * 86400000].map((now) => core.ProgressView(run, history, 4, 1, now, 3600).plot),
      visitPlot: core.ProgressView(run, null, 4, 1, 1.5e12, 3600).plot,
      csv: new TextDecoder('utf-8', { ignoreBOM: true }).decode(
        core.HistoryCsv([{ ...answer(8, false), stepName: 'St.K.rv.', factorText: 'Vind & strøm' }]),
      ),
    };
  });
  assert.deepEqual(view.visitOnly[2], ['Sejl.K.rv. til St.K.rv.', '2', '1', '50 %', '\u2713\u2717']);
  assert.deepEqual(view.remembered[2], ['Sejl.K.rv. til St.K.rv.', '2', '1', '50 %', '3', '2', '67 %', '\u2713\u2717\u2713']);
  assert.deepEqual(view.remembered[8].slice(4, 7), ['1', '1', '100 %']);
  assert.ok(view.spoilt.every((cells) => cells[1] === '0' && cells.at(-1) === ''), JSON.stringify(view.spoilt));
  assert.equal(view.visitPlot, undefined);
  assert.match(view.plots[0], /<svg[^>]*>.*14\/7.*<polyline points="[^"]*"[^>]*stroke="#008000"/s);
  assert.doesNotMatch(view.plots[0], /Ingen svar/);
  assert.match(view.plots[1], /23\/8.*Ingen svar de sidste 30 dage\./s);
  assert.equal(view.grade, 'Karakter for denne kørsel: 6 på 13-skalaen, svarende til 02 på 7-trinsskalaen.');
  assert.ok(view.csv.startsWith('\ufeff'));
  assert.match(view.csv, /St\.K\.rv\..*Vind & strøm/);
});

test('the next type comes from the ticked ones, the weak one most often when asked to', async () => {
  const picks = await visit.page.evaluate(async () => {
    const core = await (await import('./stevnaro-core.js')).default();
    core.SeedRandom(11);
    const drill = new core.Drill();
    // Every type but 3 answered right four times: up in the last box.
    for (let type = 0; type < 8; ++type) {
      for (let answer = 0; answer < 4; ++answer) drill.Remember(type, type !== 3);
    }
    const count = (ticked, adaptive) => {
      let threes = 0;
      for (let pick = 0; pick < 1000; ++pick) threes += drill.PickType(ticked, adaptive).type === 3 ? 1 : 0;
      return threes;
    };
    const result = {
      even: count(0, false),
      weak: count(0, true),
      onlyThree: count(1 << 3, false),
      none: drill.PickType(0, false).types,
      some: drill.PickType(0b101, true).types,
    };
    drill.delete();
    return result;
  });
  assert.ok(picks.even > 60 && picks.even < 200, `${picks.even}`);
  assert.ok(picks.weak > 550, `${picks.weak}`);
  assert.equal(picks.onlyThree, 1000);
  assert.equal(picks.none, 0xff);
  assert.equal(picks.some, 0b101);
});
