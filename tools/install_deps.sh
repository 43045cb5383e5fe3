#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running the game need, when any is missing.
# Usage: tools/install_deps.sh [--web] [extra packages...]
#   --web   also what the browser build and its tests need: emscripten, chromium, fontTools, and
#           node and npm where they are missing (a node from elsewhere is kept)
set -euo pipefail

web=()
if [ "${1:-}" = "--web" ]; then
  shift
  web=(emscripten chromium python3-fonttools)
  command -v node >/dev/null || web+=(nodejs)
  command -v npm >/dev/null || web+=(npm)
fi

packages=(build-essential cmake ninja-build pkg-config python3
          libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
          # the rasterised art kept between starts is compressed with zstd
          libzstd-dev
          libglm-dev nlohmann-json3-dev googletest libgtest-dev
          fonts-dejavu-core fonts-wqy-microhei
          # the message catalogues: xgettext, msgmerge and msgfmt
          gettext
          # tests: a plain X server, with the session-bus launcher that the game must not leave running;
          # clang with its sanitizer and fuzzer runtimes for the sanitizer and fuzz builds; the checkers of
          # the installed desktop entry and AppStream metadata
          xvfb dbus-x11 clang-14 libclang-rt-14-dev desktop-file-utils appstream
          # the Debian package: its tools and its checker
          dpkg-dev lintian "${web[@]}" "$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "These packages are missing and I am not root: apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq "${missing[@]}"
