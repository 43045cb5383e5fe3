// The game in headless Chromium on an emulated phone: what a player sees, taps and keeps.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {controlPoint, countEvents, dump, isScene, openGame, phone, phonePage, pointOf, projectRoot, screenFigures,
        shot, siteAndBrowser, sleep, tap, trace, waitForEvent, worldToPage} from './support.mjs';

let server, browser, close;
before(async () => ({server, browser, close} = await siteAndBrowser()));
after(() => close?.());

const isLog = (text) => (event) => event.type === 'log' && event.text === text;

/** Taps the wheel until it has turned once more (it ignores taps while it turns or the menu opens). */
async function turnWheel(page) {
  const stops = await countEvents(page, isLog('stope'));
  const wheel = (await dump(page)).objects.find((o) => o.name === 'Wheel' && o.active);
  // Its centre sits on the frame's left edge: tap inside it.
  const point = await worldToPage(page, [wheel.position[0] + 1.5, wheel.position[1]]);
  for (let attempt = 0; attempt < 6; ++attempt) {
    await tap(page, point);
    const began = Date.now();
    while (Date.now() - began < 5000) {
      if (await countEvents(page, isLog('stope')) > stops) return;
      await sleep(100);
    }
  }
  throw new Error('the wheel did not turn');
}

/** The frame shows art; a window wider than the frame has black bars at its sides, and on a taller one
 * (a phone upright) the scene runs on into the bands above and below it: no row there is black. */
function assertFramed(figures, what, bars = 'top-bottom') {
  assert.ok(figures.middle > 30, `${what}: the frame is not blank (${figures.middle})`);
  assert.ok(figures.colours > 20, `${what}: the frame shows art, not a flat fill (${figures.colours} colours)`);
  if (bars === 'sides') {
    assert.ok(figures.barA < 2 && figures.barB < 2, `${what}: black letterbox bars (${figures.barA}, ${figures.barB})`);
  } else {
    assert.ok(figures.darkestRow > 40 && figures.blackPixels === 0,
              `${what}: the top and bottom 50 px show the scene (darkest row ${figures.darkestRow}, ` +
              `${figures.blackPixels} black pixels)`);
  }
}

