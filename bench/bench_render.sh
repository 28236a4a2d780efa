#!/usr/bin/env bash
# Desktop figures on a virtual display (Xvfb): the cost of a rendered frame
# against a bare SDL clear+present frame, the time from start to the first
# presented frame against a bare SDL window program, and peak memory.
#   bench/bench_render.sh [BUILD_DIR]   (default: build/release)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build/release}" && pwd)"
program="$build/app/veldrun"
bench="$build/bench/bench_render"
for f in "$program" "$bench"; do
  [ -x "$f" ] || { echo "missing $f: build the release preset first" >&2; exit 1; }
done
if [ -z "${VELDRUN_BENCH_DISPLAY:-}" ]; then
  exec env VELDRUN_BENCH_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x800x24" bash "$root/bench/bench_render.sh" "$build"
fi
export SDL_AUDIODRIVER=dummy
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

echo "== frames"
VELDRUN_ASSETS="$build/assets" "$bench" frames 1200

# Whole-process wall time of a run that presents one frame and quits.
runs=15
millis() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }
echo "== start to first presented frame, median of $runs runs"
bare=$(for _ in $(seq $runs); do VELDRUN_ASSETS="$build/assets" "$bench" first-present bare; done | median)
game=$(for _ in $(seq $runs); do VELDRUN_ASSETS="$build/assets" "$bench" first-present game; done | median)
echo "  from main(): bare SDL window $bare ms, the program's start with the Showcase scene $game ms: $(ratio "$game" "$bare")"
bare=$(for _ in $(seq $runs); do millis "$bench" bare-window 1; done | median)
game=$(for _ in $(seq $runs); do millis "$program" --scene Showcase --frames 1 --data-dir "$data"; done | median)
echo "  whole process to exit after one frame: bare SDL window $bare ms, veldrun --scene Showcase $game ms: $(ratio "$game" "$bare")"

echo "== peak memory (maximum resident set over 3 s of frames)"
bareKb=$(/usr/bin/time -f %M "$bench" bare-window 180 2>&1 >/dev/null | tail -1)
gameKb=$(/usr/bin/time -f %M "$program" --scene Showcase --seconds 3 --data-dir "$data" 2>&1 >/dev/null | tail -1)
echo "  bare SDL window: $((bareKb / 1024)) MiB   veldrun --scene Showcase: $((gameKb / 1024)) MiB   difference: $(((gameKb - bareKb) / 1024)) MiB (limit 64)"
