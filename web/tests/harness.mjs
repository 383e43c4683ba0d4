// What every page test shares: Debian's chromium driven headless, the built
// site served from a fresh port, every request the browser makes recorded,
// and axe-core run inside the page.
import { after, before, test } from 'node:test';
import { chromium } from 'playwright-core';
import { createRequire } from 'node:module';
import { readFile } from 'node:fs/promises';
import { serve } from '../tools/serve.mjs';

const require = createRequire(import.meta.url);
export const site = process.env.STEVNARO_SITE;
const executablePath = process.env.STEVNARO_CHROMIUM ?? '/usr/bin/chromium';

// Headless chromium builds the address bar's suggestion popup of every new
// window as a web page of its own, a few hundred scripts in a renderer of
// its own. A student's browser built it when its window opened; here every
// visit opens a window, and on two cores that popup loads alongside the page
// under test: a first visit's exercise came at about 275 ms with it and at
// about 165 ms without.
const OwnUiFeatures = ['WebUIOmniboxPopup', 'WebUIOmniboxFullPopup', 'WebUIOmniboxAimPopup'];

export async function launch() {
  return chromium.launch({
    executablePath,
    args: ['--disable-gpu', `--disable-features=${OwnUiFeatures.join(',')}`],
  });
}

// A private browser profile on its own server, recording the address of
// every request any page or worker in it makes.
export async function open(browser, { width = 1280, height = 800 } = {}) {
  const server = await serve(site);
  const context = await browser.newContext({ viewport: { width, height } });
  const requests = [];
  context.on('request', (request) => requests.push(request.url()));
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  return {
    server,
    context,
    page,
    requests,
    errors,
    async load(hash = '') {
      await page.goto(server.url + hash);
      await ready(page);
    },
    // Every request stayed on the site's own origin; nothing went anywhere
    // else, not even a font or an analytics beacon.
    foreignRequests() {
      const origin = new URL(server.url).origin;
      return requests.filter((url) => !url.startsWith('blob:') && new URL(url).origin !== origin);
    },
    async close() {
      await context.close();
      await server.close();
    },
  };
}

// The tests of a file share one browser, started before the first and
// closed after the last. Gives pageTest(name, [viewport,] body): a test on a
// visit of its own, closed whatever the test does; body gets the visit and
// the test's context.
export function pageTests() {
  let browser;
  before(async () => {
    browser = await launch();
  });
  after(async () => {
    await browser.close();
  });
  return (name, ...viewportAndBody) => {
    const body = viewportAndBody.pop();
    const [viewport] = viewportAndBody;
    return test(name, async (t) => {
      const visit = await open(browser, viewport);
      try {
        await body(visit, t);
      } finally {
        await visit.close();
      }
    });
  };
}

export async function ready(page) {
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'yes');
}

// The page's service worker has kept every file, so it can load offline.
export async function installed(page) {
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    return registration.active.state;
  });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

let axeSource;
// The serious and critical accessibility violations on the page as it is.
export async function axeViolations(page) {
  axeSource ??= await readFile(require.resolve('axe-core/axe.min.js'), 'utf8');
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ content: axeSource });
  const violations = await page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ['violations'] });
    return result.violations.map(({ id, impact, help, nodes }) => ({
      id,
      impact,
      help,
      targets: nodes.map((node) => node.target.join(' ')),
    }));
  });
  return violations.filter((violation) => ['serious', 'critical'].includes(violation.impact));
}
