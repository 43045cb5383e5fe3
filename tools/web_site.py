#!/usr/bin/env python3
"""Finishes the web site in SITE from the page's files in PAGE, after the game is linked:

- page.js with the page's own texts in every language of po/ (the entries of po/LANG.po whose
  references name page.js), for the loading screen and the upright hint, and the byte counts of the
  languages' own packs (lang/CODE.data, tools/web_lang_packs.py), fetched only for the language in use;
- index.html with its Content-Security-Policy (a hash for each inline style, no inline script) and the
  byte counts the loading screen's progress bar counts against;
- sw.js, the service worker, with the build's own list of files and the SHA-256 of each (so it keeps
  exactly this build, and takes what the browser already fetched only when it is that file), those
  only some players need (a language's pack, the Chinese font) likewise, and a version made from them
  all, so a new build replaces the old one in players' browsers;
- _headers, the headers a host sends with every file: the same policy plus what only a header can
  carry (frame-ancestors), the referrer policy and the like (tools/serve_web.mjs reads it).

Usage: web_site.py PAGE SITE
"""
import base64
import hashlib
import json
import re
import shutil
import sys
from pathlib import Path

# Fetched by the page on a first visit and kept by the service worker at once.
KEPT = ['index.html', 'page.js', 'game.js', 'game.wasm', 'game.data', 'manifest.webmanifest', 'icon.svg',
        'icon-192.png', 'icon-512.png', 'icon-maskable-512.png', 'apple-touch-icon.png',
        'fonts/DejaVuSans.ttf', 'fonts/DejaVuSans-Bold.ttf']
# The build's files that only some players need (Chinese texts; each language's own art and voices,
# lang/CODE.data, found in the site): kept once the page has fetched them.
LATER = ['fonts/wqy-microhei.ttf']
# What the loading screen's progress bar counts: the program and its assets.
LOADED = ['game.wasm', 'game.data']


def po_entries(path):
    """The translated entries of a PO file that come from page.js: {msgid: msgstr}."""
    entries, block = {}, []
    for line in path.read_text(encoding='utf-8').split('\n') + ['']:
        if line.strip():
            block.append(line)
            continue
        refs = ' '.join(l for l in block if l.startswith('#:'))
        if 'page.js' in refs and not any(l.startswith('#, fuzzy') for l in block):
            fields, current = {}, None
            for l in block:
                m = re.match(r'(msgid|msgstr) (".*")$', l)
                if m:
                    current = m.group(1)
                    fields[current] = json.loads(m.group(2))
                elif l.startswith('"') and current:
                    fields[current] += json.loads(l)
            if fields.get('msgid') and fields.get('msgstr'):
                entries[fields['msgid']] = fields['msgstr']
        block = []
    return entries


def page_texts(po_folder):
    return {po.stem: po_entries(po) for po in sorted(po_folder.glob('*.po')) if po.stem != 'en'}


def policy(styles):
    """The page's Content-Security-Policy: its own files, the program compiled from its own wasm, art
    made in the page (blob: and data: images), its own fonts, and nothing else."""
    hashes = ' '.join("'sha256-%s'" % base64.b64encode(hashlib.sha256(s.encode()).digest()).decode()
                      for s in styles)
    return '; '.join([
        "default-src 'none'",
        "script-src 'self' 'wasm-unsafe-eval'",
        "style-src 'self' " + hashes,
        "img-src 'self' blob: data:",
        "font-src 'self'",
        "connect-src 'self'",
        "worker-src 'self'",
        "manifest-src 'self'",
        "base-uri 'none'",
        "form-action 'none'",
        "object-src 'none'",
    ])


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    page, site = Path(sys.argv[1]), Path(sys.argv[2])
    for source in page.iterdir():
        if source.is_file() and source.name not in ('index.html', 'sw.js.in', 'page.js'):
            shutil.copyfile(source, site / source.name)
    script = (page / 'page.js').read_text(encoding='utf-8')
    texts = json.dumps(page_texts(page.parents[3] / 'po'), ensure_ascii=False, sort_keys=True)
    packs = {pack.stem: pack.stat().st_size for pack in sorted((site / 'lang').glob('*.data'))}
    for place in ('/*@PAGE_TEXTS@*/{}', '/*@LANGUAGE_PACKS@*/{}'):
        if place not in script:
            sys.exit('web_site: page.js lacks the place ' + place)
    script = script.replace('/*@PAGE_TEXTS@*/{}', texts).replace('/*@LANGUAGE_PACKS@*/{}', json.dumps(packs))
    (site / 'page.js').write_text(script, encoding='utf-8')
    later = LATER + ['lang/%s.data' % code for code in packs]
    for name in KEPT + later:
        if name != 'index.html' and not (site / name).is_file():
            sys.exit('web_site: the web site lacks ' + name)

    html = (page / 'index.html').read_text(encoding='utf-8')
    if re.search(r'<script(?![^>]*\bsrc=)', html) or re.search(r'\sstyle="', html) or re.search(r'\son[a-z]+=', html):
        sys.exit('web_site: index.html holds an inline script, style attribute or event handler, '
                 'which its security policy refuses')
    csp = policy(re.findall(r'<style>(.*?)</style>', html, re.S))
    sizes = {name: (site / name).stat().st_size for name in LOADED}
    html = html.replace('@CSP@', csp).replace('@LOAD_BYTES@', json.dumps(sizes).replace('"', '&quot;'))
    if '@' in re.sub(r'@font-face|@media|@keyframes|@supports', '', html):
        sys.exit('web_site: index.html keeps a placeholder')
    # Without script the page cannot know the player's language: its <noscript> says it in each one.
    noscript = ''.join(re.findall(r'<noscript>(.*?)</noscript>', html, re.S))
    missing = [code for code in ['en'] + sorted(page_texts(page.parents[3] / 'po'))
               if '<p lang="%s">' % code not in noscript]
    if missing:
        sys.exit('web_site: index.html\'s <noscript> lacks a line in ' + ', '.join(missing))
    (site / 'index.html').write_text(html, encoding='utf-8')

    digest = lambda names: {name: hashlib.sha256((site / name).read_bytes()).hexdigest() for name in names}
    files, later_files = digest(KEPT), digest(later)
    version = hashlib.sha256(''.join(list(files.values()) + list(later_files.values())).encode()).hexdigest()[:16]
    worker = (page / 'sw.js.in').read_text(encoding='utf-8')
    worker = (worker.replace('@VERSION@', version).replace('@FILES@', json.dumps(files, indent=2))
              .replace('@LATER@', json.dumps(later_files, indent=2)))
    (site / 'sw.js').write_text(worker, encoding='utf-8')

    (site / '_headers').write_text(
        '# Headers for every file of the site (the format several static hosts read; tools/serve_web.mjs does).\n'
        '/*\n'
        f"  Content-Security-Policy: {csp}; frame-ancestors 'none'\n"
        '  Referrer-Policy: no-referrer\n'
        '  X-Content-Type-Options: nosniff\n'
        '  X-Frame-Options: DENY\n'
        '  Permissions-Policy: camera=(), microphone=(), geolocation=(), payment=(), usb=()\n',
        encoding='utf-8')


if __name__ == '__main__':
    main()
