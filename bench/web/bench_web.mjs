#!/usr/bin/env node
// Figures of the web build in headless Chromium on an emulated phone (390 x 844, pixel ratio 3):
//   first frame   ms from navigation to the first drawn frame (fresh profile, nothing cached)
//   site size     bytes transferred for the first visit, compressed as the server sends them
//   frame costs   ms of script (engine and drawing) per animation frame in the menu at rest and
//                 during a wheel turn, and how many of those frames drew anything
// Run after tools/build_web.sh and the tests' npm ci:  node bench/web/bench_web.mjs [runs]
import {dump, launchBrowser, openGame, phone, serveSite, sleep, tap, trace, worldToPage} from '../../tests/web/support.mjs';

const runs = Number(process.argv[2] || 5);
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const server = await serveSite();
const browser = await launchBrowser();
try {
  const firstFrames = [];
  let transferred = 0;
  for (let run = 0; run < runs; ++run) {
    const context = await browser.createBrowserContext(); // nothing cached from the run before
    const page = await context.newPage();
    await page.setViewport(phone);
    const client = await page.createCDPSession();
    await client.send('Network.enable');
    let bytes = 0;
    client.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
    await openGame(page, server.url);
    firstFrames.push(await page.evaluate(() => window.brainwheel.firstFrame));
    await sleep(500);
    transferred = bytes;
    await context.close();
  }

  const page = await browser.newPage();
  await page.setViewport(phone);
  await openGame(page, server.url);
  for (let waited = 0; waited < 20000; waited += 200) {
    if ((await trace(page)).some((e) => e.type === 'sound' && e.clip === 'clip/Name')) break;
    await sleep(200);
  }
  await sleep(3000); // the menu's opening has played out
  const measure = async (ms) => {
    await page.evaluate(() => window.brainwheel.stats(true));
    // The page's own animation frames, to see that none is long (the GPU's work included).
    const intervals = page.evaluate((span) => new Promise((done) => {
      const times = [];
      const tick = (now) => {
        times.push(now);
        if (now - times[0] < span) requestAnimationFrame(tick);
        else done(times.slice(1).map((t, i) => t - times[i]));
      };
      requestAnimationFrame(tick);
    }), ms);
    const gaps = (await intervals).sort((a, b) => a - b);
    const s = await page.evaluate(() => window.brainwheel.stats(true));
    return {perFrameMs: s.busyMs / s.animationFrames, drawnShare: s.framesDrawn / s.animationFrames,
            drawMs: s.framesDrawn ? s.drawMs / s.framesDrawn : 0, animationFrames: s.animationFrames,
            gapMedian: gaps[Math.floor(gaps.length / 2)], gapWorst: gaps[Math.floor(gaps.length * 0.95)]};
  };
  const rest = await measure(3000);
  const wheel = (await dump(page)).objects.find((o) => o.name === 'Wheel' && o.active);
  await tap(page, await worldToPage(page, [wheel.position[0] + 1.5, wheel.position[1]]));
  await sleep(700); // the turn begins after the press bounce
  const turning = await measure(800);

  const f = (v) => v.toFixed(2);
  console.log(`first frame after navigation: median ${Math.round(median(firstFrames))} ms over ${runs} runs ` +
              `(${firstFrames.map(Math.round).join(', ')})`);
  console.log(`site transferred on the first visit: ${(transferred / 1024).toFixed(0)} KiB`);
  for (const [name, m] of [['menu at rest', rest], ['wheel turning', turning]])
    console.log(`${name}: ${f(m.perFrameMs)} ms of script per animation frame, ${f(m.drawnShare * 100)} % of them ` +
                `drawn (${f(m.drawMs)} ms to make and submit one); animation frames ${f(m.gapMedian)} ms apart ` +
                `(95 % within ${f(m.gapWorst)} ms)`);
} finally {
  await browser.close();
  server.stop();
}
