#!/usr/bin/env bash
# Writes po/brainwheel.pot, the template of every text a player reads, from the source (the texts the
# code marks with tr, trn and translatable), the web page's own texts (pageText in page.js), the words
# of the voice clips (their CAPTION= header, which screen readers are told) and the words drawn in the
# art (tools/word_art.py's list, which the art's generators draw from), then brings each
# po/LANG.po up to date with it (msgmerge). Run it after changing a text; translators then fill in what
# `msgfmt --statistics` reports as untranslated or fuzzy.
# Needs: gettext (xgettext, msgmerge, msgcat), python3.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

find src/game src/engine -name '*.cpp' | LC_ALL=C sort >"$WORK/sources"
xgettext --from-code=UTF-8 --language=C++ -k -ktr -ktrn:1,2 -ktranslatable -ktranslate:1,2 \
  --add-comments=TRANSLATORS: --package-name="Brain Wheel" --files-from="$WORK/sources" -o "$WORK/code.pot"
xgettext --from-code=UTF-8 --language=JavaScript -k -kpageText --add-comments=TRANSLATORS: \
  src/platform/web/site/page.js -o "$WORK/page.pot"
python3 tools/voice_captions.py assets/sounds "$WORK/voices.pot"
python3 tools/word_art.py --pot "$WORK/art.pot"

inputs=("$WORK/code.pot")
[[ -s $WORK/page.pot ]] && inputs+=("$WORK/page.pot") # xgettext writes nothing when the page has no text
inputs+=("$WORK/voices.pot" "$WORK/art.pot")
msgcat --use-first "${inputs[@]}" -o "$WORK/all.pot"
# No creation date: the template changes only when a text does.
grep -v '^"POT-Creation-Date:' "$WORK/all.pot" >po/brainwheel.pot
for po in po/*.po; do
  [[ -f $po ]] || continue
  msgmerge --quiet --update --backup=none --no-fuzzy-matching "$po" po/brainwheel.pot
  msgattrib --no-obsolete -o "$po" "$po" # a text gone from the game leaves its catalogues too
done
echo "update_pot: po/brainwheel.pot has $(($(grep -c '^msgid ' po/brainwheel.pot) - 1)) texts"
