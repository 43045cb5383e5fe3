#!/usr/bin/env node
// Figures of the web build in headless Chromium on an emulated phone (390 x 844, pixel ratio 3, touch),
// each checked against what a phone player needs; given several sites (this build and another, say),
// it measures them in turns in one run, so that they compare under the same load of the machine:
//   first frame   ms from navigation to the first drawn frame, median of cold loads (fresh profile,
//                 nothing cached); under 400 ms
//   first visit   bytes transferred, compressed as the server sends them; under 900 KB, each file once;
//                 and in Russian and Chinese (a page whose browser prefers them) until the menu is up,
//                 their language's own pack of art and voices included, likewise under 900 KB
//   slow link     1.6 Mbit/s with 150 ms latency and a 4x slower CPU: ms to the loading screen's first
//                 paint (its bar) and to the bar's first step; the bar within 1 s
//   frame costs   ms of script (engine and drawing) per animation frame in the menu at rest and during
//                 a wheel turn, and the animation frames' intervals; the turn's 95th percentile under 20 ms
// Run after tools/build_web.sh and the tests' npm ci:
//   node bench/web/bench_web.mjs [cold loads] [site folder ...]     (exits 1 when a check fails)
import {resolve} from 'node:path';
import {dump, launchBrowser, openGame, phone, serveSite, siteFolder, sleep, tap, trace, waitForEvent, worldToPage} from '../../tests/web/support.mjs';

const runs = Number(process.argv[2] || 7);
const sites = process.argv.length > 3 ? process.argv.slice(3).map((folder) => resolve(folder)) : [siteFolder];
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => values.slice().sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];

/** A page in a browser context of its own: a new player, nothing cached. */
async function freshPage(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(phone);
  page.closeAll = () => context.close();
  return page;
}

async function coldLoad(browser, url, language) {
  const page = await freshPage(browser);
  if (language) await page.evaluateOnNewDocument((code) => Object.defineProperty(navigator, 'languages', {get: () => [code]}), language);
  const client = await page.createCDPSession();
  await client.send('Network.enable');
  const files = new Map();
  let bytes = 0;
  const paths = new Map();
  client.on('Network.requestWillBeSent', (event) => paths.set(event.requestId, new URL(event.request.url).pathname));
  // What the service worker fetched for the page once it took over (the Chinese font, say) reaches the
  // page as 0 bytes transferred: the response's own count is what came over the network.
  client.on('Network.responseReceived', (event) => {
    if (event.response.fromServiceWorker) bytes += event.response.encodedDataLength;
  });
  client.on('Network.loadingFinished', (event) => {
    bytes += event.encodedDataLength;
    const path = paths.get(event.requestId);
    files.set(path, (files.get(path) || 0) + 1);
  });
  await openGame(page, url);
  const firstFrame = await page.evaluate(() => window.brainwheel.firstFrame);
  // In a language, until the menu is up: its words (and the Chinese font) are drawn by then.
  if (language) await waitForEvent(page, (e) => e.type === 'sound' && e.clip === 'clip/Name', 20000);
  await sleep(500);
  await page.closeAll();
  return {firstFrame, bytes, fetchedTwice: [...files].filter(([, count]) => count > 1).map(([path]) => path)};
}

async function slowLoad(browser, url) {
  const page = await freshPage(browser);
  const client = await page.createCDPSession();
  await client.send('Network.enable');
  await client.send('Network.emulateNetworkConditions', {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
                                                         uploadThroughput: 0.75e6 / 8});
  await client.send('Emulation.setCPUThrottlingRate', {rate: 4});
  await page.evaluateOnNewDocument(() => {
    window.brainwheelBarStep = undefined;
    new MutationObserver(() => {
      const bar = document.getElementById('bar');
      if (!bar || bar.observed) return;
      bar.observed = true;
      new MutationObserver(() => {
        if (window.brainwheelBarStep === undefined && Number(bar.getAttribute('aria-valuenow')) > 0)
          window.brainwheelBarStep = performance.now();
      }).observe(bar, {attributes: true, attributeFilter: ['aria-valuenow']});
    }).observe(document, {childList: true, subtree: true});
  });
  await page.goto(url, {waitUntil: 'domcontentloaded'});
  await page.waitForFunction(() => window.brainwheel.firstFrame !== undefined, {timeout: 120000, polling: 200});
  const figures = await page.evaluate(() => ({
    paint: (performance.getEntriesByName('first-contentful-paint')[0] || {}).startTime,
    barStep: window.brainwheelBarStep,
    firstFrame: window.brainwheel.firstFrame}));
  await page.closeAll();
  return figures;
}

