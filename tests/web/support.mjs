// What the browser tests and benchmarks share: the site served on 127.0.0.1 (a server started and ended
// by its PID), Debian's chromium driven headless through puppeteer-core, a phone emulated, and the
// game's hooks (window.brainwheel) read.
import {spawn, execFileSync} from 'node:child_process';
import {existsSync, mkdtempSync, rmSync} from 'node:fs';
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

/** Serves the site on a free port; resolves to {url, stop}. */
export function serveSite(folder = siteFolder) {
  if (!existsSync(join(folder, 'index.html'))) throw new Error(`no web site in ${folder}: build it with tools/build_web.sh`);
  const server = spawn(process.execPath, [join(projectRoot, 'tools/serve_web.mjs'), folder, '0'],
                       {stdio: ['ignore', 'pipe', 'inherit']});
  return new Promise((resolveServer, reject) => {
    let output = '';
    server.once('exit', (code) => reject(new Error(`the server stopped (${code})`)));
    server.stdout.on('data', (chunk) => {
      output += chunk;
      const found = output.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (found) {
        server.removeAllListeners('exit');
        resolveServer({url: found[0], stop: () => { try { process.kill(server.pid); } catch {} }});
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

/** Headless chromium with a fresh profile; `close()` ends it and removes the profile. */
export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'brainwheel-chromium-'));
  const args = ['--enable-unsafe-swiftshader', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--autoplay-policy=no-user-gesture-required', `--user-data-dir=${profile}`];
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

/** A page emulating the phone, collecting console errors and page faults in `page.faults`. */
export async function phonePage(browser, viewport = phone) {
  const page = await browser.newPage();
  page.faults = [];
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
