#!/usr/bin/env bash
# Makes Skylore's sound effects with sox and espeak-ng:
#   tools/make_sounds.sh OUTDIR
# Writes tada.wav, good.wav, excellent.wav, yes2.wav, greatjob.wav, M_Error.wav,
# 5applaus.wav and Musica.wav: 16-bit PCM, mono, 22050 Hz.
# Every run gives the same files: sox runs in repeatable mode (-R) without
# dither (-D), and the applause uses its own fixed-seed number generator.
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 OUTDIR" >&2
    exit 2
fi
for tool in sox espeak-ng; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is needed (apt-get install sox espeak-ng)" >&2; exit 1; }
done

OUT=$1
mkdir -p "$OUT"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

RATE=22050
SOX=(sox -R -D -V1)
FMT=(-r "$RATE" -c 1 -b 16 -e signed-integer)
VOICE=en-us+f3

# A synthesised sound: make NAME.wav DURATION SYNTH-ARGS... [-- EFFECTS...]
tone() {
    local file=$1
    shift
    "${SOX[@]}" -n "${FMT[@]}" "$file" "$@"
}

# Spoken word, cut tight, warmed a little and levelled.
speak() {
    local file=$1 text=$2 speed=$3 pitch=$4
    espeak-ng -v "$VOICE" -s "$speed" -p "$pitch" -a 160 -w "$WORK/raw.wav" "$text"
    "${SOX[@]}" "$WORK/raw.wav" "${FMT[@]}" "$file" \
        silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse \
        highpass 120 equalizer 3000 1q 2 pad 0.03 0.12 \
        reverb 15 50 30 gain -n -2
}

# ---- words of praise -----------------------------------------------------------------
speak "$OUT/good.wav" "Good!" 150 58
speak "$OUT/excellent.wav" "Excellent!" 150 58
speak "$OUT/yes2.wav" "Yes!" 150 62
speak "$OUT/greatjob.wav" "Great job!" 150 58

# ---- tada: a bright two-step fanfare under a spoken "Ta-da!" ----------------------------
chord() {
    local file=$1 len=$2 fade=$3
    shift 3
    local args=()
    for f in "$@"; do args+=(sine "$f"); done
    for f in "$@"; do args+=(sine "$(awk -v f="$f" 'BEGIN { printf "%.2f", f * 2 }')"); done
    "${SOX[@]}" -n -r "$RATE" -b 16 -e signed-integer "$file" synth "$len" "${args[@]}" \
        remix - fade q 0.01 "$len" "$fade" gain -n -6
}
chord "$WORK/ta.wav" 0.16 0.04 523.25 659.25 783.99
chord "$WORK/da.wav" 0.95 0.7 698.46 880.00 1046.50 1396.91
"${SOX[@]}" "$WORK/ta.wav" "$WORK/da.wav" "${FMT[@]}" "$WORK/fanfare.wav" pad 0 0.4 reverb 30 50 60 gain -n -9
espeak-ng -v "$VOICE" -s 140 -p 65 -a 180 -w "$WORK/tada_raw.wav" "[[t@d'A::]]"
"${SOX[@]}" "$WORK/tada_raw.wav" "${FMT[@]}" "$WORK/tada_voice.wav" \
    silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse highpass 120 gain -n -1 pad 0.05
"${SOX[@]}" -m -v 1.0 "$WORK/fanfare.wav" -v 1.0 "$WORK/tada_voice.wav" "${FMT[@]}" "$OUT/tada.wav" \
    trim 0 1.45 fade t 0 1.45 0.3 gain -n -1

# ---- M_Error: a soft, low two-tone buzz -------------------------------------------------
tone "$WORK/e1.wav" synth 0.2 square 196 sine 196 remix - lowpass 700 lowpass 900 fade h 0.02 0.2 0.08
tone "$WORK/e2.wav" synth 0.3 square 147 sine 147 remix - lowpass 600 lowpass 800 fade h 0.02 0.3 0.15
tone "$WORK/gap.wav" trim 0 0.05
"${SOX[@]}" "$WORK/e1.wav" "$WORK/gap.wav" "$WORK/e2.wav" "${FMT[@]}" "$OUT/M_Error.wav" gain -n -6

