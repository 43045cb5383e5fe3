// What the browser tests and benchmarks share: the site served on 127.0.0.1 (a server started and ended
// by its PID), Debian's chromium driven headless through puppeteer-core, a phone emulated, and the
// game's hooks (window.brainwheel) read.
import {spawn, execFileSync} from 'node:child_process';
import {existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
export const projectRoot = resolve(here, '../..');
/** The built site: BRAINWHEEL_SITE, or build-web/site of this checkout. */
export const siteFolder = resolve(process.env.BRAINWHEEL_SITE || join(projectRoot, 'build-web/site'));

/** A phone: 390 x 844 points at three pixels a point, with touch. */
export const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

/** Serves the site on a free port; resolves to {url, stop, served}, where `served` lists each answer the
 * server gave as {method, path, status, bytes} (the bytes of the body as sent, compressed or not). */
export function serveSite(folder = siteFolder) {
  if (!existsSync(join(folder, 'index.html'))) throw new Error(`no web site in ${folder}: build it with tools/build_web.sh`);
  const server = spawn(process.execPath, [join(projectRoot, 'tools/serve_web.mjs'), '--log', folder, '0'],
                       {stdio: ['ignore', 'pipe', 'inherit']});
  const served = [];
  return new Promise((resolveServer, reject) => {
    let output = '';
    let url;
    server.once('exit', (code) => reject(new Error(`the server stopped (${code})`)));
    server.stdout.on('data', (chunk) => {
      output += chunk;
      let end;
      while ((end = output.indexOf('\n')) >= 0) {
        const line = output.slice(0, end);
        output = output.slice(end + 1);
        const answer = line.match(/^served (\S+) (\S+) (\d+) (\d+)$/);
        if (answer) served.push({method: answer[1], path: answer[2], status: Number(answer[3]), bytes: Number(answer[4])});
        const found = !url && line.match(/http:\/\/127\.0\.0\.1:\d+\//);
        if (found) {
          url = found[0];
          server.removeAllListeners('exit');
          resolveServer({url, served, stop: () => { try { process.kill(server.pid); } catch {} }});
        }
      }
    });
  });
}

/** Chromium: BRAINWHEEL_CHROMIUM, or the first chromium on PATH. */
export function chromiumPath() {
  if (process.env.BRAINWHEEL_CHROMIUM) return process.env.BRAINWHEEL_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome', 'google-chrome-stable']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
    } catch {}
  }
  throw new Error('no chromium found: install it (apt-get install chromium) or set BRAINWHEEL_CHROMIUM');
}

/** Headless chromium with a fresh profile; `close()` ends it and removes the profile. Sound starts
 * without a gesture there, as after a tap, unless `soundAfterGesture` asks for a phone's rule: sound
 * only from the player's first gesture on. */
