#!/usr/bin/env bash
# Builds the browser version of the game with emscripten into build-web/: the web site in
# build-web/site (copy that folder to any web host) and the headless command line under node.
# Installs what the web build needs first. Usage: tools/build_web.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh --web
build=${1:-build-web}
jobs=${BRAINWHEEL_JOBS:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRAINWHEEL_WERROR="${BRAINWHEEL_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j "$jobs"