test('from the intro to the menu, the wheel turned by taps, into the number fifteen game, a tile moved', async () => {
  const page = await phonePage(browser);
  await openGame(page, server.url);
  assert.deepEqual((await trace(page))[0], {frame: 0, t: 0, type: 'scene', index: 0, name: 'Intro'});
  await sleep(1500);
  assertFramed(await screenFigures(page, await shot(page, 'intro.png')), 'intro');

  await waitForEvent(page, isScene('Main'), 20000);
  await waitForEvent(page, (e) => e.type === 'sound' && e.clip === 'clip/Name', 20000); // the menu has opened
  await sleep(1500);
  // On a tall phone the frame fills the width, and its backdrop runs on above and below it.
  assertFramed(await screenFigures(page, await shot(page, 'menu.png'), 'top-bottom'), 'menu');
  // The drawing buffer has two pixels a CSS pixel on this phone of three; the canvas took that size with
  // the frames drawn, and the game draws with the context the page made while it downloaded, with the
  // game's attributes (an opaque canvas of premultiplied colours, nothing kept between frames).
  assert.deepEqual((await page.evaluate(() => window.brainwheel.stats(false))).canvas, [780, 1688]);
  assert.deepEqual(await page.evaluate(() => {
    const canvas = document.getElementById('game'), context = canvas.getContext('webgl');
    const {alpha, antialias, depth, stencil, premultipliedAlpha, preserveDrawingBuffer} = context.getContextAttributes();
    return {size: [canvas.width, canvas.height], pages: context === window.brainwheel.drawingContext,
            attributes: {alpha, antialias, depth, stencil, premultipliedAlpha, preserveDrawingBuffer}};
  }), {size: [780, 1688], pages: true, attributes: {alpha: false, antialias: false, depth: false, stencil: false,
                                                    premultipliedAlpha: true, preserveDrawingBuffer: false}});

  // The clips (Ogg Opus) decode in the browser, and the voice lines' words go to the live region.
  assert.ok(await page.evaluate(() => window.brainwheel.clipsDecoded) > 0, 'clips decoded');
  assert.equal(await page.$eval('#announce', (r) => r.getAttribute('role')), 'status');
  assert.ok((await page.evaluate(() => window.brainwheel.announced)).includes('Brain Wheel!'), 'the menu said its name');

  // Each tap turns the wheel a sixth: four turns bring the number fifteen game to the front.
  for (let turn = 1; turn <= 4; ++turn) {
    await turnWheel(page);
    await sleep(400);
  }
  const log = (await trace(page)).filter((e) => e.type === 'log').map((e) => e.text);
  assert.equal(log.filter((t) => t === 'rotate').length, 4, 'four turns');
  // The entry in front takes taps once the wheel has settled and named it.
  let entry;
  for (let waited = 0; waited < 6000; waited += 200) {
    entry = (await dump(page)).objects.find((o) => o.name === '5' && o.tag === 'Levels');
    if (entry.hit.enabled) break;
    await sleep(200);
  }
  const front = (await dump(page)).objects.filter((o) => o.tag === 'Levels' && o.hit.enabled).map((o) => o.path);
  assert.equal(entry.hit.enabled, true, `the number fifteen entry is in front (in front: ${front})`);
  // Its hit box covers the badge and the card to its right.
  await tap(page, await worldToPage(page, [entry.position[0] + 1.7, entry.position[1]]));
  await waitForEvent(page, isScene('15'), 10000).catch(async (error) => {
    throw new Error(`${error.message}; the trace ends ${JSON.stringify((await trace(page)).slice(-8))}`);
  });
  await sleep(1500);

  const start = await controlPoint(page, 'Start');
  await tap(page, start);
  await waitForEvent(page, isLog('RANDOM'), 10000).catch(async (error) => {
    await shot(page, 'failed.png');
    const ui = (await dump(page)).objects.filter((o) => o.ui).map((o) => [o.path, o.ui.rect, o.active]);
    throw new Error(`${error.message}; tapped ${start}; ${JSON.stringify(ui)} ${JSON.stringify((await trace(page)).slice(-5))}`);
  });
  await sleep(1500);
  const said = await page.evaluate(() => window.brainwheel.announced);
  assert.ok(said.includes('Fifteen!') && said.includes('Fifteen! Put the numbers in order.'),
            `the wheel's front game and the game's task were said (${said})`);
  const tiles = () => dump(page).then((d) => d.objects.filter((o) => o.tag === 'Image_Puzzle' || o.tag === 'Empty'));
  const before = await tiles();
  const empty = before.find((o) => o.tag === 'Empty');
  const near = before.find((o) => o.tag === 'Image_Puzzle' &&
    Math.abs(Math.hypot(o.position[0] - empty.position[0], o.position[1] - empty.position[1]) - 4 / 3) < 0.05);
  assert.ok(near, 'a tile beside the empty cell');
  await tap(page, await worldToPage(page, near.position));
  await sleep(1500);
  const moved = (await tiles()).find((o) => o.sprite.name === near.sprite.name);
  assert.ok(Math.hypot(moved.position[0] - empty.position[0], moved.position[1] - empty.position[1]) < 0.05,
            `the tile slid into the empty cell (${near.position} -> ${moved.position}, empty at ${empty.position})`);
  assertFramed(await screenFigures(page, await shot(page, 'fifteen.png'), 'top-bottom'), 'fifteen');

  // The back key (Escape) leaves the game for the menu; so does the browser's back button.
  const inGame = (await dump(page)).frame;
  await page.focus('#game');
  await page.keyboard.press('Escape');
  await waitForEvent(page, (e) => isScene('Main')(e) && e.frame > inGame, 10000);
  await sleep(2500);
  // The browser's back button is the back key too: on the menu it quits, and the page goes back to
  // where the player came from.
  assert.deepEqual(page.faults, []);
  await page.evaluate(() => history.back());
  for (let waited = 0; waited < 10000 && page.url() !== 'about:blank'; waited += 100) await sleep(100);
  assert.equal(page.url(), 'about:blank');
  await page.close();
});

