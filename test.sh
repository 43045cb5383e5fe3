#!/usr/bin/env bash
# Installs what the game needs (Debian packages), builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/install_deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build
cd build
ctest --output-on-failure --timeout 600 -j "$(nproc)"
# The browser version: its build, its replays under node and its tests in headless Chromium.
cd ..
tools/test_web.sh
