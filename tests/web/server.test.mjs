// The site's server (tools/serve_web.mjs) on a small site of its own: it serves only regular files whose
// real path lies inside the site, with the site's headers on every answer, and answers a browser that
// already has a file with 304.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync} from 'node:fs';
import {request} from 'node:http';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {serveSite} from './support.mjs';

const place = mkdtempSync(join(tmpdir(), 'brainwheel-serve-'));
const site = join(place, 'site');
let server;

before(async () => {
  mkdirSync(join(site, 'fonts'), {recursive: true});
  writeFileSync(join(site, 'index.html'), '<!doctype html><title>t</title>');
  writeFileSync(join(site, 'fonts', 'a.ttf'), 'font');
  writeFileSync(join(site, '_headers'), "/*\n  Content-Security-Policy: default-src 'self'; frame-ancestors 'none'\n" +
                                        '  Referrer-Policy: no-referrer\n');
  writeFileSync(join(site, '.hidden'), 'hidden');
  writeFileSync(join(place, 'secret.txt'), 'outside the site');
  symlinkSync(join(place, 'secret.txt'), join(site, 'out.txt'));         // a link out of the site
  symlinkSync(place, join(site, 'up'));                                   // a folder link out of it
  symlinkSync(join(site, 'fonts', 'a.ttf'), join(site, 'inside.ttf'));   // a link within it is fine
  server = await serveSite(site);
});
after(() => {
  server?.stop();
  rmSync(place, {recursive: true, force: true});
});

/** A raw request (the path as written, not normalised by a URL parser). */
function get(path, headers = {}) {
  const {port} = new URL(server.url);
  return new Promise((done, fail) => {
    const asked = request({host: '127.0.0.1', port, path, headers}, (response) => {
      let body = '';
      response.on('data', (chunk) => { body += chunk; });
      response.on('end', () => done({status: response.statusCode, headers: response.headers, body}));
    });
    asked.on('error', fail);
    asked.end();
  });
}

test('only regular files inside the site are served, each with the site\'s headers', async () => {
  const cases = [
    ['/', 200, '<!doctype html><title>t</title>'],
    ['/fonts/a.ttf', 200, 'font'],
    ['/inside.ttf', 200, 'font'],
    ['/out.txt', 404],
    ['/up/secret.txt', 404],
    ['/../secret.txt', 404],
    ['/%2e%2e/secret.txt', 404],
    ['/fonts/..%2f..%2fsecret.txt', 404],
    ['/_headers', 404],
    ['/.hidden', 404],
    ['/index.html%00.png', 404],
    ['/%E0%A4%A', 400],
    ['/missing.js', 404],
  ];
  for (const [path, status, body] of cases) {
    const answer = await get(path);
    assert.equal(answer.status, status, path);
    if (body !== undefined) assert.equal(answer.body, body, path);
    assert.match(answer.headers['content-security-policy'] || '', /frame-ancestors 'none'/, `${path}: the policy`);
    assert.equal(answer.headers['referrer-policy'], 'no-referrer', path);
    assert.doesNotMatch(answer.body, /outside the site/, path);
  }
});

test('a file the browser has is answered with 304 and no body', async () => {
  const first = await get('/fonts/a.ttf');
  assert.ok(first.headers.etag, 'a validator');
  assert.equal(first.headers['cache-control'], 'no-cache');
  const again = await get('/fonts/a.ttf', {'If-None-Match': first.headers.etag});
  assert.equal(again.status, 304);
  assert.equal(again.body, '');
  const other = await get('/fonts/a.ttf', {'If-None-Match': '"another"'});
  assert.equal(other.status, 200);
});
