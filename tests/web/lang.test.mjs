// Each language's own art and voices in the browser: a pack of their own (lang/CODE.data), fetched only
// for the language in use, in the game's file system before a scene in that language is built (never
// an English flash), kept by the service worker for offline play; English art where a pack cannot come.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {readFileSync, readdirSync} from 'node:fs';
import {join} from 'node:path';
import {controlPoint, dump, isScene, launchBrowser, openGame, phonePage, pointOf, projectRoot, serveSite, siteFolder,
        sleep, tap, trace, waitForEvent} from './support.mjs';

let server, browser;
before(async () => {
  server = await serveSite();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

/** The catalogue's words for `english` in `code` (po/CODE.po). */
function translated(code, english) {
  const po = readFileSync(join(projectRoot, 'po', `${code}.po`), 'utf8');
  for (const entry of po.split('\n\n')) {
    const field = (name) => [...entry.matchAll(new RegExp(`^${name} ((?:".*"\\n?)+)`, 'gm'))]
      .map((m) => m[1].trim().split('\n').map((line) => JSON.parse(line)).join(''))[0];
    if (field('msgid') === english) return field('msgstr');
  }
  throw new Error(`no ${JSON.stringify(english)} in po/${code}.po`);
}
const englishHelp = 'Six brain-training games on a wheel. Tab and the arrow keys move between the controls, Enter or ' +
  'Space presses the one chosen, Escape or Backspace goes back. In the fifteen puzzles the arrows slide the tiles. ' +
  'With a game pad, the D-pad moves, A presses and B goes back.';

const packs = readdirSync(join(siteFolder, 'lang')).filter((name) => name.endsWith('.data')).map((name) => name.slice(0, -5));
const packsFetched = (answers) => answers.map((a) => a.path).filter((path) => path.startsWith('/lang/'));
const menuOpened = (e) => e.type === 'sound' && e.clip === 'clip/Name';
const standIns = (e) => e.type === 'log' && /its own art and voices are not at hand/.test(e.text);

/** A page whose browser prefers `languages` (navigator.languages). */
async function pageIn(languages) {
  const page = await phonePage(browser);
  await page.evaluateOnNewDocument((list) => Object.defineProperty(navigator, 'languages', {get: () => list}), languages);
  return page;
}

/** The files the wheel's names are drawn from, by name: [path, file or 'plain']. */
async function wheelNames(page) {
  return (await dump(page)).objects.filter((o) => /^WheelStand\/Wheel\/Arm\d\/\d+\/Name$/.test(o.path) && o.sprite)
    .map((o) => [o.sprite.name, o.sprite.file || 'plain']);
}

function assertNamesIn(names, code) {
  assert.equal(names.length, 6, `six names on the wheel: ${JSON.stringify(names)}`);
  for (const [name, file] of names) assert.equal(file, `/assets/lang/${code}/${name}.svg`);
}

/** Once the menu's opening has played out, opens the game's language list and chooses `code` in it. */
async function chooseLanguageWhenMenuIsUp(page, code) {
  await waitForEvent(page, menuOpened, 20000);
  await sleep(2500);
  await chooseLanguage(page, code);
}

/** Opens the game's language list and chooses `code` in it. */
async function chooseLanguage(page, code) {
  for (let attempt = 0; attempt < 5; ++attempt) {
    await tap(page, await pointOf(page, 'language'));
    await sleep(400);
    if ((await dump(page)).objects.some((o) => o.path === `LanguagePanel/${code}` && o.active)) break;
  }
  await tap(page, await controlPoint(page, `LanguagePanel/${code}`));
}

test('the site has a pack for each language with art of its own, and game.data none of them', () => {
  assert.ok(packs.includes('ru') && packs.includes('de'), `packs: ${packs}`);
  assert.ok(!packs.includes('en'), 'English is the plain tree');
});

test('a page in Russian fetches the Russian pack alone, beside game.data, and its first scene is built from it', async () => {
  const page = await pageIn(['ru-RU', 'ru', 'en']);
  const before = server.served.length;
  await openGame(page, server.url);
  // The pack is in the game's file system before the first scene is built: no English frame at start.
  assert.deepEqual(await page.evaluate(() => window.brainwheel.languagesIn), ['ru']);
  await waitForEvent(page, menuOpened, 20000);
  assertNamesIn(await wheelNames(page), 'ru');
  const fetched = server.served.slice(before);
  assert.deepEqual(packsFetched(fetched), ['/lang/ru.data']);
  // The page speaks Russian too: its language, its upright hint, its canvas's description for screen
  // readers (and the loading screen's bar and button, which are gone by now).
  const pageTexts = await page.evaluate(() => ({
    lang: document.documentElement.lang, hint: document.querySelector('#turn p').textContent,
    help: document.getElementById('how-to-play').textContent}));
  assert.deepEqual(pageTexts, {lang: 'ru', hint: translated('ru', 'Turn your phone upright to play'),
                               help: translated('ru', englishHelp)});
  assert.deepEqual((await trace(page)).filter(standIns), []);
  assert.deepEqual(page.faults, []);
  await page.close();
});

test('a player who chose German in the game, in a browser that prefers Russian, fetches German\'s pack alone', async () => {
  const page = await pageIn(['ru']);
  await openGame(page, server.url);
  await chooseLanguageWhenMenuIsUp(page, 'de');
  for (let waited = 0; waited < 10000 && (await page.evaluate(() => document.documentElement.lang)) !== 'de'; waited += 100) await sleep(100);
  await sleep(1000); // the choice is stored
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => window.brainwheel.ready && window.brainwheel.firstFrame !== undefined, {timeout: 30000});
  await waitForEvent(page, menuOpened, 20000);
  assertNamesIn(await wheelNames(page), 'de');
  // Asked by the page (the worker may answer it from its cache), never the browser's Russian.
  const asked = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname));
  assert.deepEqual(packsFetched(asked.map((path) => ({path}))), ['/lang/de.data']);
  assert.deepEqual(await page.evaluate(() => window.brainwheel.languagesIn), ['de']);
  assert.deepEqual(page.faults, []);
  await page.close();
});