test('in a tab opened on the game, the menu\'s back key neither leaves nor starts the game over', async () => {
  const page = await phonePage(browser);
  // Opened in place of the blank page: the tab holds nothing before the game.
  await page.evaluate((url) => location.replace(url), server.url);
  await page.waitForFunction(() => window.brainwheel && window.brainwheel.ready && window.brainwheel.firstFrame !== undefined,
                             {timeout: 60000});
  await waitForEvent(page, (e) => e.type === 'sound' && e.clip === 'clip/Name', 20000); // the menu has opened
  const before = (await trace(page)).length;
  await page.focus('#game');
  await page.keyboard.press('Escape');
  await page.evaluate(() => history.back());
  await sleep(3000);
  const after = (await trace(page)).slice(before);
  assert.deepEqual(after.filter((e) => e.type === 'quit' || e.type === 'scene'), [], 'no quit, no new start');
  assert.equal(after.filter((e) => e.type === 'log' && /no page to go back to/.test(e.text)).length, 2);
  assert.notEqual(page.url(), 'about:blank');
  await turnWheel(page); // the menu plays on
  assert.deepEqual(page.faults, []);
  await page.close();
});

test('stored values survive a reload; damaged storage gives defaults and a log line', async () => {
  const page = await phonePage(browser);
  const startCount = async () => {
    const event = await waitForEvent(page, (e) => e.type === 'pref' && e.key === 'RateUs' && e.value > 0, 10000);
    return event.value;
  };
  // The game counts its starts (for the rating prompt): each visit reads the last count and stores one more.
  await openGame(page, server.url);
  const first = await startCount();
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => window.brainwheel.ready && window.brainwheel.firstFrame !== undefined);
  assert.equal(await startCount(), first + 1);

  // A value an earlier version stored shows where the game uses it: the best time on the leader panel.
  // The game keeps its values under "<its store id>.prefs" (assets/settings.json).
  const settings = JSON.parse(readFileSync(join(projectRoot, 'assets/settings.json'), 'utf8'));
  const prefsKey = `${settings.appStoreId}.prefs`;
  await page.evaluate((k) => localStorage.setItem(k, JSON.stringify({version: 1, values: {time: {int: 37}, theme: {text: 'night'}}})),
                      prefsKey);
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => window.brainwheel.ready && window.brainwheel.firstFrame !== undefined);
  await waitForEvent(page, isScene('Main'), 20000);
  await sleep(1000);
  const texts = (await dump(page)).objects.map((o) => (o.text && o.text.text) || (o.ui && o.ui.text) || '').join('\n');
  assert.match(texts, /37/, 'the leader panel shows the stored time');
  // An entry of a kind this version does not read (a newer version's) is written back as it stands.
  const saved = JSON.parse(await page.evaluate((k) => localStorage.getItem(k), prefsKey));
  assert.deepEqual([saved.values.theme, saved.values.RateUs], [{text: 'night'}, {int: 1}], 'and the start count is saved beside it');

  await page.evaluate((k) => localStorage.setItem(k, '{"version": 1, "values": {"time": {"int": 3'), prefsKey);
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => window.brainwheel.ready && window.brainwheel.firstFrame !== undefined);
  const log = await page.evaluate(() => window.brainwheel.log.join('\n'));
  assert.match(log, /preferences: the stored item \S+ is damaged \(not valid JSON\); kept aside as \S+\.corrupt; going on from defaults/);
  assert.equal(await page.evaluate((k) => localStorage.getItem(k + '.corrupt'), prefsKey),
               '{"version": 1, "values": {"time": {"int": 3');
  const now = await page.evaluate((k) => localStorage.getItem(k), prefsKey);
  assert.ok(now === null || JSON.parse(now).version === 1, `not read again next time (${now})`);
  await waitForEvent(page, isScene('Main'), 20000); // and the game plays on
  await page.evaluate(() => localStorage.clear());
  await page.close();
});

