#!/usr/bin/env bash
# Builds the web version and runs its tests: the replay scripts under node (the same traces as the
# native build, which this builds first and compares them with) and the browser tests in headless
# Chromium (tests/web, node --test).
set -euo pipefail
cd "$(dirname "$0")/.."
# The browser's traces are compared with the desktop build's: its programs come first.
[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "${BRAINWHEEL_JOBS:-4}" --target brainwheel replay_probe assets
tools/build_web.sh
(cd build-web && ctest --output-on-failure --timeout 300)
cd tests/web
# The tests' node packages, pinned in package-lock.json; the browser is the system's chromium.
if [ ! -d node_modules/puppeteer-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi
node --test
