#!/usr/bin/env bash
# Makes every committed sound clip of Brain Wheel under assets/sounds/:
#   effect/0..12.opus   short effects, synthesised with sox
#   phrase/0..7.opus    voice phrases, spoken by festival and polished with sox
#   name/0..5.opus      the spoken game names, by wheel position
#   menu_name.opus      the menu's own name clip
# and, with --lang, a language's own phrase/ and name/ clips under assets/lang/<code>/sounds/, which the
# game plays in that language instead of the English ones (the menu's name is the game's own, in English).
# Each clip is first made as plain PCM (16-bit signed, mono, 22050 Hz), then encoded as Ogg Opus at
# 32 kbit/s, a tenth of the size, which both the desktop (SDL_mixer) and the browser (WebAudio) decode.
# The game waits on each clip's length, so the length in samples of the PCM clip goes into the Opus
# file's comment header as LENGTH=<samples>/<rate> (an encoded stream's own end is rounded to its 48 kHz
# frames), and a voice clip carries its words as CAPTION=..., which the browser's page announces to
# screen readers when it plays. A language's clip keeps the English clip's length to the sample, and its
# words are the catalogue's (po/<code>.po) translation of the English words.
# Needs: opusenc (opus-tools) and python3; to synthesise, also festival, festvox-us-slt-hts and sox; for
# --lang, also msgfmt (gettext), iconv and the language's voice: festvox-ru (ru), festvox-italp16k (it),
# festvox-czech-dita (cs).
# Usage: tools/make_sounds.sh [--lang CODE] [--from-wav DIR] [output-dir]
#   --lang CODE      the voice lines in that language, into assets/lang/CODE/sounds (no effects)
#   --from-wav DIR   encode the PCM clips already made under DIR (same names, .wav) instead of
#                    synthesising them again (no festival or sox needed); their lengths are checked
set -euo pipefail

FROM=
CODE=
while [[ $# -gt 0 ]]; do
  case $1 in
    --from-wav) FROM=$(cd "${2:?--from-wav needs a folder}" && pwd); shift 2 ;;
    --lang) CODE=${2:?--lang needs a language code}; shift 2 ;;
    -*) echo "make_sounds: unknown option $1" >&2; exit 1 ;;
    *) break ;;
  esac
done
ROOT=$(cd "$(dirname "$0")/.." && pwd)
RATE=22050

# The game's voice: festival with the HTS voice of a young American woman
# (festvox-us-slt-hts), far more natural than a formant voice; same text, same bytes.
FESTIVAL_VOICE=voice_cmu_us_slt_arctic_hts
VOICE_PEAK=-2    # dBFS; the voice stands out, with room for an effect under it
CODING=UTF-8     # what the voice reads its text in
SAYS=()          # WORD=SAY: words the voice is told respelt (tools/voice_words.py)
# How silence is cut from a take: around it, and (for the other languages' voices, whose pause after an
# exclamation is twice the English one) inside it, down to 0.2 s, so the words keep their own pace.
TRIM=(1 0.01 0.2%)
# Past this, a voice fitted into its clip sounds hurried: a clip that would need more is an error, and the
# catalogue's wording of it wants to be shorter.
MAX_SPEEDUP=1.25

# Each language's best festival voice, in the text encoding it reads; the respellings fix the words it
# stresses wrongly (Russian marks stress with + before the vowel, Italian with a grave accent) and say a
# borrowed "puzzle" as children there do.
case $CODE in
  "") ;;
  ru) FESTIVAL_VOICE=voice_msu_ru_nsh_clunits
      SAYS=(Пары=П+ары Молодец=Молод+ец Ой=+Ой) ;;
  it) FESTIVAL_VOICE=voice_lp_diphone CODING=ISO-8859-1
      SAYS=(Ripeti=Rìpeti Aprili=Àprili Puzzle=Pàsol) ;;
  cs) FESTIVAL_VOICE=voice_czech_dita CODING=ISO-8859-2
      SAYS=(puzzle=pazl) ;;
  *) echo "make_sounds: no voice for the language '$CODE' (ru, it, cs have one): the game speaks English there" >&2
     exit 1 ;;
esac
[[ -z $CODE ]] || TRIM=(-l 1 0.01 0.2% -1 0.2 0.2%)
OUT=${1:-$ROOT/assets${CODE:+/lang/$CODE}/sounds}

