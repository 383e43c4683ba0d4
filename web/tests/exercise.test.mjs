// Øvelse end to end: exercises of every type answered right and wrong by
// the buttons, each verdict checked against a course worked out here from
// the panel's texts by the navigation rules; typed answers, where bad input
// says so and counts nothing.
import assert from 'node:assert/strict';
import { pageTests } from './harness.mjs';

const Points = { N: 0, NØ: 45, Ø: 90, SØ: 135, S: 180, SV: 225, V: 270, NV: 315 };
// The courses from the chart towards the compass.
const Chain = ['Beh.K.rv.', 'Sejl.K.rv.', 'St.K.rv.', 'St.K.mv.', 'St.K.dv.'];
const Families = ['Strøm', 'Strøm', 'Afdrift', 'Afdrift', 'Misvisning', 'Misvisning', 'Deviation', 'Deviation'];
const InputMessage = 'Skriv kursen som et helt tal fra 0 til 359.';

const normal = (angle) => ((angle % 360) + 360) % 360;
const examCourse = (course) => `${String(course).padStart(3, '0')}°`;

// The right course from what the panel shows. Towards the compass a boat
// steers up into a current or wind that sets it to port (adds), and takes
// east variation or deviation off; back towards the chart it is the other
// way round.
function rightCourse(panel) {
  const given = Number(panel.givenValue);
  const correction = Number(panel.factorValue);
  const towardsCompass = Chain.indexOf(panel.givenName) < Chain.indexOf(panel.rightName);
  let plus;
  const current = /^Strøm\((.+)\)$/.exec(panel.factor);
  const wind = /^Afdr\.\((.+)\)$/.exec(panel.factor);
  const north = /^(mv|dv)\.(ø|v)\.$/.exec(panel.factor);
  if (current || wind) {
    const setsTowards = current ? Points[current[1]] : normal(Points[wind[1]] + 180);
    const relative = normal(given - setsTowards);
    plus = towardsCompass ? relative < 180 : relative > 180;
  } else {
    assert.ok(north, `unknown factor ${panel.factor}`);
    plus = towardsCompass === (north[2] === 'v');
  }
  return normal(given + (plus ? correction : -correction));
}

async function readPanel(page) {
  return page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    return {
      task: text('LbOpgave'),
      givenName: text('LbGivet'),
      givenValue: text('LbGivetValue'),
      factor: text('LbSatning'),
      factorValue: text('LbStromValue'),
      rightName: text('LbRigtig'),
      minus: text('BtMinus'),
      plus: text('BtPlus'),
    };
  });
}

async function onlyType(page, type) {
  await page.click('#BtIndstil');
  for (let box = 1; box <= 8; ++box) await page.setChecked(`#OpgType${box}`, box === type + 1);
  await page.click('#OKBtn');
}

async function statistics(page) {
  await page.click('#Statistik1');
  const lines = await page.$$eval('#StatLines p', (paragraphs) => paragraphs.map((p) => p.textContent));
  await page.keyboard.press('Escape');
  return lines.join('\n');
}

async function verdict(page) {
  // The live region is told at the next frame.
  await page.waitForSelector('#Label3:not([hidden])');
  await page.waitForFunction(() => document.getElementById('LbVerdictText').textContent !== '');
  return page.evaluate(() => ({
    text: document.getElementById('Label3').textContent,
    right: document.getElementById('LbRigtigValue').textContent,
    rightShown: !document.getElementById('LbRigtigValue').hidden,
    buttonsShown: !document.getElementById('AnswerButtons').hidden,
    explanation: document.getElementById('LbForklaring').textContent,
    spoken: document.getElementById('LbVerdictText').textContent,
    sketch: document.querySelector('#PaintBox1 svg') !== null,
  }));
}

const pageTest = pageTests();