test('the progress screen shows the stored records and rounds, after a reload and offline; a damaged history is set aside alone', async () => {
  const page = await phonePage(browser);
  await openGame(page, server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 30000});
  // The history is an item of its own beside the preferences: "<store id>.history".
  const settings = JSON.parse(readFileSync(join(projectRoot, 'assets/settings.json'), 'utf8'));
  const prefsKey = `${settings.appStoreId}.prefs`;
  const historyKey = `${settings.appStoreId}.history`;
  const rounds = [{game: '15', day: '2026-12-24', result: 53}, {game: '15', day: '2026-12-25', result: 31},
                  {game: 'Number', day: '2026-12-25', result: 6}];
  await page.evaluate(([p, h, r]) => {
    localStorage.setItem(p, JSON.stringify({version: 1, values: {time: {int: 53}, FifteenBest: {int: 31}, NumbersBest: {int: 6}}}));
    localStorage.setItem(h, JSON.stringify({version: 1, rounds: r}));
  }, [prefsKey, historyKey, rounds]);

  const texts = async () => Object.fromEntries((await dump(page)).objects.filter((o) => o.active && (o.ui || o.text))
    .map((o) => [o.path, (o.ui && o.ui.text) || (o.text && o.text.text) || '']));
  const openScreen = async () => {
    await page.waitForFunction(() => window.brainwheel.ready && window.brainwheel.firstFrame !== undefined, {timeout: 30000});
    await waitForEvent(page, isScene('Main'), 20000);
    await waitForEvent(page, (e) => e.type === 'sound' && e.clip === 'clip/Name', 20000); // the menu has opened
    await sleep(500);
    await tap(page, await pointOf(page, 'leaderbord'));
    await sleep(1500);
    const panel = await texts();
    assert.ok(Object.values(panel).includes('Fifteen: best 31 s'), `the records panel: ${JSON.stringify(panel)}`);
    await tap(page, await pointOf(page, 'Progress'));
    await waitForEvent(page, isScene('Progress'), 10000);
    await sleep(800);
    const shown = await texts();
    assert.equal(shown['UI/15/Record'], 'Best 31 s');
    assert.equal(shown['UI/Number/Record'], 'Best step 6');
    assert.equal(shown['UI/DaysInAll'], '2 DAYS IN ALL');
    assert.equal(shown['UI/circle/Chart/Plot/Hint'], 'Play a run to see your steps');
    const bars = (await dump(page)).objects.filter((o) => /^UI\/15\/Chart\/Plot\/Bar\d+$/.test(o.path));
    assert.equal(bars.length, 2, 'a bar for each fifteen round');
  };
  await page.reload({waitUntil: 'load'});
  await openScreen();
  assertFramed(await screenFigures(page, await shot(page, 'progress.png'), 'top-bottom'), 'progress');
  // The screen draws nothing at rest, and the back key leaves it for the menu.
  const drawn = await page.evaluate(() => window.brainwheel.stats(true));
  await sleep(1500);
  const rest = await page.evaluate(() => window.brainwheel.stats(false));
  assert.equal(rest.framesDrawn, 0, `frames drawn at rest (${JSON.stringify(rest)}, before ${JSON.stringify(drawn)})`);
  const onScreen = (await dump(page)).frame;
  await page.focus('#game');
  await page.keyboard.press('Escape');
  await waitForEvent(page, (e) => isScene('Main')(e) && e.frame > onScreen, 10000);

  await page.setOfflineMode(true);
  await page.reload({waitUntil: 'load'});
  await openScreen();
  await page.setOfflineMode(false);

  // A damaged history gives way to a new one, kept aside with one log line; the preferences stay.
  await page.evaluate((h) => localStorage.setItem(h, '{"version": 1, "rounds": [{"game": "15", "da'), historyKey);
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => window.brainwheel.ready && window.brainwheel.firstFrame !== undefined, {timeout: 30000});
  await waitForEvent(page, isScene('Main'), 20000);
  await sleep(500);
  const log = await page.evaluate(() => window.brainwheel.log.join('\n'));
  assert.match(log, /history: the stored item \S+ is damaged \(.+\); kept aside as \S+\.history\.corrupt; going on from a new history/);
  assert.equal(await page.evaluate((h) => localStorage.getItem(h + '.corrupt'), historyKey),
               '{"version": 1, "rounds": [{"game": "15", "da');
  const prefs = JSON.parse(await page.evaluate((p) => localStorage.getItem(p), prefsKey));
  assert.equal(prefs.values.FifteenBest.int, 31, 'the preferences are untouched');
  // The damaged item's line is the one fault the page reports.
  assert.deepEqual(page.faults.filter((f) => !/net::ERR_INTERNET_DISCONNECTED|^history: the stored item/.test(f)), []);
  await page.evaluate(() => localStorage.clear());
  await page.close();
});

