#!/usr/bin/env bash
# Builds the Debian package of the desktop game from the install tree of a built game:
# brainwheel_<version>_<arch>.deb, with the binary (in /usr/games), a manual page, its assets (the fonts as links to the system's), the
# desktop entry, icon and AppStream metadata, a copyright file and a changelog. Its Depends are what
# dpkg-shlibdeps finds the binary linked to, the libraries the game opens itself (SDL_ttf, SDL_mixer,
# SDL_image) and the font packages its assets link to.
# Usage: tools/make_deb.sh [BUILD_DIR [OUT_DIR]]   (defaults: build, the current folder)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
out=$(mkdir -p "${2:-.}" && cd "${2:-.}" && pwd)
for tool in dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "make_deb: $tool is missing (apt-get install dpkg-dev)" >&2; exit 1; }
done
[ -x "$build/brainwheel" ] || { echo "make_deb: no built game in $build (build it first)" >&2; exit 1; }

version=$("$build/brainwheel" --version | awk '{print $NF}')
[[ "$version" =~ ^[0-9][0-9A-Za-z.+~]*$ ]] || { echo "make_deb: odd version \"$version\"" >&2; exit 1; }
arch=$(dpkg --print-architecture)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
# A game's binary lives in /usr/games; its assets, found relative to it, stay in /usr/share/brainwheel.
mkdir -p "$root/usr/games"
mv "$root/usr/bin/brainwheel" "$root/usr/games/brainwheel"
rmdir "$root/usr/bin"
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$root/usr/games/brainwheel"
for font in "$root"/usr/share/brainwheel/assets/fonts/*; do
  [ -L "$font" ] && ln -sfr "$root$(readlink "$font")" "$font" # the system's font, by a relative link
done

# The manual page, from the game's own help.
mkdir -p "$root/usr/share/man/man6"
{
  echo '.TH BRAINWHEEL 6 "" "Brain Wheel '"$version"'" "Games"'
  echo '.SH NAME'
  echo 'brainwheel \- six brain-training games behind an animated game wheel'
  echo '.SH SYNOPSIS'
  echo '.nf'
  "$build/brainwheel" --help | tail -n +3 | sed 's/^ *//; s/\\/\\\\/g; s/^-/\\-/; s/ -/ \\-/g'
  echo '.fi'
  echo '.SH DESCRIPTION'
  echo 'Without arguments the game opens in a window. Play with the mouse or a touch screen, the keyboard'
  echo '(Tab and the arrows move, Enter or Space presses, Escape or Backspace goes back) or a game pad'
  echo '(the D-pad or left stick moves, A presses, B goes back). \-\-help lists the options.'
} | gzip -9n >"$root/usr/share/man/man6/brainwheel.6.gz"

doc=$root/usr/share/doc/brainwheel
mkdir -p "$doc"
cat >"$doc/copyright" <<COPYRIGHT
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Brain Wheel

Files: *
Copyright: $(date -u +%Y -d @"${SOURCE_DATE_EPOCH:-$(date +%s)}") the Brain Wheel developers
License: proprietary
 All rights reserved. The game, its art and its sounds may be played and passed on
 unchanged as this package; no other use is granted.
COPYRIGHT
{
  echo "brainwheel ($version) unstable; urgency=medium"
  echo
  echo "  * This version of the game, packaged from its install tree."
  echo
  echo " -- Brain Wheel developers <${BRAINWHEEL_MAINTAINER_EMAIL:-developers@brainwheel.game}>  $(date -R -d @"${SOURCE_DATE_EPOCH:-$(date +%s)}")"
} | gzip -9n >"$doc/changelog.gz"

# Depends: what the binary links (dpkg-shlibdeps reads a control file of the package it is for).
mkdir -p "$work/debian"
printf 'Source: brainwheel\n\nPackage: brainwheel\nArchitecture: any\n' >"$work/debian/control"
linked=$(cd "$work" && dpkg-shlibdeps -O -e"$root/usr/games/brainwheel" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
[ -n "$linked" ] || { echo "make_deb: dpkg-shlibdeps found no libraries" >&2; exit 1; }
opened="libsdl2-ttf-2.0-0, libsdl2-mixer-2.0-0, libsdl2-image-2.0-0"
fonts=""
for font in $(find "$root/usr/share/brainwheel/assets/fonts" -type l); do
  owner=$(dpkg-query -S "$(realpath -m "$(dirname "$font")/$(readlink "$font")" | sed "s|^$root||")" 2>/dev/null | cut -d: -f1 | head -n1)
  [ -n "$owner" ] || { echo "make_deb: no package owns the font $font links to" >&2; exit 1; }
  case ", $fonts, " in *", $owner, "*) ;; *) fonts="${fonts:+$fonts, }$owner" ;; esac
done

mkdir -p "$root/DEBIAN"
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
cat >"$root/DEBIAN/control" <<CONTROL
Package: brainwheel
Version: $version
Architecture: $arch
Maintainer: Brain Wheel developers <${BRAINWHEEL_MAINTAINER_EMAIL:-developers@brainwheel.game}>
Installed-Size: $(du -sk --exclude=DEBIAN "$root" | cut -f1)
Depends: $linked, $opened${fonts:+, $fonts}
Section: games
Priority: optional
Description: six brain-training games behind an animated game wheel
 Brain Wheel is a set of six short brain-training games: pairs of cards,
 memories of pictures, circles, numbers, and the number and picture fifteen
 puzzles. A wheel turns to choose the game; records, a history and charts
 show how the player gets on. It plays with a mouse or touch screen, with
 the keyboard and with a game pad.
CONTROL
find "$root" -type d -exec chmod 0755 {} +
find "$root" -type f -exec chmod 0644 {} +
chmod 0755 "$root/usr/games/brainwheel"
package=$out/brainwheel_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$root" "$package" >/dev/null
echo "$package"
