#!/usr/bin/env node
// Lighthouse's audit of the web build (its default mobile preset: a mid-range phone, a slow 4G link and
// a 4x slower CPU, all simulated), run against the site served on 127.0.0.1 in the system's headless
// Chromium, so no network is needed. Saves each run's report (HTML and JSON) and prints the scores, the
// figures behind the performance one and the long tasks behind its blocking time; exits 1 when
// performance or accessibility is under 90 in any run.
// Run after tools/build_web.sh and, in this folder, npm ci:
//   node bench/web/lighthouse.mjs [runs] [site folder ...]     (reports in build-web/lighthouse/)
import {mkdirSync, writeFileSync} from 'node:fs';
import {basename, dirname, join, resolve} from 'node:path';
import lighthouse from 'lighthouse';
import {launchBrowser, projectRoot, serveSite, siteFolder} from '../../tests/web/support.mjs';

const runs = Number(process.argv[2] || 3);
const sites = process.argv.length > 3 ? process.argv.slice(3).map((folder) => resolve(folder)) : [siteFolder];
const reports = process.env.BRAINWHEEL_REPORTS || join(projectRoot, 'build-web/lighthouse');
mkdirSync(reports, {recursive: true});
const kMinimum = 90;

let failed = false;
const servers = new Map();
for (const site of sites) servers.set(site, await serveSite(site));
try {
  for (let run = 1; run <= runs; ++run) {
    for (const site of sites) { // in turns: the sites share the machine's moments alike
      const name = basename(dirname(site)) + '-' + basename(site);
      const browser = await launchBrowser(); // a fresh profile: nothing cached, no service worker
      try {
        const port = Number(new URL(browser.wsEndpoint()).port);
        const result = await lighthouse(servers.get(site).url, {port, output: ['html', 'json'], logLevel: 'error',
                                                                onlyCategories: ['performance', 'accessibility', 'best-practices']});
        const [html, json] = result.report;
        writeFileSync(join(reports, `${name}-${run}.report.html`), html);
        writeFileSync(join(reports, `${name}-${run}.report.json`), json);
        const lhr = result.lhr;
        const score = (category) => Math.round(lhr.categories[category].score * 100);
        const ms = (audit) => Math.round(lhr.audits[audit].numericValue);
        const scores = {performance: score('performance'), accessibility: score('accessibility'),
                        bestPractices: score('best-practices')};
        console.log(`${name} run ${run}: performance ${scores.performance}, accessibility ${scores.accessibility}, ` +
                    `best practices ${scores.bestPractices}; first contentful paint ${ms('first-contentful-paint')} ms, ` +
                    `largest ${ms('largest-contentful-paint')} ms, total blocking time ${ms('total-blocking-time')} ms, ` +
                    `speed index ${ms('speed-index')} ms, main thread busy ${ms('mainthread-work-breakdown')} ms`);
        // The long tasks behind the blocking time (their length as the simulated phone would take them).
        const tasks = lhr.audits['long-tasks'].details?.items || [];
        console.log(`  long tasks: ${tasks.map((t) => `${Math.round(t.duration)} ms at ${Math.round(t.startTime)} ` +
                                                      `(${t.url.replace(/^https?:\/\/[^/]+/, '')})`).join(', ') || 'none'}`);
        for (const [category, value] of Object.entries(scores)) {
          if (category === 'bestPractices' || value >= kMinimum) continue;
          failed = true;
          const missed = lhr.categories[category].auditRefs
            .filter((ref) => ref.weight > 0 && lhr.audits[ref.id].score !== null && lhr.audits[ref.id].score < 1)
            .map((ref) => `${ref.id} (${lhr.audits[ref.id].displayValue || lhr.audits[ref.id].score})`);
          console.log(`  ${category} under ${kMinimum}: ${missed.join(', ')}`);
        }
      } finally {
        await browser.close();
      }
    }
  }
} finally {
  for (const server of servers.values()) server.stop();
}
console.log(`reports in ${reports}`);
process.exit(failed ? 1 : 0);