test('the loading screen speaks the page\'s language: its bar and the button that asks for a touch', async () => {
  const page = await pageIn(['de-AT', 'de']);
  await page.goto(server.url, {waitUntil: 'domcontentloaded'});
  const texts = await page.evaluate(() => ({bar: document.getElementById('bar').getAttribute('aria-label'),
                                            play: document.getElementById('play').textContent}));
  assert.deepEqual(texts, {bar: translated('de', 'Loading'), play: translated('de', 'Tap to play')});
  await page.close();
});

test('a switch to German in the game\'s language list fetches German\'s pack, and the menu changes once it is in', async () => {
  const page = await pageIn(['ru']);
  await openGame(page, server.url);
  await waitForEvent(page, menuOpened, 20000);
  await sleep(2500); // the menu's opening has played out
  // A slow link, so that the menu waits for the pack while it comes.
  const client = await page.createCDPSession();
  await client.send('Network.emulateNetworkConditions', {offline: false, latency: 400, downloadThroughput: 200e3,
                                                         uploadThroughput: 100e3});
  const before = server.served.length;
  const scenes = (await trace(page)).filter(isScene('Main')).length;
  await chooseLanguage(page, 'de');
  // Until the pack is in, the Russian menu stays: never a wheel of English names, nor a mix.
  const seen = new Set();
  for (let waited = 0; waited < 15000; waited += 50) {
    const names = await wheelNames(page);
    seen.add(names.map(([, file]) => file.split('/')[3] || file).sort().join(','));
    if ((await trace(page)).filter(isScene('Main')).length > scenes) break;
    await sleep(50);
  }
  await client.send('Network.emulateNetworkConditions', {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
  await sleep(500);
  assertNamesIn(await wheelNames(page), 'de');
  assert.ok(seen.has(Array(6).fill('ru').join(',')), `the Russian menu showed while German's pack came: ${[...seen]}`);
  for (const shown of seen) assert.match(shown, /^(ru,){5}ru$|^(de,){5}de$/, `never English or a mix: ${[...seen]}`);
  assert.deepEqual(packsFetched(server.served.slice(before)), ['/lang/de.data']);
  assert.deepEqual(await page.evaluate(() => window.brainwheel.languagesIn), ['ru', 'de']);
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
  assert.deepEqual((await trace(page)).filter(standIns), []);
  assert.deepEqual(page.faults, []);
  await page.close();
});

test('offline after a first visit in Russian, a reload plays in Russian; a pack fetched on a switch is kept too; a language never fetched plays on in English art', async () => {
  // A site of its own, gone once the packs are fetched: offline for the page and its worker alike.
  const site = await serveSite();
  const page = await pageIn(['ru']);
  await openGame(page, site.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 30000});
  const kept = () => page.evaluate(async () => {
    const names = [];
    for (const key of await caches.keys()) for (const request of await (await caches.open(key)).keys()) names.push(new URL(request.url).pathname);
    return names.filter((path) => path.startsWith('/lang/')).sort();
  });
  const keptWithin = async (count) => {
    for (let waited = 0; waited < 10000 && (await kept()).length < count; waited += 200) await sleep(200);
    return kept();
  };
  assert.deepEqual(await keptWithin(1), ['/lang/ru.data'], 'the worker keeps the pack the first visit fetched, and no other');
  /** Chooses `code` in the game's list and waits for the menu built again. */
  const switchTo = async (code) => {
    const scenes = (await trace(page)).filter(isScene('Main')).length;
    await chooseLanguageWhenMenuIsUp(page, code);
    for (let waited = 0; waited < 15000 && (await trace(page)).filter(isScene('Main')).length === scenes; waited += 100) await sleep(100);
    await sleep(500);
  };
  // German, chosen while online, is kept once fetched; back to Russian for the offline start.
  await switchTo('de');
  assert.deepEqual(await keptWithin(2), ['/lang/de.data', '/lang/ru.data']);
  await switchTo('ru');

  site.stop();
  await page.setOfflineMode(true);
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => window.brainwheel.ready && window.brainwheel.firstFrame !== undefined, {timeout: 30000});
  await waitForEvent(page, menuOpened, 20000);
  assertNamesIn(await wheelNames(page), 'ru');
  await switchTo('de');
  assertNamesIn(await wheelNames(page), 'de');

  // Offline, French's pack cannot come: the menu is built again in French words and English art, said once.
  await switchTo('fr');
  assert.deepEqual((await wheelNames(page)).map(([, file]) => file), Array(6).fill('plain'));
  assert.equal((await trace(page)).filter(standIns).length, 1);
  assert.deepEqual(page.faults.filter((f) => !/ERR_INTERNET_DISCONNECTED|Failed to fetch|FetchEvent|net::ERR_FAILED|ERR_CONNECTION_REFUSED/.test(f)), []);
  await page.setOfflineMode(false);
  await page.close();
});

