#!/usr/bin/env bash
# Builds the web site and serves it on this machine (127.0.0.1); the address is printed.
# Usage: tools/serve_web.sh [PORT]   (default 8080; 0 picks a free port)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build_web.sh
exec node tools/serve_web.mjs build-web/site "${1:-8080}"