async function frameCosts(browser, url) {
  const page = await freshPage(browser);
  await openGame(page, url);
  for (let waited = 0; waited < 20000; waited += 200) {
    if ((await trace(page)).some((e) => e.type === 'sound' && e.clip === 'clip/Name')) break;
    await sleep(200);
  }
  await sleep(3000); // the menu's opening has played out
  const measure = async (ms) => {
    await page.evaluate(() => window.brainwheel.stats(true));
    // The page's own animation frames, to see that none is long (the GPU's work included).
    const gaps = await page.evaluate((span) => new Promise((done) => {
      const times = [];
      const tick = (now) => {
        times.push(now);
        if (now - times[0] < span) requestAnimationFrame(tick);
        else done(times.slice(1).map((t, i) => t - times[i]));
      };
      requestAnimationFrame(tick);
    }), ms);
    const s = await page.evaluate(() => window.brainwheel.stats(true));
    return {perFrameMs: s.busyMs / s.animationFrames, drawnShare: s.framesDrawn / s.animationFrames,
            drawMs: s.framesDrawn ? s.drawMs / s.framesDrawn : 0, canvas: s.canvas,
            gapMedian: median(gaps), gapP95: percentile(gaps, 0.95)};
  };
  const rest = await measure(3000);
  const turns = [];
  for (let turn = 0; turn < 3; ++turn) {
    const wheel = (await dump(page)).objects.find((o) => o.name === 'Wheel' && o.active);
    await tap(page, await worldToPage(page, [wheel.position[0] + 1.5, wheel.position[1]]));
    await sleep(700); // the turn begins after the press bounce
    turns.push(await measure(800));
    await sleep(2500); // settled, the front game named
  }
  await page.closeAll();
  return {rest, turning: turns.sort((a, b) => a.gapP95 - b.gapP95)[1]}; // the median turn
}

const f = (v) => (v === undefined ? 'none' : v.toFixed(1));
const LANGUAGES = ['ru', 'zh']; // first visits in a language with a pack of its own, besides English
const results = new Map(sites.map((site) => [site, {firstFrames: [], bytes: [], fetchedTwice: new Set(), slow: [],
                                                    languageBytes: Object.fromEntries(LANGUAGES.map((code) => [code, []]))}]));
const servers = new Map();
for (const site of sites) servers.set(site, await serveSite(site));
const browser = await launchBrowser();
let failed = false;
const check = (ok, text) => {
  console.log(`  ${ok ? 'ok  ' : 'FAIL'} ${text}`);
  if (!ok) failed = true;
};
try {
  for (let run = 0; run < runs; ++run) {
    for (const site of sites) { // in turns: the sites share the machine's moments alike
      const load = await coldLoad(browser, servers.get(site).url);
      const r = results.get(site);
      r.firstFrames.push(load.firstFrame);
      r.bytes.push(load.bytes);
      load.fetchedTwice.forEach((path) => r.fetchedTwice.add(path));
    }
  }
  for (let run = 0; run < 3; ++run)
    for (const code of LANGUAGES)
      for (const site of sites) results.get(site).languageBytes[code].push((await coldLoad(browser, servers.get(site).url, code)).bytes);
  for (let run = 0; run < 3; ++run)
    for (const site of sites) results.get(site).slow.push(await slowLoad(browser, servers.get(site).url));
  for (const site of sites) results.get(site).frames = await frameCosts(browser, servers.get(site).url);

  for (const site of sites) {
    const r = results.get(site);
    console.log(`${site}:`);
    const first = median(r.firstFrames);
    check(first < 400, `first frame after navigation: median ${Math.round(first)} ms over ${runs} cold loads ` +
                       `(${r.firstFrames.map(Math.round).join(', ')}); under 400`);
    const bytes = median(r.bytes);
    check(bytes < 900 * 1024 && r.fetchedTwice.size === 0,
          `first visit transferred ${(bytes / 1024).toFixed(0)} KiB, fetched more than once: ` +
          `${[...r.fetchedTwice].join(', ') || 'nothing'}; under 900 KiB, each file once`);
    for (const code of LANGUAGES) {
      const inLanguage = median(r.languageBytes[code]);
      check(inLanguage < 900 * 1024, `first visit in ${code} transferred ${(inLanguage / 1024).toFixed(0)} KiB ` +
                                     `(median of 3), its pack included; under 900 KiB`);
    }
    const paint = median(r.slow.map((s) => s.paint ?? Infinity));
    const step = median(r.slow.map((s) => s.barStep ?? Infinity));
    check(paint < 1000, `slow link: loading screen with its bar painted after ${f(paint)} ms, the bar's first step ` +
                        `after ${f(step)} ms, the game's first frame after ${f(median(r.slow.map((s) => s.firstFrame)))} ms ` +
                        `(medians of 3); painted within 1000`);
    for (const [name, m] of [['menu at rest', r.frames.rest], ['wheel turning', r.frames.turning]]) {
      const text = `${name} (canvas ${m.canvas.join(' x ')}): ${f(m.perFrameMs)} ms of script per animation frame, ` +
                   `${f(m.drawnShare * 100)} % of them drawn (${f(m.drawMs)} ms to make and submit one); animation ` +
                   `frames ${f(m.gapMedian)} ms apart, 95 % within ${f(m.gapP95)} ms`;
      if (name === 'wheel turning') check(m.gapP95 < 20, `${text}; under 20`);
      else console.log(`       ${text}`);
    }
  }
} finally {
  await browser.close();
  for (const server of servers.values()) server.stop();
}
process.exit(failed ? 1 : 0);