pageTest('fifty exercises over all eight types, answered right and wrong', async (visit) => {
  const { page } = visit;
  await page.addInitScript(() => {
    window.soundsStarted = 0;
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...when) {
      window.soundsStarted += 1;
      return start.apply(this, when);
    };
  });
  await visit.load();
  const types = [0, 1, 2, 3, 4, 5, 6, 7].flatMap((type) => Array(6).fill(type)).concat([null, null]);
  let rights = 0;
  for (const [round, type] of types.entries()) {
    if (type !== null && (round === 0 || types[round - 1] !== type)) await onlyType(page, type);
    if (type === null && types[round - 1] !== null) {
      await page.click('#BtIndstil');
      await page.click('#BtAlle');
      await page.click('#OKBtn');
    }
    const panel = await readPanel(page);
    if (type !== null) {
      assert.equal(panel.task, Families[type]);
      const towardsCompass = type % 2 === 0;
      assert.equal(Chain.indexOf(panel.givenName) < Chain.indexOf(panel.rightName), towardsCompass);
    }
    const right = rightCourse(panel);
    const answerRight = round % 2 === 0;
    const captions = [panel.minus, panel.plus].map(Number);
    assert.ok(captions.includes(right), `${JSON.stringify(panel)} lacks ${right}`);
    const button = (captions[0] === right) === answerRight ? '#BtMinus' : '#BtPlus';
    const answered = Number(await page.textContent(button));
    // Every third answer by the keyboard's "+" and "-", as on the desktop.
    if (round % 3 === 0) await page.keyboard.press(button === '#BtMinus' ? '-' : '+');
    else await page.click(button);
    const shown = await verdict(page);
    assert.equal(shown.text, answerRight ? 'Rigtigt !' : 'Forkert !', JSON.stringify(panel));
    assert.equal(shown.spoken, shown.text);
    assert.equal(shown.right, String(right));
    assert.ok(shown.rightShown && !shown.buttonsShown && shown.sketch);
    assert.ok(shown.explanation.startsWith(`Du svarede ${examCourse(answered)}.`), shown.explanation);
    if (answerRight) ++rights;
    await page.click('#BtNy');
  }
  const lines = await statistics(page);
  assert.match(lines, new RegExp(`Du har svaret på ${types.length} af dem\\.`));
  assert.match(lines, new RegExp(`Du har svaret rigtigt på ${rights} af de stillede spørgsmål\\.`));
  // The first gesture let the verdict sounds play, one for every verdict.
  await page.waitForFunction((count) => window.soundsStarted === count, types.length);
  assert.deepEqual(visit.errors, []);
  assert.deepEqual(visit.foreignRequests(), []);
});

pageTest('typed answers: bad input shows the message and counts nothing', async (visit) => {
  const { page } = visit;
  await visit.load();
  await page.check('#SkrivSelv1');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'EdSvar');
  const before = await statistics(page);
  for (const bad of ['12,5', '400', '-5', 'nord', '', '4 5', '045°°']) {
    await page.fill('#EdSvar', bad);
    await page.press('#EdSvar', 'Enter');
    await page.waitForFunction(
      (message) => document.getElementById('LbSvarBesked').textContent === message,
      InputMessage,
    );
    assert.equal(await page.inputValue('#EdSvar'), bad);
    assert.ok(await page.isHidden('#Label3'));
  }
  assert.equal(await statistics(page), before);

  // Right, written the exam's way, then Enter for the next; then wrong.
  const right = rightCourse(await readPanel(page));
  await page.fill('#EdSvar', ` ${examCourse(right)} `);
  await page.press('#EdSvar', 'Enter');
  assert.equal((await verdict(page)).text, 'Rigtigt !');
  assert.equal(await page.textContent('#LbSvarBesked'), '');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#Label3', { state: 'hidden' });
  const next = rightCourse(await readPanel(page));
  await page.fill('#EdSvar', String(normal(next + 1)));
  await page.press('#EdSvar', 'Enter');
  assert.equal((await verdict(page)).text, 'Forkert !');
  const counted = await statistics(page);
  assert.match(counted, /Du har svaret på 2 af dem\./);
  assert.match(counted, /Du har svaret rigtigt på 1 af de stillede spørgsmål\./);
});
