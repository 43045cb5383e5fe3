#!/usr/bin/env node
// Serves the web site on this machine only (127.0.0.1), compressed as a web host would, and prints its
// address. Only files inside the site folder are served.
// Usage: node tools/serve_web.mjs SITE_FOLDER [PORT]   (PORT 0 picks a free one; the default is 8080)
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, resolve, sep} from 'node:path';
import {gzipSync} from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.ttf': 'font/ttf', '.wav': 'audio/wav'
};
const COMPRESSED = new Set(['.html', '.js', '.wasm', '.data', '.json', '.webmanifest', '.svg', '.ttf']);

const root = resolve(process.argv[2] || 'build-web/site');
const port = Number(process.argv[3] ?? 8080);
const gzipped = new Map(); // path -> {mtime, body}

async function answer(request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, {Allow: 'GET, HEAD'}).end();
    return;
  }
  let path;
  try {
    path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  } catch {
    response.writeHead(400).end();
    return;
  }
  let file = resolve(join(root, path));
  if (file !== root && !file.startsWith(root + sep)) {
    response.writeHead(403).end();
    return;
  }
  try {
    if ((await stat(file)).isDirectory()) file = join(file, 'index.html');
    const info = await stat(file);
    let body = await readFile(file);
    const type = TYPES[extname(file)] || 'application/octet-stream';
    const headers = {'Content-Type': type, 'Cache-Control': 'no-cache', 'X-Content-Type-Options': 'nosniff'};
    if (COMPRESSED.has(extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      let cached = gzipped.get(file);
      if (!cached || cached.mtime !== info.mtimeMs) gzipped.set(file, cached = {mtime: info.mtimeMs, body: gzipSync(body, {level: 9})});
      body = cached.body;
      headers['Content-Encoding'] = 'gzip';
      headers['Vary'] = 'Accept-Encoding';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  } catch {
    response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
  }
}

const server = createServer((request, response) => {
  answer(request, response).catch(() => response.destroy());
});
server.listen(port, '127.0.0.1', () => {
  console.log(`Brain Wheel is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
});
