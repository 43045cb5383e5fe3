#!/usr/bin/env bash
# A contact sheet of every scene in the game's scene list, to check at a glance that all screens share
# one look (assets/README.md). Each scene is started in a real window under a virtual X server with
# `--scene INDEX` and photographed through the script command `shot`; the pictures are montaged with
# ImageMagick into shots/contact_sheet.png, each labelled with its scene's index, name and moment.
#
# The scenes come from src/game/scenes/SceneTable.cpp, so scenes added there appear on their own. By
# default a scene is shot 1.5 s and 5.5 s after it loads; tools/contact_sheet/NAME.script (NAME the
# scene's first name) replaces that with its own steps, for scenes whose look needs a touch or two;
# NAME.prefs.json and NAME.history.json are put beside the run's preference file, NAME.date sets its day.
#
# With --lang CODE the screens speak that language (--lang ru); --lang all makes one sheet a language,
# shots/contact_sheet_CODE.png, for the twelve the game speaks.
#
# Needs: a built game (build/brainwheel), xvfb-run, ImageMagick.
# Usage: tools/contact_sheet.sh [--window WxH] [--lang CODE|all] [output.png]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
WINDOW=450x720
LANGUAGE=
while [[ ${1:-} == --* ]]; do
  case $1 in
    --window) WINDOW=$2; shift 2 ;;
    --lang) LANGUAGE=$2; shift 2 ;;
    *) echo "contact_sheet: unknown option $1" >&2; exit 2 ;;
  esac
done
if [[ $LANGUAGE == all ]]; then
  for code in $(ls "$ROOT"/po/*.po | xargs -n1 basename | sed 's/\.po$//'); do
    "$0" --window "$WINDOW" --lang "$code" "$ROOT/shots/contact_sheet_$code.png"
  done
  exit 0
fi
if [[ -n $LANGUAGE && ! $LANGUAGE =~ ^[a-z]{2,3}([-_][A-Za-z0-9]+)*$ ]]; then
  echo "contact_sheet: --lang takes a language code such as ru or pt-BR, not '$LANGUAGE'" >&2
  exit 2
fi
LANG_ARGS=()
[[ -n $LANGUAGE ]] && LANG_ARGS=(--lang "$LANGUAGE")
OUT=${1:-$ROOT/shots/contact_sheet${LANGUAGE:+_$LANGUAGE}.png}
GAME=$ROOT/build/brainwheel
for tool in xvfb-run montage; do
  command -v "$tool" >/dev/null || { echo "contact_sheet: $tool is not installed" >&2; exit 1; }
done
[[ -x $GAME ]] || { echo "contact_sheet: build the game first ($GAME is missing)" >&2; exit 1; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# scenes.add({scene::KEY, {"NAME", ...}, ...}): the key's index (game/common/SceneIndex.h) and the first
# name, in the list's order
mapfile -t SCENES < <(tr '\n' ' ' <"$ROOT/src/game/scenes/SceneTable.cpp" |
  grep -oE 'scenes\.add\( *\{ *scene::[A-Za-z]+ *, *\{ *"[^"]+"' |
  sed -E 's/.*scene::([A-Za-z]+) *, *\{ *"([^"]+)"/\1 \2/' |
  while read -r key name; do
    index=$(grep -oE "\b$key = [0-9]+" "$ROOT/src/game/common/SceneIndex.h" | grep -oE '[0-9]+$')
    echo "$index $name"
  done)
[[ ${#SCENES[@]} -gt 0 ]] || { echo "contact_sheet: no scenes found in SceneTable.cpp" >&2; exit 1; }

shots=()
for entry in "${SCENES[@]}"; do
  read -r index name <<<"$entry"
  script=$WORK/$index.script
  custom=$ROOT/tools/contact_sheet/$name.script
  if [[ -f $custom ]]; then
    cp "$custom" "$script"
  else
    printf 'wait 1.5\nshot +1.5s\nwait 4\nshot +5.5s\n' >"$script"
  fi
  # each `shot LABEL` becomes a file of this scene; the label goes under the picture
  n=0
  while read -r line; do
    if [[ $line =~ ^shot[[:space:]]+(.+)$ ]]; then
      label=${BASH_REMATCH[1]}
      file=$WORK/$(printf '%02d_%02d' "$index" "$n").png
      echo "shot $file"
      printf '%s\n' "$index $name, $label" >"$file.label"
      shots+=("$file")
      n=$((n + 1))
    else
      echo "$line"
    fi
  done <"$script" >"$script.run"
  for kept in prefs history; do
    [[ -f $ROOT/tools/contact_sheet/$name.$kept.json ]] || continue
    target=$WORK/prefs.json
    [[ $kept == history ]] && target=$WORK/prefs.history.json
    cp "$ROOT/tools/contact_sheet/$name.$kept.json" "$target"
  done
  # NAME.date: the local date the scene's run plays on (its history's days and today's set read it)
  dated=()
  [[ -f $ROOT/tools/contact_sheet/$name.date ]] && dated=(--date "$(cat "$ROOT/tools/contact_sheet/$name.date")")
  echo "contact_sheet: scene $index ($name)"
  # a machine without a sound device warns about it on every run: keep that out of the way unless it fails
  xvfb-run -a -s "-screen 0 1280x1400x24" "$GAME" --window "$WINDOW" --art-cache "$WORK/art" --scene "$index" --script "$script.run" \
    "${LANG_ARGS[@]}" --prefs "$WORK/prefs.json" "${dated[@]}" >/dev/null 2>"$WORK/stderr" || { cat "$WORK/stderr" >&2; exit 1; }
done

args=()
for file in "${shots[@]}"; do
  [[ -f $file ]] && args+=(-label "$(cat "$file.label")" "$file")
done
mkdir -p "$(dirname "$OUT")"
montage -background '#2B2D42' -fill white -font DejaVu-Sans-Bold -pointsize 14 "${args[@]}" \
  -tile 6x -geometry 225x360+8+8 "$OUT"
echo "contact_sheet: $((${#args[@]} / 3)) pictures of ${#SCENES[@]} scenes in $OUT"
