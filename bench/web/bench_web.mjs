// The web edition's figures in headless chromium on this machine: the
// first exercise on screen from navigation, with a cold cache over
// localhost and from the service worker; one answer to its painted verdict;
// and the size of everything but the sounds and the map, compressed.
// Run through scripts/web.sh bench [rounds].
import { loadavg } from 'node:os';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { readdir, readFile } from 'node:fs/promises';
import { join, relative } from 'node:path';
import { installed, launch, open } from '../../web/tests/harness.mjs';

const rounds = Number(process.argv[2] ?? 15);
const site = process.env.STEVNARO_SITE;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const figure = (values) =>
  `median ${median(values).toFixed(1)} ms, min ${Math.min(...values).toFixed(1)}, max ${Math.max(...values).toFixed(1)}`;

// The page marks the moment its first exercise has been painted.
const shownAt = (page) =>
  page.evaluate(async () => {
    while (performance.getEntriesByName('stevnaro-shown').length === 0) {
      await new Promise((frame) => requestAnimationFrame(frame));
    }
    return performance.getEntriesByName('stevnaro-shown')[0].startTime;
  });

async function files(folder) {
  const found = [];
  for (const entry of await readdir(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) found.push(...(await files(path)));
    else found.push(path);
  }
  return found;
}

const browser = await launch();
const loadBefore = loadavg()[0];
try {
  const cold = [];
  // From the service worker, each on a first visit of its own: reloaded at
  // once after that visit, while the browser still finishes its work in the
  // background (optimising the core, writing the kept files); reloaded as a
  // student comes back, with the browser idle for a second first; and opened
  // in a new tab after that second, which starts a page process of its own.
  const atOnce = [];
  const later = [];
  const newTab = [];
  // Where the time of the later visit goes: the page itself received, then
  // its scripts run once it is parsed and they are in.
  const pageReceived = [];
  const scriptsRun = [];
  for (let round = 0; round < rounds; ++round) {
    for (const figures of [atOnce, later, newTab]) {
      const visit = await open(browser);
      await visit.page.goto(visit.server.url);
      cold.push(await shownAt(visit.page));
      await installed(visit.page);
      if (figures !== atOnce) await new Promise((idle) => setTimeout(idle, 1000));
      let { page } = visit;
      if (figures === newTab) {
        await page.close();
        page = await visit.context.newPage();
        await page.goto(visit.server.url);
      } else {
        await page.reload();
      }
      figures.push(await shownAt(page));
      if (figures === later) {
        const navigation = await page.evaluate(() => {
          const [entry] = performance.getEntriesByType('navigation');
          return [entry.responseEnd, entry.domContentLoadedEventStart];
        });
        pageReceived.push(navigation[0]);
        scriptsRun.push(navigation[1]);
      }
      await visit.close();
    }
  }

  const visit = await open(browser);
  await visit.load();
  // From the click to the verdict painted: the click comes at the start of
  // a frame (in its animation callback), so the frame's own style, layout
  // and paint follow at once, and a message posted then is handled once
  // that frame is drawn. Waiting for the screen's next refresh is left
  // out: it depends on when in the frame the student clicks.
  const verdicts = await visit.page.evaluate(async (count) => {
    const times = [];
    for (let answer = 0; answer < count; ++answer) {
      document.getElementById('BtNy').click();
      await new Promise((frame) => requestAnimationFrame(frame));
      times.push(
        await new Promise((measured) => {
          requestAnimationFrame(() => {
            const start = performance.now();
            document.getElementById('BtMinus').click();
            const channel = new MessageChannel();
            channel.port1.onmessage = () => measured(performance.now() - start);
            channel.port2.postMessage(0);
          });
        }),
      );
    }
    return times;
  }, rounds * 4);
  await visit.close();

  let gzip = 0;
  let brotli = 0;
  let raw = 0;
  const sizes = [];
  for (const path of await files(site)) {
    const name = relative(site, path);
    if (name.startsWith('sounds/') || name === 'worldmap.png') continue;
    const bytes = await readFile(path);
    const zipped = gzipSync(bytes, { level: 9 }).length;
    const squeezed = brotliCompressSync(bytes, {
      params: { [constants.BROTLI_PARAM_QUALITY]: 11 },
    }).length;
    raw += bytes.length;
    gzip += zipped;
    brotli += squeezed;
    sizes.push(`  ${name}: ${bytes.length} B, gzip ${zipped} B, brotli ${squeezed} B`);
  }

  console.log(`First exercise shown, cold cache (${cold.length}): ${figure(cold)}`);
  console.log(`First exercise shown, service worker, at once after the first visit (${rounds}): ${figure(atOnce)}`);
  console.log(`First exercise shown, service worker, a later visit (${rounds}): ${figure(later)}`);
  console.log(`First exercise shown, service worker, a later visit in a new tab (${rounds}): ${figure(newTab)}`);
  console.log(`  the later visit's page received: ${figure(pageReceived)}`);
  console.log(`  the later visit's scripts started (DOMContentLoaded): ${figure(scriptsRun)}`);
  console.log(`Answer to painted verdict (${verdicts.length}): ${figure(verdicts)}`);
  console.log(
    `Site without sounds and map: ${raw} B, gzip -9 ${gzip} B (${(gzip / 1024).toFixed(1)} KiB), brotli ${brotli} B`,
  );
  console.log(sizes.sort().join('\n'));
  console.log(`Load average (1 min): ${loadBefore.toFixed(2)} before, ${loadavg()[0].toFixed(2)} after`);
} finally {
  await browser.close();
}