test('the longest records keep to their boxes in the page\'s own fonts: the records bubble and the progress cards', async () => {
  const page = await phonePage(browser);
  await openGame(page, server.url);
  const settings = JSON.parse(readFileSync(join(projectRoot, 'assets/settings.json'), 'utf8'));
  await page.evaluate((p) => localStorage.setItem(p, JSON.stringify({version: 1, values: {
    AllPoints: {float: 1234.5}, FifteenBest: {int: 3599}, PictureBest: {int: 3599}, PairsBest5x4: {int: 3599},
    MemoriesBest: {int: 99}, NumbersBest: {int: 99}, CirclesBest: {int: 99}}})), `${settings.appStoreId}.prefs`);
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => window.brainwheel.ready && window.brainwheel.firstFrame !== undefined, {timeout: 30000});
  await waitForEvent(page, isScene('Main'), 20000);
  await waitForEvent(page, (e) => e.type === 'sound' && e.clip === 'clip/Name', 20000); // the menu has opened
  await sleep(500);
  // Every boxed text measured by the canvas, at a readable size, within its box and not cut.
  const fitted = async (prefix) => {
    const boxed = (await dump(page)).objects.filter((o) => o.path.startsWith(prefix))
      .map((o) => ({path: o.path, fit: (o.text && o.text.fit) || (o.ui && o.ui.fit)})).filter((o) => o.fit);
    assert.ok(boxed.length > 0, `boxed texts under ${prefix}`);
    for (const {path, fit} of boxed) {
      assert.ok(fit.measured && !fit.elided && fit.pixels >= 31, `${path}: ${JSON.stringify(fit)}`);
    }
    return Object.fromEntries(boxed.map((o) => [o.path, o.fit]));
  };
  await tap(page, await pointOf(page, 'leaderbord'));
  await sleep(1500);
  const bubble = await fitted('LeaderPanel/');
  const pairsLine = bubble['LeaderPanel/Record3'];
  assert.ok(pairsLine.shrunk || pairsLine.wrapped, 'the pairs record is fitted to the card');
  await shot(page, 'records_longest.png');
  await tap(page, await pointOf(page, 'Progress'));
  await waitForEvent(page, isScene('Progress'), 10000);
  await sleep(800);
  const cards = await fitted('UI/');
  assert.ok(cards['UI/Para/Points'], 'the pairs points have a box of their own');
  await page.evaluate(() => localStorage.clear());
  await page.close();
});

test('the loading screen counts the bytes received on its bar, then gives way to the game', async () => {
  const page = await phonePage(browser);
  await page.evaluateOnNewDocument(() => {
    window.brainwheelProgress = [];
    new MutationObserver(() => {
      const bar = document.getElementById('bar');
      if (!bar || bar.observed) return;
      bar.observed = true;
      new MutationObserver(() => window.brainwheelProgress.push(Number(bar.getAttribute('aria-valuenow'))))
        .observe(bar, {attributes: true, attributeFilter: ['aria-valuenow']});
    }).observe(document, {childList: true, subtree: true});
  });
  // A link slow enough for the bar to be seen filling.
  const client = await page.createCDPSession();
  await client.send('Network.enable');
  await client.send('Network.emulateNetworkConditions', {offline: false, latency: 40, downloadThroughput: 8e6 / 8,
                                                         uploadThroughput: 2e6 / 8});
  await page.goto(server.url, {waitUntil: 'domcontentloaded'});
  assert.equal(await page.$eval('#loading h1', (h) => h.textContent), 'Brain Wheel');
  assert.equal(await page.$eval('#bar', (b) => getComputedStyle(b).visibility), 'visible');
  await page.waitForFunction(() => window.brainwheel.firstFrame !== undefined, {timeout: 60000});
  const seen = await page.evaluate(() => window.brainwheelProgress);
  assert.ok(seen.filter((p) => p > 0 && p < 100).length >= 3, `the bar filled by steps (${seen})`);
  assert.deepEqual(seen.slice().sort((a, b) => a - b), seen, 'it never goes back');
  assert.equal(seen[seen.length - 1], 100);
  assert.equal(await page.$('#loading'), null, 'the loading screen is gone once the game shows');
  assert.notEqual(await page.evaluate(() => window.brainwheel.askedForTouch), true,
                  'where sound may start at once, the game starts without asking for a touch');
  assert.deepEqual(page.faults, []);
  await page.close();
});