test('a damaged pack, or one naming files outside its own language\'s folder, is refused whole', async () => {
  const page = await phonePage(browser);
  await openGame(page, server.url);
  const outcomes = await page.evaluate(() => {
    const pack = (index, body = '', magic = 'BWLP') => {
      const head = new TextEncoder().encode(typeof index === 'string' ? index : JSON.stringify(index));
      const bytes = new Uint8Array(8 + head.length + body.length);
      bytes.set(new TextEncoder().encode(magic), 0);
      new DataView(bytes.buffer).setUint32(4, head.length, true);
      bytes.set(head, 8);
      bytes.set(new TextEncoder().encode(body), 8 + head.length);
      return bytes.buffer;
    };
    const cases = {
      good: pack([['lang/ru/art/a.svg', 3], ['lang/ru/sounds/b.opus', 2]], 'abcde'),
      'not a pack': pack([], '', 'ZZZZ'),
      'index past the end': (() => { const b = pack([]); new DataView(b).setUint32(4, 999, true); return b; })(),
      'index not JSON': pack('[[', ''),
      'a climb out of the folder': pack([['lang/ru/../../settings.json', 1]], 'x'),
      'a dot folder': pack([['lang/ru/./a.svg', 1]], 'x'),
      'another language\'s folder': pack([['lang/de/art/a.svg', 1]], 'x'),
      'the plain tree': pack([['art/menu/name/0.svg', 1]], 'x'),
      'a file past the end': pack([['lang/ru/art/a.svg', 5]], 'x'),
      'bytes after the last file': pack([['lang/ru/art/a.svg', 1]], 'xy'),
      'a size that is no number': pack([['lang/ru/art/a.svg', '1']], 'x'),
    };
    const outcome = {};
    for (const [name, bytes] of Object.entries(cases)) {
      try {
        outcome[name] = window.brainwheel.readLanguagePack(bytes, 'ru').map((f) => [f.path, new TextDecoder().decode(f.bytes)]);
      } catch (error) {
        outcome[name] = 'refused';
      }
    }
    return outcome;
  });
  const {good, ...bad} = outcomes;
  assert.deepEqual(good, [['lang/ru/art/a.svg', 'abc'], ['lang/ru/sounds/b.opus', 'de']]);
  for (const [name, outcome] of Object.entries(bad)) assert.equal(outcome, 'refused', name);
  await page.close();
});

test('the first visit in every language, up to the menu and its pack included, transfers under 900 KiB', async () => {
  const figures = {};
  for (const code of ['en', ...packs]) {
    const page = await pageIn([code]);
    const client = await page.createCDPSession();
    await client.send('Network.enable');
    let bytes = 0;
    client.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
    // What the worker fetched for the page (the Chinese font, once it took over) reaches it as 0 bytes.
    client.on('Network.responseReceived', (event) => {
      if (event.response.fromServiceWorker) bytes += event.response.encodedDataLength;
    });
    await openGame(page, server.url);
    await waitForEvent(page, menuOpened, 20000); // the menu's words (and the Chinese font) drawn
    await sleep(500);
    figures[code] = Math.round(bytes / 1024);
    await page.close();
  }
  console.log(`first visit, KiB: ${JSON.stringify(figures)}`);
  for (const [code, kib] of Object.entries(figures)) assert.ok(kib < 900, `${code}: ${kib} KiB`);
});
