#!/usr/bin/env bash
# Installs what the game needs (Debian packages), builds it and starts it in a window.
# Arguments go to the game (for example: ./run.sh --window 600x960).
# ./run.sh --web [PORT] builds the browser version instead and serves it on 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--web" ]; then
  shift
  exec tools/serve_web.sh "$@"
fi
tools/install_deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target brainwheel
exec ./build/brainwheel "$@"