test('a first visit downloads each file once; a repeat visit only the worker\'s update check; then offline', async () => {
  const page = await phonePage(browser);
  const before = server.served.length;
  await openGame(page, server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 30000});
  await sleep(1000);
  const first = server.served.slice(before).map((answer) => answer.path);
  const twice = first.filter((path, i) => first.indexOf(path) !== i);
  assert.deepEqual(twice, [], `fetched more than once: ${twice} (all: ${first})`);
  for (const path of ['/', '/page.js', '/game.js', '/game.wasm', '/game.data', '/sw.js']) assert.ok(first.includes(path), path);

  const again = server.served.length;
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => window.brainwheel.ready && window.brainwheel.firstFrame !== undefined, {timeout: 30000});
  await waitForEvent(page, isScene('Intro'), 10000);
  await sleep(1000);
  const repeat = server.served.slice(again);
  assert.ok(repeat.every((answer) => answer.path.startsWith('/sw.js')), `a repeat visit fetched ${JSON.stringify(repeat)}`);

  await page.setOfflineMode(true);
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => window.brainwheel.ready && window.brainwheel.firstFrame !== undefined, {timeout: 30000});
  await waitForEvent(page, isScene('Main'), 20000);
  assert.deepEqual(page.faults.filter((f) => !/net::ERR_INTERNET_DISCONNECTED/.test(f)), []);
  await page.setOfflineMode(false);

  // The page's policy is in force (from the worker's copy too): an inline style attribute is refused,
  // by the header's policy and by the page's own.
  assert.deepEqual(page.cspViolations, []);
  await page.evaluate(() => document.body.setAttribute('style', 'color: red'));
  for (let waited = 0; waited < 2000 && page.cspViolations.length < 2; waited += 100) await sleep(100);
  assert.equal(page.cspViolations.length, 2, `a style attribute is refused twice (${page.cspViolations})`);
  page.cspViolations = [];
  await page.close();
});

test('the page is served under its security policy, the same in its header and its meta', async () => {
  const page = await phonePage(browser);
  const response = await page.goto(server.url, {waitUntil: 'load'});
  const policy = response.headers()['content-security-policy'];
  assert.match(policy, /script-src 'self' 'wasm-unsafe-eval'/);
  assert.match(policy, /frame-ancestors 'none'/);
  assert.equal(response.headers()['referrer-policy'], 'no-referrer');
  const meta = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (m) => m.content);
  assert.equal(`${meta}; frame-ancestors 'none'`, policy, 'the page carries the same policy');
  await page.waitForFunction(() => window.brainwheel.ready && window.brainwheel.firstFrame !== undefined, {timeout: 60000});
  await page.close();
});

