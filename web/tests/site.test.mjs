// The page as a whole: offline after one visit, installable, no request beyond its own
// origin, nothing stored while memory is off, a phone's screen without
// sideways scrolling and with fingertip-sized targets, and axe-core's
// serious and critical rules on every screen.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { axeViolations, installed, pageTests, site } from './harness.mjs';
import { serve } from '../tools/serve.mjs';

const Screens = ['#oevelse', '#kaede', '#fremgang', '#hjaelp'];
const pageTest = pageTests();

pageTest('reloads and works with the server gone after one visit', async (visit) => {
  await visit.load();
  await installed(visit.page);
  await visit.server.close();
  await visit.context.setOffline(true);
  await visit.page.reload();
  await visit.page.waitForFunction(() => document.documentElement.dataset.ready === 'yes');
  const before = await visit.page.textContent('#BtMinus');
  await visit.page.click('#BtMinus');
  await visit.page.waitForSelector('#Label3:not([hidden])');
  assert.match(await visit.page.textContent('#LbRigtigValue'), /^\d+$/);
  assert.ok(before.length > 0);
  await visit.page.click('#BtNy');
  await visit.page.click('a[data-screen="hjaelp"]');
  await visit.page.waitForSelector('#Browser svg');
  // A link with a query, as a mail or a course page may give, opens the
  // kept page too.
  await visit.page.goto(`${visit.server.url}?fra=mail#kaede`);
  await visit.page.waitForFunction(() => document.documentElement.dataset.ready === 'yes');
  assert.equal(await visit.page.isVisible('#kaede'), true);
  assert.deepEqual(visit.errors, []);
});

test('offers installation with PNG icons of the sizes the manifest gives', async () => {
  const server = await serve(site);
  try {
    const manifestUrl = new URL('manifest.webmanifest', server.url);
    const manifest = await (await fetch(manifestUrl)).json();
    const pngs = manifest.icons.filter((icon) => icon.type === 'image/png');
    assert.deepEqual(pngs.map((icon) => icon.sizes).sort(), ['192x192', '512x512']);
    for (const icon of pngs) {
      const response = await fetch(new URL(icon.src, manifestUrl));
      assert.equal(response.headers.get('content-type'), 'image/png');
      // The PNG header gives width and height from byte 16 on.
      const header = Buffer.from(await response.arrayBuffer());
      assert.equal(header.toString('latin1', 1, 4), 'PNG');
      assert.equal(`${header.readUInt32BE(16)}x${header.readUInt32BE(20)}`, icon.sizes);
    }
  } finally {
    await server.close();
  }
});

pageTest('makes no request outside its own origin and stores nothing with memory off', async (visit) => {
  await visit.load();
  for (const screen of Screens) {
    await visit.page.click(`a[href="${screen}"]`);
  }
  await visit.page.click('a[href="#oevelse"]');
  await visit.page.click('#BtPlus');
  await visit.page.click('#BtNy');
  await visit.page.click('a[href="#kaede"]');
  await visit.page.click('#BtRet');
  await installed(visit.page);
  assert.deepEqual(visit.foreignRequests(), []);
  assert.deepEqual(await visit.context.cookies(), []);
  const stored = await visit.page.evaluate(async () => ({
    cookie: document.cookie,
    local: localStorage.length,
    session: sessionStorage.length,
    databases: (await indexedDB.databases()).map((database) => database.name),
  }));
  assert.deepEqual(stored, { cookie: '', local: 0, session: 0, databases: [] });
  // The service worker's cache holds the site's own files and nothing else.
  const kept = await visit.page.evaluate(async () => {
    const urls = [];
    for (const name of await caches.keys()) {
      for (const request of await (await caches.open(name)).keys()) urls.push(request.url);
    }
    return urls;
  });
  const site = await visit.page.evaluate(() => fetch('sw.js').then((answer) => answer.text()));
  const listed = JSON.parse(site.match(/SiteFiles = (\[[^\]]*\])/)[1]).map(
    (path) => new URL(path, visit.server.url).href,
  );
  assert.deepEqual(kept.sort(), listed.sort());
});

pageTest('fits a 360 x 640 phone on every screen with touch targets of 44 px', { width: 360, height: 640 }, async (visit, t) => {
  await visit.load();
  for (const screen of Screens) {
    await t.test(screen, async () => {
      await visit.page.click(`a[href="${screen}"]`);
      const overflow = await visit.page.evaluate(
        () => document.documentElement.scrollWidth - document.documentElement.clientWidth,
      );
      assert.equal(overflow, 0);
      const small = await visit.page.evaluate(() =>
        [...document.querySelectorAll('button, input, select, nav a, summary')]
          .filter((control) => control.offsetParent !== null)
          .map((control) => {
            // A check box counts with its label, which is the target.
            const target = control.closest('label') ?? control;
            const box = target.getBoundingClientRect();
            return { id: control.id || control.textContent, width: box.width, height: box.height };
          })
          .filter((box) => box.width < 44 || box.height < 44),
      );
      assert.deepEqual(small, []);
    });
  }
  await visit.page.click('a[href="#oevelse"]');
  await visit.page.click('#BtMinus');
  await visit.page.screenshot({ path: `${process.env.STEVNARO_SHOTS ?? '/tmp'}/stevnaro-360.png`, fullPage: true });
  const overflow = await visit.page.evaluate(
    () => document.documentElement.scrollWidth - document.documentElement.clientWidth,
  );
  assert.equal(overflow, 0);
});

pageTest('axe-core finds no serious or critical violation on any screen', async (visit, t) => {
  await visit.load();
  const states = {
    'Øvelse, stillet': async () => visit.page.click('a[href="#oevelse"]'),
    'Øvelse, besvaret med skitse': async () => visit.page.click('#BtPlus'),
    'Øvelse, skriv selv': async () => {
      await visit.page.click('#BtNy');
      await visit.page.check('#SkrivSelv1');
      await visit.page.fill('#EdSvar', '400');
      await visit.page.press('#EdSvar', 'Enter');
    },
    Opgavetyper: async () => visit.page.click('#BtIndstil'),
    Statistik: async () => {
      await visit.page.keyboard.press('Escape');
      await visit.page.click('#Statistik1');
    },
    'Hele kæden': async () => {
      await visit.page.keyboard.press('Escape');
      await visit.page.click('a[href="#kaede"]');
    },
    'Hele kæden, rettet': async () => {
      for (let field = 1; field <= 4; ++field) await visit.page.fill(`#EdKurs${field}`, '10');
      await visit.page.click('#BtRet');
      await visit.page.click('#TbDeviation + summary, .table-box summary');
    },
    Fremgang: async () => visit.page.click('a[href="#fremgang"]'),
    'Fremgang med hukommelse': async () => {
      await visit.page.check('#HuskFremgang1');
      await visit.page.waitForSelector('#BtEksport:not([hidden])');
    },
    Hjælp: async () => {
      await visit.page.click('a[href="#hjaelp"]');
      await visit.page.waitForSelector('#Browser svg');
    },
  };
  for (const [name, reach] of Object.entries(states)) {
    await t.test(name, async () => {
      await reach();
      assert.deepEqual(await axeViolations(visit.page), []);
    });
  }
});
