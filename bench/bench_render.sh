#!/usr/bin/env bash
# Desktop figures on a virtual display (an Xvfb of its own): the cost of a
# scene's rendered frame against a bare SDL clear+present frame on the same
# renderer in the same run, the share of frames under 16.7 ms with the
# program and the X server pinned to 4 and to 2 cores, the CPU time a second
# of play takes at the 60 fps cap, the synthetic crowd scene, the time from
# start to the first presented frame, and peak memory.
#   bench/bench_render.sh [--scene NAME] [--runs N] [--quick] [BUILD_DIR]
#     --scene NAME  the scene to measure (default GamePlay: a fight-mode fight, battle running)
#     --runs N      runs of the scene against bare frames; the last line is their median ratio (default 5)
#     --quick       only the scene: no pinned runs, cap, crowd, start or memory figures
#   VELDRUN_BENCH_RENDERER=opengl|opengles2|software forces a render driver for every run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
scene=GamePlay
runs=5
quick=0
build="$root/build/release"
while [ $# -gt 0 ]; do
  case "$1" in
    --scene) scene="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --quick) quick=1; shift ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) build="$1"; shift ;;
  esac
done
build="$(cd "$build" && pwd)"
program="$build/app/veldrun"
bench="$build/bench/bench_render"
for f in "$program" "$bench"; do
  [ -x "$f" ] || { echo "missing $f: build the release preset first" >&2; exit 1; }
done
export SDL_AUDIODRIVER=dummy
export VELDRUN_ASSETS="$build/assets"
data="$(mktemp -d)"
xpid=""
cleanup() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT

# The X server, started here so that it can be pinned with the program.
exec 3< <(exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null & echo "pid $!"; wait)
read -r _ xpid <&3
read -r display <&3
export DISPLAY=":$display"
allCores="0-$(($(nproc) - 1))"
pin() { taskset -pc "$1" "$xpid" >/dev/null; }

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }
# One run of the scene against bare frames: its figures, and "ratio R under U" last.
sceneRun() { "$bench" scene "$scene" "$1"; }

fightStore() {
  rm -rf "$data/run" && mkdir -p "$data/run"
  cp "$root/tools/examples/fight-mode.json" "$data/run/prefs.json"
}

if [ "$quick" = 0 ]; then
  echo "== $scene pinned with the X server to 4 and to 2 cores (taskset), frames under 16.7 ms"
  for cores in 4 2; do
    set="0-$((cores - 1))"
    pin "$set"
    out=$(taskset -c "$set" "$bench" scene "$scene" 1200)
    under=$(echo "$out" | awk '/^ratio/ { print $4 }')
    p99=$(echo "$out" | awk '/p99/ { print $7; exit }')
    echo "  $cores cores ($set): $under% of frames under 16.7 ms (p99 $p99 ms)"
  done
  pin "$allCores"

  echo "== CPU time per second of play at the 60 fps cap ($scene, default settings)"
  # Sampled from /proc between 8 s (the battle runs) and 18 s.
  fightStore
  "$program" --scene "$scene" --seconds 20 --data-dir "$data/run" --frame-stats "$data/cap.tsv" >/dev/null 2>&1 &
  gpid=$!
  ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
  sleep 8
  g0=$(ticks "$gpid"); x0=$(ticks "$xpid"); t0=$(date +%s%N)
  sleep 10
  g1=$(ticks "$gpid"); x1=$(ticks "$xpid"); t1=$(date +%s%N)
  wait "$gpid" || true
  frames=$(awk 'NR > 1 && $2 >= 8 && $2 < 18 { n++ } END { print n + 0 }' "$data/cap.tsv")
  awk -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v t=$((t1 - t0)) -v k="$(getconf CLK_TCK)" -v n="$frames" 'BEGIN {
    w = t / 1e9
    printf "  the program %.2f CPU s and the X server %.2f per second of play; %.1f frames a second, %.1f ms of CPU a frame\n", g / k / w, x / k / w, n / 10, (n ? 1000 * g / k / n : 0)
  }'

  echo "== the synthetic crowd (300 sprites, 100 UI elements)"
  "$bench" frames 1200

  # Whole-process wall time of a run that presents one frame and quits.
  startRuns=15
  millis() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
  }
  echo "== start to first presented frame, median of $startRuns runs"
  bare=$(for _ in $(seq $startRuns); do "$bench" first-present bare; done | median)
  game=$(for _ in $(seq $startRuns); do "$bench" first-present game; done | median)
  echo "  from main(): bare SDL window $bare ms, the program's start with the Showcase scene $game ms: $(ratio "$game" "$bare")"
  bare=$(for _ in $(seq $startRuns); do millis "$bench" bare-window 1; done | median)
  game=$(for _ in $(seq $startRuns); do millis "$program" --scene Showcase --frames 1 --data-dir "$data"; done | median)
  echo "  whole process to exit after one frame: bare SDL window $bare ms, veldrun --scene Showcase $game ms: $(ratio "$game" "$bare")"

  echo "== peak memory (maximum resident set over 3 s of frames)"
  bareKb=$(/usr/bin/time -f %M "$bench" bare-window 180 2>&1 >/dev/null | tail -1)
  gameKb=$(/usr/bin/time -f %M "$program" --scene Showcase --seconds 3 --data-dir "$data" 2>&1 >/dev/null | tail -1)
  echo "  bare SDL window: $((bareKb / 1024)) MiB   veldrun --scene Showcase: $((gameKb / 1024)) MiB   difference: $(((gameKb - bareKb) / 1024)) MiB (limit 64)"
fi

echo "== $scene against a bare clear+present frame on the same renderer, $runs runs"
ratios=()
for i in $(seq "$runs"); do
  out=$(sceneRun 600)
  [ "$i" = 1 ] && echo "$out" | sed -n '1,4p' | sed 's/^/  /'
  r=$(echo "$out" | awk '/^ratio/ { print $2 }')
  ratios+=("$r")
done
echo "  ratios: ${ratios[*]}"
printf '%s: %sx bare (median of %d)\n' "$scene" "$(printf '%s\n' "${ratios[@]}" | median | awk '{ printf "%.1f", $1 }')" "$runs"