test('a landscape window shows the frame with bars at its sides', async () => {
  const desk = {width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false, hasTouch: false};
  const page = await phonePage(browser, desk);
  await openGame(page, server.url);
  await waitForEvent(page, isScene('Main'), 20000);
  await sleep(3000);
  assertFramed(await screenFigures(page, await shot(page, 'landscape.png'), 'sides'), 'landscape', 'sides');
  assert.equal(await page.$eval('#turn', (hint) => getComputedStyle(hint).display), 'none', 'no hint on a desktop');
  // The mouse is the pointer there: a click on the wheel turns it.
  const wheel = (await dump(page)).objects.find((o) => o.name === 'Wheel' && o.active);
  const [x, y] = await worldToPage(page, [wheel.position[0] + 1.5, wheel.position[1]]);
  await sleep(3000);
  await page.mouse.click(x, y, {delay: 50});
  await waitForEvent(page, isLog('rotate'), 10000);

  // The rate button's market:// link opens the store's web page in a new tab.
  // (The buttons take clicks once the wheel has stopped.)
  await waitForEvent(page, isLog('stope'), 10000);
  const rate = (await dump(page)).objects.find((o) => o.name === 'rate' && o.active);
  const [rx, ry] = await worldToPage(page, rate.position);
  let link;
  for (let attempt = 0; attempt < 5 && !link; ++attempt) {
    await page.mouse.click(rx, ry, {delay: 50});
    link = await waitForEvent(page, (e) => e.type === 'url', 3000).catch(() => undefined);
  }
  assert.ok(link, 'the rate button gave a link');
  assert.match(link.url, /^market:\/\/details\?id=/);
  for (let waited = 0; waited < 5000 && !(await page.evaluate(() => window.brainwheel.opened)); waited += 100) await sleep(100);
  const settings = JSON.parse(readFileSync(join(projectRoot, 'assets/settings.json'), 'utf8'));
  assert.deepEqual(await page.evaluate(() => window.brainwheel.opened),
                   [`${settings.storeWebHost}/store/apps/details?id=${settings.appStoreId}`]);
  await page.close();
});

test('a phone held sideways asks to be turned upright; turned, it shows the game', async () => {
  const sideways = {...phone, width: phone.height, height: phone.width};
  const page = await phonePage(browser, sideways);
  await openGame(page, server.url);
  await waitForEvent(page, isScene('Main'), 20000);
  const hint = () => page.$eval('#turn', (element) => ({shown: getComputedStyle(element).display !== 'none',
                                                         text: element.innerText.trim()}));
  assert.deepEqual(await hint(), {shown: true, text: 'Turn your phone upright to play'});
  await page.setViewport(phone);
  await sleep(1500);
  assert.equal((await hint()).shown, false);
  assertFramed(await screenFigures(page, await shot(page, 'turned.png')), 'turned upright');
  await page.close();
});

test('Chinese texts are drawn in the fallback font, which only pages that show them fetch', async () => {
  const fetchedFonts = (page) => page.evaluate(() => performance.getEntriesByType('resource')
    .map((entry) => entry.name.split('/').pop()).filter((name) => /\.ttf$/.test(name)));
  const english = await phonePage(browser);
  await openGame(english, server.url);
  await waitForEvent(english, isScene('Main'), 20000);
  assert.ok(!(await fetchedFonts(english)).includes('wqy-microhei.ttf'), 'no Chinese font for English');
  await english.close();

  const page = await phonePage(browser);
  await page.evaluateOnNewDocument(() => Object.defineProperty(navigator, 'languages', {get: () => ['zh', 'zh-CN']}));
  // Plain Chinese: the rating prompts show Chinese only for it, and English for Chinese with a region ("zh-CN").
  // A player who has started the game often enough to be asked for a rating, in Chinese.
  await page.goto(server.url);
  const settings = JSON.parse(readFileSync(join(projectRoot, 'assets/settings.json'), 'utf8'));
  await page.evaluate((key) => localStorage.setItem(key, JSON.stringify({version: 1, values: {RateUs: {int: 9}}})),
                      `${settings.appStoreId}.prefs`);
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => window.brainwheel.ready && window.brainwheel.firstFrame !== undefined);
  await waitForEvent(page, isScene('Main'), 20000);
  let shown = '';
  for (let waited = 0; waited < 15000 && !/[\u4e00-\u9fff]/.test(shown); waited += 500) {
    await sleep(500);
    shown = (await dump(page)).objects.filter((o) => o.active)
      .map((o) => (o.text && o.text.text) || (o.ui && o.ui.text) || '').join('\n');
  }
  assert.match(shown, /[\u4e00-\u9fff]/, 'the rating window speaks Chinese');
  for (let waited = 0; waited < 5000 && !(await fetchedFonts(page)).includes('wqy-microhei.ttf'); waited += 100) await sleep(100);
  assert.ok((await fetchedFonts(page)).includes('wqy-microhei.ttf'), 'the Chinese font was fetched');
  await sleep(1000);
  assertFramed(await screenFigures(page, await shot(page, 'rating_zh.png'), 'top-bottom'), 'rating in Chinese');
  assert.deepEqual(page.faults, []);
  await page.close();
});