tools=(opusenc python3)
[[ -n $FROM ]] || tools+=(text2wave festival sox soxi)
[[ -z $CODE ]] || tools+=(msgfmt iconv)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || { echo "make_sounds: $tool is not installed" >&2; exit 1; }
done
if [[ -z $FROM ]] && ! festival -b "($FESTIVAL_VOICE)" 2>/dev/null; then
  echo "make_sounds: festival has no $FESTIVAL_VOICE (install the voice's package, see Needs above)" >&2
  exit 1
fi

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
# The PCM clips, before encoding.
WAV=$TMP/wav
mkdir -p "$WAV/effect" "$WAV/phrase" "$WAV/name" "$OUT/phrase" "$OUT/name"
[[ -n $CODE ]] || mkdir -p "$OUT/effect"

# The voice lines: file, length in samples at 22050 Hz (the game's timings expect them), tempo, words.
# Names by wheel position are said a little slower, like a presenter.
VOICES=(
  "phrase/0|56116|1|Fifteen! Put the numbers in order."
  "phrase/1|44971|1|Well done! You solved it!"
  "phrase/2|47375|1|Memories! Repeat the pictures."
  "phrase/3|52700|1|Numbers! Open them in order."
  "phrase/4|50444|1|Circles! Touch the lit circles."
  "phrase/5|54995|1|Pairs! Find the matching cards."
  "phrase/6|45177|1|Great! You found them all!"
  "phrase/7|43804|1|Oh no! Time is up."
  "name/0|15495|0.9|Pairs!"
  "name/1|17425|0.9|Memories!"
  "name/2|18442|0.9|Numbers!"
  "name/3|16765|0.9|Circles!"
  "name/4|16503|0.9|Fifteen!"
  "name/5|27029|0.9|Picture puzzle!"
  "menu_name|22874|0.9|Brain Wheel!"
)

# LINES: each line to make, "file|samples|tempo|caption|words the voice says": in English the words as
# above; in another language the catalogue's, without the game's name, which stays the English clip.
LINES=()
if [[ -z $CODE ]]; then
  for voice in "${VOICES[@]}"; do LINES+=("$voice|${voice##*|}"); done
