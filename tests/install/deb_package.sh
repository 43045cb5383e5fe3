#!/usr/bin/env bash
# The Debian package: tools/make_deb.sh builds it from the build's install tree, lintian finds no error in
# it, apt would install it here (its Depends resolve), and dpkg installs it into a scratch root (dpkg
# --root: a chroot needs a whole system in it), whose game says its version, and removes it to the last
# file. Usage: deb_package.sh BUILD_DIR. Exit 77 (skipped) without dpkg-dev or lintian.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")/../.." && pwd)
for tool in dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || { echo "no $tool here: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

package=$("$here/tools/make_deb.sh" "$build" "$work")
version=$("$build/brainwheel" --version | awk '{print $NF}')
[ "$(basename "$package")" = "brainwheel_${version}_$(dpkg --print-architecture).deb" ] ||
  { echo "the package is named $(basename "$package")"; exit 1; }
depends=$(dpkg-deb -f "$package" Depends)
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 fonts-dejavu-core fonts-wqy-microhei; do
  [[ ", $depends" == *", $needed"* ]] || { echo "Depends lacks $needed: $depends"; exit 1; }
done
if ! lintian --fail-on error "$package" >"$work/lintian" 2>&1 || grep -q '^E:' "$work/lintian"; then
  echo "lintian:"; cat "$work/lintian"; exit 1
fi
if command -v apt-get >/dev/null; then
  apt-get install -s "$package" >"$work/apt" 2>&1 || { echo "apt would not install it:"; cat "$work/apt"; exit 1; }
fi

root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# The scratch root holds no libraries: the host's serve the game, so its Depends are not looked for there.
dpkg --root="$root" --force-depends -i "$package" >"$work/dpkg" 2>&1 || { echo "dpkg -i:"; cat "$work/dpkg"; exit 1; }
[ "$("$root/usr/games/brainwheel" --version)" = "brainwheel $version" ] || { echo "the installed game failed"; exit 1; }
for file in usr/share/applications/game.brainwheel.BrainWheel.desktop usr/share/metainfo/game.brainwheel.BrainWheel.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/game.brainwheel.BrainWheel.svg usr/share/doc/brainwheel/copyright \
            usr/share/brainwheel/assets/settings.json; do
  [ -f "$root/$file" ] || { echo "not installed: $file"; exit 1; }
done
dpkg --root="$root" --purge brainwheel >"$work/dpkg" 2>&1 || { echo "dpkg --purge:"; cat "$work/dpkg"; exit 1; }
left=$(cd "$root" && find . -mindepth 1 -not -path './var*')
[ -z "$left" ] || { echo "left after removal: $left"; exit 1; }
echo "$(basename "$package"): lintian without errors, installed, ran and removed"