# ---- Musica: a little bell arpeggio -----------------------------------------------------
bell() {
    local file=$1 freq=$2 at=$3
    local over
    over=$(awk -v f="$freq" 'BEGIN { printf "%.2f", f * 2.76 }')
    "${SOX[@]}" -n -r "$RATE" -b 16 -e signed-integer "$file" synth 1.2 sine "$freq" sine "$over" sine "$(awk -v f="$freq" 'BEGIN { printf "%.2f", f * 2 }')" \
        remix 1v0.7,2v0.12,3v0.18 fade l 0.004 1.2 1.15 pad "$at" 0
}
bell "$WORK/b1.wav" 1046.50 0.00
bell "$WORK/b2.wav" 1318.51 0.14
bell "$WORK/b3.wav" 1567.98 0.28
bell "$WORK/b4.wav" 2093.00 0.42
"${SOX[@]}" -m "$WORK"/b1.wav "$WORK"/b2.wav "$WORK"/b3.wav "$WORK"/b4.wav "${FMT[@]}" "$OUT/Musica.wav" \
    pad 0 0.3 reverb 25 50 50 trim 0 1.8 fade t 0 1.8 0.25 gain -n -3

# ---- 5applaus: a small crowd clapping ---------------------------------------------------
# Each clap is a 30 ms burst of band-passed noise with a sharp attack. Claps are
# placed by a little linear congruential generator, so the crowd is the same every run.
seed=20240611
R=0
rnd() { # rnd MAX: sets R to an integer in [0, MAX)
    seed=$(( (seed * 1103515245 + 12345) % 2147483648 ))
    R=$(( (seed / 65536) % $1 ))
}
LEN=3.4
clap_files=()
n=0
for person in 0 1 2 3 4 5 6 7 8 9 10; do
    rnd 180; t=$R                           # first clap within 0.18 s (milliseconds)
    rnd 110; period=$(( 190 + R ))          # each person claps at their own pace
    rnd 1900; centre=$(( 900 + R ))         # and with their own hand sound
    rnd 900; stop=$(( 2500 + R ))           # people stop one by one
    while (( t < stop )); do
        rnd 100
        vol=$(awk -v t="$t" -v s="$stop" -v r="$R" 'BEGIN { v = (0.55 + r / 250) * (t < 250 ? 0.5 + t / 500 : 1) * (t > s - 600 ? (s - t) / 600 + 0.2 : 1); printf "%.3f", v }')
        at=$(awk -v t="$t" 'BEGIN { printf "%.3f", t / 1000 }')
        f="$WORK/clap_$n.wav"
        "${SOX[@]}" -n -r "$RATE" -b 32 -e floating-point -c 1 "$f" synth 0.035 whitenoise \
            bandpass "$centre" 1.4q fade l 0.001 0.035 0.032 vol "$vol" pad "$at" 0
        clap_files+=("$f")
        n=$((n + 1))
        rnd 60
        t=$(( t + period + R - 30 ))
    done
done
# Mix at full level (sox -m would otherwise scale each input by 1/n), in
# groups to keep the number of open files small.
mix_full() { # mix_full OUT IN...
    local out=$1
    shift
    if (( $# == 1 )); then
        cp "$1" "$out"
        return
    fi
    local args=()
    for f in "$@"; do args+=(-v 1 "$f"); done
    "${SOX[@]}" -m "${args[@]}" -b 32 -e floating-point "$out"
}
groups=()
for ((g = 0; g * 40 < ${#clap_files[@]}; g++)); do
    mix_full "$WORK/group_$g.wav" "${clap_files[@]:g*40:40}"
    groups+=("$WORK/group_$g.wav")
done
mix_full "$WORK/claps.wav" "${groups[@]}"
"${SOX[@]}" "$WORK/claps.wav" "${FMT[@]}" "$OUT/5applaus.wav" \
    highpass 300 pad 0 0.3 reverb 30 50 60 trim 0 "$LEN" fade t 0.03 "$LEN" 0.5 gain -n -3

for f in tada good excellent yes2 greatjob M_Error 5applaus Musica; do
    printf '%-14s %ss\n' "$f.wav" "$(soxi -D "$OUT/$f.wav")"
done