else
  english=()
  for voice in "${VOICES[@]}"; do [[ $voice == menu_name\|* ]] || english+=("$voice"); done
  mapfile -t words < <(printf '%s\n' "${english[@]##*|}" | python3 "$ROOT/tools/voice_words.py" "$ROOT/po/$CODE.po" "${SAYS[@]}")
  [[ ${#words[@]} -eq ${#english[@]} ]] || { echo "make_sounds: po/$CODE.po gave no words for every line" >&2; exit 1; }
  for i in "${!english[@]}"; do LINES+=("${english[i]%|*}|${words[i]}"); done
fi

# ---------------------------------------------------------------- synthesis (not with --from-wav)
if [[ -z $FROM ]]; then

# -R: repeatable noise; -D: no dither, so that a rerun gives the same bytes.
SOX=(sox -R -D)
# Working files are 32-bit float so that mixing never clips before the final gain.
WORK=(-t wav -r "$RATE" -c 1 -e floating-point -b 32)
FINAL=(-r "$RATE" -c 1 -e signed-integer -b 16)

# tone FILE DURATION SYNTH-ARGS... -- EFFECTS...
# A synthesised tone into a working file; everything after "--" are sox effects.
tone() {
  local file=$1 dur=$2; shift 2
  local synth=() fx=()
  while [[ $# -gt 0 && $1 != -- ]]; do synth+=("$1"); shift; done
  [[ $# -gt 0 ]] && shift
  fx=("$@")
  # Synthesis is full scale; take it down first so filters have headroom.
  "${SOX[@]}" -n "${WORK[@]}" "$TMP/$file" synth "$dur" "${synth[@]}" gain -10 "${fx[@]}"
}

# bell FILE FREQ DURATION [GAIN-dB]: a sine with a soft octave and twelfth overtone
# and an exponential-like decay; the building block of chimes and arpeggios.
bell() {
  local file=$1 f=$2 dur=$3 gain=${4:-0}
  local spec ratio level ring part=()
  # partial ratio, level (dB) and share of the duration it rings: higher
  # partials die away sooner, as on a struck bar
  for spec in "1 0 1" "2 -12 0.6" "3 -20 0.35"; do
    read -r ratio level ring <<<"$spec"
    # a partial above the Nyquist limit would fold back as a sour tone
    awk "BEGIN{exit !($f*$ratio < $RATE*0.45)}" || continue
    local len
    len=$(awk "BEGIN{print $dur*$ring}")
    tone "$file.$ratio" "$len" sine "$(awk "BEGIN{print $f*$ratio}")" -- \
      fade q 0.008 fade l 0 "$len" "$(awk "BEGIN{print $len*0.97}")" gain "$level"
    part+=("$TMP/$file.$ratio")
  done
  local combine=()
  [[ ${#part[@]} -gt 1 ]] && combine=(-m)
  "${SOX[@]}" "${combine[@]}" "${part[@]}" "${WORK[@]}" "$TMP/$file" gain "$gain"
}

# delayed FILE SECONDS: the working file shifted later by SECONDS of silence.
delayed() { "${SOX[@]}" "$TMP/$1" "${WORK[@]}" "$TMP/$1.d" pad "$2" 0; mv "$TMP/$1.d" "$TMP/$1"; }

# mix OUT IN...: sum working files (they may differ in length).
mix() {
  local out=$1; shift
  local ins=()
  for f in "$@"; do ins+=("$TMP/$f"); done
  if [[ ${#ins[@]} -eq 1 ]]; then cp "${ins[0]}" "$TMP/$out"; else "${SOX[@]}" -m "${ins[@]}" "${WORK[@]}" "$TMP/$out"; fi
}

# finish WORKFILE TARGET PEAK-dB: normalise to the peak, end with a short fade
# against clicks, and write the final 16-bit clip. Effects peak at -8 dBFS or
# lower: the game may start one effect twice in a frame (a touched entry plays
# its click twice), and two copies of the loudest one still sum below -2 dBFS.
finish() {
  local in=$1 target=$2 peak=$3
  "${SOX[@]}" "$TMP/$in" "${FINAL[@]}" "$target" norm "$peak" fade t 0.002 0 0.01
}

# ---------------------------------------------------------------- effects (English only: no words)
if [[ -z $CODE ]]; then
E=$WAV/effect

# 0: a soft tick, a tiny high blip with a breath of noise.
tone e0a 0.05 sine 2400 -- fade l 0.001 0.05 0.048
tone e0b 0.02 pinknoise -- highpass 3000 fade q 0.001 0.02 0.019 gain -8
mix e0 e0a e0b
finish e0 "$E/0.wav" -13

# 1: the wheel turn, an airy whoosh that swells and passes.
tone e1a 0.65 pinknoise -- bandpass 900 1.2q fade h 0.32 0.65 0.3 flanger 0 3 0 60 1.2 sine 25 lin
tone e1b 0.65 sine 220-520 -- fade h 0.3 0.65 0.33 gain -18
mix e1 e1a e1b
finish e1 "$E/1.wav" -9

# 2: back / close, a short falling two-step blip.
tone e2a 0.07 triangle 880 -- fade q 0.003 0.07 0.03
tone e2b 0.09 triangle 587 -- fade q 0.003 0.09 0.07
"${SOX[@]}" "$TMP/e2a" "$TMP/e2b" "${WORK[@]}" "$TMP/e2" lowpass 4000
finish e2 "$E/2.wav" -9

# 3: a task starts, a bright rising arpeggio C6 E6 G6 C7.
bell e3n0 1046.5 0.30; bell e3n1 1318.5 0.30; bell e3n2 1568.0 0.30; bell e3n3 2093.0 0.42
delayed e3n1 0.07; delayed e3n2 0.14; delayed e3n3 0.21
mix e3 e3n0 e3n1 e3n2 e3n3
finish e3 "$E/3.wav" -8

# 4: a wrong answer, a low, slightly beating buzz that droops.
tone e4a 0.38 sawtooth 150-118 -- lowpass 900 fade q 0.01 0.38 0.16
tone e4b 0.38 square 155-121 -- lowpass 700 fade q 0.01 0.38 0.16 gain -6
mix e4 e4a e4b
finish e4 "$E/4.wav" -9

# 5: numbers get covered, a soft swish of high noise.
tone e5 0.28 whitenoise -- highpass 2500 lowpass 9000 fade h 0.09 0.28 0.17
finish e5 "$E/5.wav" -13

# 6: a tile slides, a woody tock.
tone e6a 0.09 sine 760-520 -- fade l 0.001 0.09 0.085
tone e6b 0.015 pinknoise -- bandpass 2000 2q fade q 0.001 0.015 0.012 gain -4
tone e6c 0.09 sine 1520-1040 -- fade l 0.001 0.09 0.088 gain -14
mix e6 e6a e6b e6c
finish e6 "$E/6.wav" -9

# 7: a soft pop, a quick upward bubble.
tone e7 0.09 sine 260-980 -- fade q 0.002 0.09 0.07
finish e7 "$E/7.wav" -11

# 8: the menu opens, a warm "ta-daa" swell: G4 pickup then a C major chord.
tone e8p1 0.13 triangle 392 -- fade q 0.005 0.13 0.05
tone e8p2 0.13 sine 784 -- fade q 0.005 0.13 0.05 gain -10
for n in 261.6 329.6 392.0 523.3; do
  tone "e8c$n" 0.64 triangle "$n" -- fade q 0.08 0.64 0.34 gain -4
done
mix e8c e8c261.6 e8c329.6 e8c392.0 e8c523.3
tone e8s 0.64 sine 1046.5 -- tremolo 7 40 fade q 0.12 0.64 0.3 gain -14
mix e8chord e8c e8s
delayed e8chord 0.13
mix e8 e8p1 e8p2 e8chord
finish e8 "$E/8.wav" -8

# 9: the fade-in, a sparkle of high bell pings that settle.
sparks=()
i=0
for spec in "0.00 2637" "0.06 3520" "0.11 3136" "0.17 4186" "0.24 3951" "0.31 4699" "0.39 5274"; do
  read -r at f <<<"$spec"
  bell "e9s$i" "$f" 0.30 -6
  delayed "e9s$i" "$at"
  sparks+=("e9s$i")
  i=$((i + 1))
done
mix e9m "${sparks[@]}"
"${SOX[@]}" "$TMP/e9m" "${WORK[@]}" "$TMP/e9" echo 0.8 0.7 60 0.25 trim 0 0.72 fade q 0 0.72 0.2
finish e9 "$E/9.wav" -10

# 10: a crisp button click.
tone e10a 0.05 triangle 2000 -- fade l 0.001 0.05 0.048
tone e10b 0.05 sine 4000 -- fade l 0.001 0.05 0.049 gain -8
tone e10c 0.012 whitenoise -- highpass 4000 fade q 0.001 0.012 0.011 gain -4
mix e10 e10a e10b e10c
finish e10 "$E/10.wav" -10

# 11: a right answer, a clear two-note chime E6 then B6.
bell e11a 1318.5 0.45; bell e11b 1975.5 0.50
delayed e11b 0.09
mix e11 e11a e11b
finish e11 "$E/11.wav" -8

# 12: a UI tap, round and soft, lower than the button click.
tone e12a 0.06 sine 660-520 -- fade l 0.002 0.06 0.055
tone e12b 0.06 sine 1320-1040 -- fade l 0.002 0.06 0.058 gain -12
mix e12 e12a e12b
finish e12 "$E/12.wav" -10
fi

# ---------------------------------------------------------------- voices

# speak TARGET SAMPLES TEXT [TEMPO]: festival's voice says TEXT; sox trims the
# silence around it, clears the rumble, warms it slightly, and fits it to exactly
# SAMPLES samples (the game waits on each clip's length, so a new take keeps the
# old length to the sample): 0.02 s of lead-in, then the voice, sped up just
# enough to leave at least 0.06 s of tail, then silence up to the length.
# TEMPO above 1 speaks faster, below 1 slower (before the fitting).
LEAD=441   # samples, 0.02 s
TAIL=1323  # samples, 0.06 s
# A take shorter than this a letter has lost words: the voice skips what its encoding does not hold.
MIN_SECONDS_A_LETTER=0.03
speak() {
  local target=$1 samples=$2 text=$3 tempo=${4:-1}
  printf '%s\n' "$text" | iconv -f UTF-8 -t "$CODING" >"$TMP/line.txt"
  text2wave -eval "($FESTIVAL_VOICE)" "$TMP/line.txt" -o "$TMP/said.wav" >/dev/null
  python3 "$ROOT/tools/unwrap_voice.py" "$TMP/said.wav" "$TMP/raw.wav"
  "${SOX[@]}" "$TMP/raw.wav" "${WORK[@]}" "$TMP/voice" \
    silence "${TRIM[@]}" reverse silence 1 0.01 0.2% reverse \
    highpass 80 bass +1.5 200 treble +1 5000 tempo -s "$tempo"
  local room=$((samples - LEAD - TAIL)) have letters
  have=$(soxi -s "$TMP/voice")
  letters=$(printf '%s' "$text" | python3 -c 'import sys; print(sum(c.isalnum() for c in sys.stdin.read()))')
  if awk "BEGIN{exit !($have * $tempo < $letters * $MIN_SECONDS_A_LETTER * $RATE)}"; then
    echo "make_sounds: $FESTIVAL_VOICE said only $(awk "BEGIN{print $have * $tempo / $RATE}") s of \"$text\"" >&2
    exit 1
  fi
  # the speed-up against the voice's own pace (a slower TEMPO is taken back first)
  if awk "BEGIN{exit !($have * $tempo > $room * $MAX_SPEEDUP)}"; then
    echo "make_sounds: \"$text\" is $(awk "BEGIN{printf \"%.2f\", $have * $tempo / $room}")x too fast for" \
      "its $samples samples (at most ${MAX_SPEEDUP}x): it wants shorter words" >&2
    exit 1
  fi
  if ((have > room)); then
    "${SOX[@]}" "$TMP/voice" "${WORK[@]}" "$TMP/fit" tempo -s "$(awk "BEGIN{printf \"%.6f\", $have / $room}")"
    mv "$TMP/fit" "$TMP/voice"
    awk "BEGIN{if ($have * $tempo > $room) printf \"make_sounds: %s is said %.2fx its voice's pace\\n\", \"${target#"$WAV"/}\", $have * $tempo / $room}" >&2
  fi
  "${SOX[@]}" "$TMP/voice" "${WORK[@]}" "$TMP/level" norm "$VOICE_PEAK" fade t 0.01 -0 0.03
  local tail=$((samples - LEAD - $(soxi -s "$TMP/level")))
  # tempo's own rounding may leave a sample or two over: cut them from the tail
  "${SOX[@]}" "$TMP/level" "${FINAL[@]}" "$target" pad "${LEAD}s" "$((tail > 0 ? tail : 0))s" trim 0 "${samples}s"
  [[ $(soxi -s "$target") -eq $samples ]] || { echo "make_sounds: $target is not $samples samples" >&2; exit 1; }
}

for line in "${LINES[@]}"; do
  IFS='|' read -r name samples tempo caption said <<<"$line"
  speak "$WAV/$name.wav" "$samples" "$said" "$tempo"
done

else
  cp -r "$FROM/." "$WAV/"
fi

# ---------------------------------------------------------------- encoding

# samples_of WAV: the clip's length in samples and its rate, "N RATE".
samples_of() {
  python3 -c 'import sys, wave; w = wave.open(sys.argv[1]); print(w.getnframes(), w.getframerate())' "$1"
}

# encode NAME [CAPTION]: $WAV/NAME.wav into $OUT/NAME.opus, its length (and words) in the header; the
# stream's serial number comes from the name, so that the same clip gives the same bytes.
encode() {
  local name=$1 caption=${2:-} samples rate serial
  read -r samples rate < <(samples_of "$WAV/$name.wav")
  serial=$(printf '%s' "$name" | cksum | cut -d' ' -f1)
  local comments=(--comment "LENGTH=$samples/$rate")
  [[ -n $caption ]] && comments+=(--comment "CAPTION=$caption")
  opusenc --quiet --bitrate 32 --comp 10 --padding 0 --serial "$serial" "${comments[@]}" \
    "$WAV/$name.wav" "$OUT/$name.opus"
}

[[ -n $CODE ]] || for i in $(seq 0 12); do encode "effect/$i"; done
for line in "${LINES[@]}"; do
  IFS='|' read -r name samples tempo caption said <<<"$line"
  read -r have rate < <(samples_of "$WAV/$name.wav")
  [[ $have -eq $samples ]] || { echo "make_sounds: $name.wav is $have samples, not $samples" >&2; exit 1; }
  encode "$name" "$caption"
done

echo "make_sounds: wrote clips under $OUT"