export async function launchBrowser({soundAfterGesture = false} = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'brainwheel-chromium-'));
  const args = ['--enable-unsafe-swiftshader', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                `--autoplay-policy=${soundAfterGesture ? 'document-user-activation-required' : 'no-user-gesture-required'}`,
                `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox'); // chromium refuses root otherwise
  const browser = await puppeteer.launch({executablePath: chromiumPath(), headless: true, args,
                                          userDataDir: profile, protocolTimeout: 120000});
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

/** The site served and a browser launched for a file of tests; `close()` ends both. */
export async function siteAndBrowser() {
  const server = await serveSite();
  const browser = await launchBrowser();
  return {server, browser, close: async () => { await browser.close(); server.stop(); }};
}

/** Saves a screenshot of the page as `name` in the shots folder (BRAINWHEEL_SHOTS, or build-web/shots);
 * returns the PNG. */
export async function shot(page, name) {
  const folder = process.env.BRAINWHEEL_SHOTS || join(siteFolder, '..', 'shots');
  mkdirSync(folder, {recursive: true});
  const png = await page.screenshot({type: 'png'});
  writeFileSync(join(folder, name), png);
  return png;
}

export const isScene = (name) => (event) => event.type === 'scene' && event.name === name;

/** A page emulating the phone, collecting console errors and page faults in `page.faults`. Each page
 * has a browser context of its own: a new player, with nothing stored or cached by the pages before;
 * closing the page ends its context. */
export async function phonePage(browser, viewport = phone) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const close = page.close.bind(page);
  page.close = async () => {
    await close();
    await context.close();
    if (page.cspViolations.length) throw new Error(`the security policy refused: ${page.cspViolations.join('; ')}`);
  };
  page.faults = [];
  // Every page runs under the site's security policy: a violation is a fault of the test that saw it.
  page.cspViolations = [];
  await page.exposeFunction('brainwheelCspViolation', (text) => page.cspViolations.push(text));
  await page.evaluateOnNewDocument(() => document.addEventListener('securitypolicyviolation', (event) =>
    window.brainwheelCspViolation(`${event.violatedDirective} refused ${event.blockedURI || 'inline'} ` +
                                  `(${event.sourceFile}:${event.lineNumber})`)));
  page.on('pageerror', (error) => page.faults.push(String(error)));
  page.on('console', (message) => { if (message.type() === 'error') page.faults.push(message.text()); });
  await page.setViewport(viewport);
  return page;
}

/** Opens the game and waits for its first drawn frame. */
export async function openGame(page, url) {
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForFunction(() => window.brainwheel && window.brainwheel.ready && window.brainwheel.firstFrame !== undefined,
                             {timeout: 60000});
}

/** The trace lines so far, parsed. */
export async function trace(page) {
  return (await page.evaluate(() => window.brainwheel.trace.slice())).map((line) => JSON.parse(line));
}

/** Waits until an event matching `test` is in the trace. */
export async function waitForEvent(page, test, timeout = 30000) {
  const started = Date.now();
  for (;;) {
    const found = (await trace(page)).find(test);
    if (found) return found;
    if (Date.now() - started > timeout) throw new Error(`no such event in the trace within ${timeout} ms`);
    await new Promise((done) => setTimeout(done, 100));
  }
}

export const dump = (page) => page.evaluate(() => window.brainwheel.dump());

/** The page point (CSS pixels) of a named object's position, found in the dump. */
export async function pointOf(page, name) {
  const object = (await dump(page)).objects.find((o) => (o.path === name || o.name === name) && o.active);
  if (!object) throw new Error(`no active object ${name}`);
  return page.evaluate(([x, y]) => window.brainwheel.pagePoint(x, y), object.position);
}

/** A finger's tap at a page point. */
export async function tap(page, point) {
  await page.touchscreen.touchStart(point[0], point[1]);
  await new Promise((done) => setTimeout(done, 60));
  await page.touchscreen.touchEnd();
}

/** A point of the 800 x 1280 design frame's UI canvas (pixels from the top-left) as a page point. */
export function canvasToPage(viewport, [x, y]) {
  const scale = Math.min(viewport.width / 800, viewport.height / 1280);
  return [(viewport.width - 800 * scale) / 2 + x * scale, (viewport.height - 1280 * scale) / 2 + y * scale];
}

/** The page point of a UI control's centre (its rectangle in the dump). */
export async function controlPoint(page, name, viewport = phone) {
  const object = (await dump(page)).objects.find((o) => (o.path === name || o.name === name) && o.active && o.ui);
  if (!object) throw new Error(`no active control ${name}`);
  const [x, y, w, h] = object.ui.rect;
  return canvasToPage(viewport, [x + w / 2, y + h / 2]);
}

/** A world point of the game as a page point. */
export const worldToPage = (page, [x, y]) => page.evaluate(([wx, wy]) => window.brainwheel.pagePoint(wx, wy), [x, y]);

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

/** How many trace events match `test`. */
export async function countEvents(page, test) {
  return (await trace(page)).filter(test).length;
}

/** Figures of a screenshot (a PNG decoded in the page): the mean brightness of the frame's middle and of
 * the bars' bands, how many distinct colours the middle holds, and of the top and bottom 50 CSS pixels'
 * rows the darkest one's mean brightness and how many of their pixels are black. */
export async function screenFigures(page, png, bars) {
  return page.evaluate(async ([base64, sides]) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const mean = (x, y, w, h) => {
      const data = context.getImageData(x, y, w, h).data;
      let sum = 0;
      for (let i = 0; i < data.length; i += 4) sum += data[i] + data[i + 1] + data[i + 2];
      return sum / (data.length / 4) / 3;
    };
    const colours = (x, y, w, h) => {
      const data = context.getImageData(x, y, w, h).data;
      const seen = new Set();
      for (let i = 0; i < data.length; i += 4 * 7) seen.add((data[i] >> 3) << 10 | (data[i + 1] >> 3) << 5 | data[i + 2] >> 3);
      return seen.size;
    };
    const w = image.width, h = image.height, band = Math.max(2, Math.floor((sides ? w : h) * 0.03));
    // The top and bottom 50 CSS pixels' rows: the darkest row's mean, and how many pixels are black.
    const rows = Math.round(50 * w / window.innerWidth);
    let darkestRow = 255, blackPixels = 0;
    for (const top of [0, h - rows]) {
      const data = context.getImageData(0, top, w, rows).data;
      for (let row = 0; row < rows; ++row) {
        let sum = 0;
        for (let i = row * w * 4; i < (row + 1) * w * 4; i += 4) {
          sum += data[i] + data[i + 1] + data[i + 2];
          if (data[i] + data[i + 1] + data[i + 2] < 24) ++blackPixels;
        }
        darkestRow = Math.min(darkestRow, sum / w / 3);
      }
    }
    return {
      darkestRow, blackPixels,
      middle: mean(w * 0.25, h * 0.3, w * 0.5, h * 0.4),
      colours: colours(w * 0.25, h * 0.3, w * 0.5, h * 0.4),
      barA: sides ? mean(0, 0, band, h) : mean(0, 0, w, band),
      barB: sides ? mean(w - band, 0, band, h) : mean(0, h - band, w, band)
    };
  }, [png.toString('base64'), bars === 'sides']);
}
