// Keys and game pads in headless Chromium: Tab moves the focus and the live region says the focused
// control's name, Enter presses it, the canvas tells how to play with keys, and a pad (a stand-in for
// the Gamepad API) moves and presses with its D-pad and A button.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {dump, launchBrowser, openGame, phonePage, serveSite, sleep, trace, waitForEvent} from './support.mjs';

let server;
let browser;

before(async () => {
  server = await serveSite();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

const menuOpened = (e) => e.type === 'sound' && e.clip === 'clip/Name';

/** Waits until the dump names `path` as focused. */
async function waitForFocus(page, path) {
  for (let waited = 0; waited < 5000; waited += 100) {
    if ((await dump(page)).focus === path) return;
    await sleep(100);
  }
  assert.fail(`the focus is on ${(await dump(page)).focus}, not ${path}`);
}

test('Tab moves the focus over the menu, the live region says each name, and Enter opens the game', async () => {
  const page = await phonePage(browser);
  await openGame(page, server.url);
  const canvas = await page.$eval('#game', (c) => ({role: c.getAttribute('role'), label: c.getAttribute('aria-label'),
    description: document.getElementById(c.getAttribute('aria-describedby'))?.textContent}));
  assert.equal(canvas.role, 'application');
  assert.equal(canvas.label, 'Brain Wheel');
  assert.match(canvas.description, /Tab and the arrow keys move/);

  await waitForEvent(page, menuOpened, 30000);
  await sleep(3000); // the buttons grow in
  await page.focus('#game');
  await page.keyboard.press('Tab');
  await waitForFocus(page, 'WheelStand/Wheel');
  assert.equal(await page.$eval('#announce', (r) => r.textContent), 'Turn the wheel');
  await page.keyboard.press('Tab');
  await waitForFocus(page, 'WheelStand/Wheel/Arm0/2');
  assert.equal(await page.$eval('#announce', (r) => r.textContent), 'Pairs');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'game', 'Tab stays in the game');
  const keys = (await trace(page)).filter((e) => e.type === 'key').map((e) => `${e.key} ${e.down ? 'down' : 'up'}`);
  assert.deepEqual(keys, ['Tab down', 'Tab up', 'Tab down', 'Tab up']);

  await page.keyboard.press('Enter');
  await waitForEvent(page, (e) => e.type === 'scene' && e.name === 'Para', 10000);
  assert.deepEqual(page.faults, []);
  await page.close();
});

test('a game pad moves the focus with its D-pad and presses with A', async () => {
  const page = await phonePage(browser);
  // A pad on the standard mapping whose buttons the test holds down and lets go.
  await page.evaluateOnNewDocument(() => {
    const pad = {index: 0, connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
                 buttons: Array.from({length: 17}, () => ({pressed: false, value: 0}))};
    window.testPad = pad;
    navigator.getGamepads = () => [pad];
  });
  await openGame(page, server.url);
  await waitForEvent(page, menuOpened, 30000);
  await sleep(3000);
  const push = async (button) => {
    await page.evaluate((b) => { window.testPad.buttons[b].pressed = true; }, button);
    await sleep(200);
    await page.evaluate((b) => { window.testPad.buttons[b].pressed = false; }, button);
    await sleep(200);
  };
  await push(13); // D-pad down: the first control
  await waitForFocus(page, 'WheelStand/Wheel');
  await page.evaluate(() => { window.testPad.axes[0] = 0.9; }); // the left stick, to the right
  await sleep(200);
  await page.evaluate(() => { window.testPad.axes[0] = 0; });
  await waitForFocus(page, 'WheelStand/Wheel/Arm0/2');
  await push(0); // A
  await waitForEvent(page, (e) => e.type === 'scene' && e.name === 'Para', 10000);
  const pads = (await trace(page)).filter((e) => e.type === 'pad').map((e) => `${e.button} ${e.down ? 'down' : 'up'}`);
  assert.deepEqual(pads, ['DpadDown down', 'DpadDown up', 'DpadRight down', 'DpadRight up', 'A down', 'A up']);
  assert.deepEqual(page.faults, []);
  await page.close();
});
