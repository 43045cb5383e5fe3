#!/usr/bin/env node
// Serves the web site on this machine only (127.0.0.1), compressed as a web host would, and prints its
// address. Only regular files whose real path lies inside the site folder are served (a symlink out of
// it is not followed), each with the site's own headers from its _headers file (the security policy the
// build wrote) and a validator, so a browser that has a file asks again at the cost of a few bytes.
// Usage: node tools/serve_web.mjs [--log] SITE_FOLDER [PORT]   (PORT 0 picks a free one; the default is 8080)
//   --log   prints a line for each answer: "served GET /game.wasm 200 311657" (the body's bytes as sent)
import {createServer} from 'node:http';
import {createHash} from 'node:crypto';
import {readFileSync, realpathSync} from 'node:fs';
import {readFile, realpath, stat} from 'node:fs/promises';
import {basename, extname, join, resolve, sep} from 'node:path';
import {gzipSync} from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.ttf': 'font/ttf', '.ogg': 'audio/ogg', '.opus': 'audio/ogg'
};
const COMPRESSED = new Set(['.html', '.js', '.wasm', '.data', '.json', '.webmanifest', '.svg', '.ttf']);

function fail(message) {
  console.error(`serve_web: ${message}`);
  process.exit(2);
}

const args = process.argv.slice(2);
const log = args[0] === '--log';
if (log) args.shift();
let root;
try {
  root = realpathSync(resolve(args[0] || 'build-web/site'));
} catch (error) {
  fail(`no site folder: ${error.message} (build it with tools/build_web.sh)`);
}
const port = Number(args[1] ?? 8080);
if (!Number.isInteger(port) || port < 0 || port > 65535) fail(`not a port: ${args[1]}`);

/** The headers of the site's `/*` block in _headers ("Name: value" lines indented under it). */
function siteHeaders(folder) {
  let text;
  try {
    text = readFileSync(join(folder, '_headers'), 'utf8');
  } catch (error) {
    fail(`the site has no _headers file (${error.code}): build it with tools/build_web.sh`);
  }
  const headers = {};
  let inBlock = false;
  for (const line of text.split('\n')) {
    if (!line.trim() || line.trim().startsWith('#')) continue;
    if (!/^\s/.test(line)) {
      inBlock = line.trim() === '/*';
      continue;
    }
    const colon = line.indexOf(':');
    if (inBlock && colon > 0) headers[line.slice(0, colon).trim()] = line.slice(colon + 1).trim();
  }
  if (!headers['Content-Security-Policy']) fail('the site\'s _headers file sets no Content-Security-Policy');
  return headers;
}
const HEADERS = siteHeaders(root);

const inside = (path) => path === root || path.startsWith(root + sep);
const prepared = new Map(); // real path -> {mtime, size, body, gzipped, etag}

/** The file's bytes, gzipped copy and validator, made again when the file changes. */
async function prepare(file, info) {
  let entry = prepared.get(file);
  if (!entry || entry.mtime !== info.mtimeMs || entry.size !== info.size) {
    const body = await readFile(file);
    entry = {mtime: info.mtimeMs, size: info.size, body,
             gzipped: COMPRESSED.has(extname(file)) ? gzipSync(body, {level: 9}) : null,
             etag: '"' + createHash('sha256').update(body).digest('base64url').slice(0, 22) + '"'};
    prepared.set(file, entry);
  }
  return entry;
}

/** The real path of the file a request names, or null when it names nothing the site serves. */
async function siteFile(path) {
  if (path.includes('\0')) return null;
  let file = resolve(join(root, path));
  if (!inside(file)) return null;
  try {
    file = await realpath(file);
    if (!inside(file)) return null; // a symlink out of the site
    let info = await stat(file);
    if (info.isDirectory()) {
      file = await realpath(join(file, 'index.html'));
      if (!inside(file)) return null;
      info = await stat(file);
    }
    // Not the host's own files (_headers) nor hidden ones.
    const name = basename(file);
    if (!info.isFile() || name.startsWith('.') || name.startsWith('_')) return null;
    return {file, info};
  } catch {
    return null;
  }
}

async function answer(request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, {Allow: 'GET, HEAD', ...HEADERS}).end();
    return;
  }
  let path;
  try {
    path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  } catch {
    response.writeHead(400, HEADERS).end();
    return;
  }
  const found = await siteFile(path);
  if (!found) {
    response.writeHead(404, {'Content-Type': 'text/plain; charset=utf-8', ...HEADERS}).end('not found\n');
    return;
  }
  const entry = await prepare(found.file, found.info);
  const headers = {'Content-Type': TYPES[extname(found.file)] || 'application/octet-stream',
                   'Cache-Control': 'no-cache', ETag: entry.etag,
                   'Last-Modified': new Date(found.info.mtimeMs).toUTCString(), ...HEADERS};
  if (entry.gzipped) headers['Vary'] = 'Accept-Encoding';
  const tags = request.headers['if-none-match'];
  if (tags && tags.split(',').some((tag) => tag.trim().replace(/^W\//, '') === entry.etag)) {
    response.writeHead(304, headers).end();
    return;
  }
  let body = entry.body;
  if (entry.gzipped && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
    body = entry.gzipped;
    headers['Content-Encoding'] = 'gzip';
  }
  headers['Content-Length'] = body.length;
  if (request.method === 'GET') response.sentBytes = body.length;
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : body);
}

const server = createServer((request, response) => {
  if (log) {
    response.on('finish', () => console.log(`served ${request.method} ${request.url} ${response.statusCode} ` +
                                            `${response.sentBytes || 0}`));
  }
  answer(request, response).catch(() => response.destroy());
});
server.on('error', (error) => fail(error.message));
server.listen(port, '127.0.0.1', () => {
  console.log(`Brain Wheel is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
});
