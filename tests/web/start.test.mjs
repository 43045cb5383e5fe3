// The page's start in headless Chromium: where sound needs the player's gesture, the loaded game waits for
// one touch and starts on it; installing the game takes the page's colours and icons.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {isScene, launchBrowser, phone, phonePage, shot, siteAndBrowser, sleep, tap, trace, waitForEvent} from './support.mjs';

let server, browser, close;
before(async () => ({server, browser, close} = await siteAndBrowser()));
after(() => close?.());

/** Reads `expression` in the page without the user gesture that page.evaluate lends (which would let sound
 * start), polling until `until` holds of the value when it is given. */
async function peek(page, expression, until) {
  const client = await page.createCDPSession();
  try {
    for (const started = Date.now(); ;) {
      const {result} = await client.send('Runtime.evaluate', {expression, returnByValue: true, userGesture: false});
      if (!until || until(result.value)) return result.value;
      if (Date.now() - started > 60000) throw new Error(`${expression} is still ${JSON.stringify(result.value)}`);
      await sleep(100);
    }
  } finally {
    await client.detach();
  }
}

test('where sound waits for a gesture, the loaded game asks for one touch and the intro starts on it, with sound', async () => {
  const phoneRules = await launchBrowser({soundAfterGesture: true});
  try {
    const page = await phonePage(phoneRules);
    await page.goto(server.url, {waitUntil: 'load'});
    await peek(page, 'window.brainwheel.askedForTouch === true', Boolean);
    const state = await peek(page, `(() => {
      const play = document.getElementById('play'), box = play.getBoundingClientRect(), hooks = window.brainwheel;
      return {text: play.innerText.trim(), shown: getComputedStyle(play).display !== 'none',
              bar: getComputedStyle(document.getElementById('bar')).display, centre: [box.x + box.width / 2, box.y + box.height / 2],
              audio: hooks.audioContext.state};
    })()`);
    assert.deepEqual([state.text, state.shown, state.bar], ['Tap to play', true, 'none'], 'the bar gives way to it');
    assert.equal(state.audio, 'suspended');
    await sleep(800);
    // The first scene is built, but not one of its frames has run or been drawn.
    assert.deepEqual(await peek(page, `[window.brainwheel.stats(false).engineFrames, 'firstFrame' in window.brainwheel,
                                        window.brainwheel.trace.map((line) => JSON.parse(line).type)]`),
                     [0, false, ['scene']], 'the game waits for the touch');
    await shot(page, 'tap_to_play.png');

    await tap(page, state.centre);
    await page.waitForFunction(() => window.brainwheel.firstFrame !== undefined, {timeout: 10000});
    assert.deepEqual((await trace(page))[0], {frame: 0, t: 0, type: 'scene', index: 0, name: 'Intro'});
    await waitForEvent(page, (e) => e.type === 'sound' && e.clip === 'clip/Name', 20000); // the menu has opened
    assert.equal(await page.evaluate(() => window.brainwheel.audio.state), 'running');
    assert.ok(await page.evaluate(() => window.brainwheel.soundsPlayed) > 0, 'the sounds were played, not dropped');
    assert.deepEqual(page.faults, []);
    await page.close();

    // Enter (or Space) starts it too; other keys, the back key among them, do nothing before it plays.
    const keys = await phonePage(phoneRules);
    await keys.goto(server.url, {waitUntil: 'load'});
    await peek(keys, 'window.brainwheel.askedForTouch === true', Boolean);
    await keys.keyboard.press('Escape');
    await sleep(500);
    assert.equal(await peek(keys, "'firstFrame' in window.brainwheel"), false);
    await keys.keyboard.press('Enter');
    await keys.waitForFunction(() => window.brainwheel.firstFrame !== undefined, {timeout: 10000});
    await waitForEvent(keys, isScene('Main'), 20000);
    assert.deepEqual((await trace(keys)).filter((e) => e.type === 'quit'), [], 'the Escape never reached the game');
    assert.deepEqual(keys.faults, []);
    await keys.close();
  } finally {
    await phoneRules.close();
  }
});

test('installing takes the loading screen\'s colours, and a first visit fetches the page\'s icon once', async () => {
  // A player's own profile (not a private one), where the browser reads the manifest to offer an install.
  const page = await browser.newPage();
  await page.setViewport(phone);
  const before = server.served.length;
  await page.goto(server.url, {waitUntil: 'load'});
  await page.waitForFunction(() => window.brainwheel.ready && window.brainwheel.firstFrame !== undefined, {timeout: 60000});
  const client = await page.createCDPSession();
  assert.deepEqual((await client.send('Page.getInstallabilityErrors')).installabilityErrors, [], 'installable');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await sleep(1500);
  const answers = server.served.slice(before);
  assert.equal(answers.filter((a) => a.path === '/icon.svg').length, 1, `icon.svg: ${JSON.stringify(answers)}`);

  const manifest = await page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
  const html = await page.evaluate(() => fetch('./').then((r) => r.text()));
  const loadingTop = html.match(/#loading \{[^}]*background: linear-gradient\((#[0-9A-Fa-f]{6})/)[1];
  const pageTheme = html.match(/<meta name="theme-color" content="(#[0-9A-Fa-f]{6})">/)[1];
  assert.deepEqual([manifest.background_color, manifest.theme_color], [loadingTop, pageTheme]);
  await page.close();
});
