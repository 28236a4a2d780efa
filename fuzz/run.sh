#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz") and runs each one for a fixed
# time, starting from the seed inputs in fuzz/corpus/. New inputs it finds
# stay under build/fuzz/work/; a faulting input is written next to the log.
# Usage: bash fuzz/run.sh [seconds per target, default 20]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
seconds="${1:-20}"
bash tools/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

status=0
for pair in store_codec:store tables:tables script:script; do
  target="fuzz_${pair%%:*}"
  corpus="${pair##*:}"
  work="build/fuzz/work/$corpus"
  log="build/fuzz/$target.log"
  mkdir -p "$work"
  if "build/fuzz/fuzz/$target" "$work" "fuzz/corpus/$corpus" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -artifact_prefix="build/fuzz/$target-" >"$log" 2>&1; then
    echo "$target: $(grep -Eo 'Done [0-9]+ runs' "$log" | tail -1) in $seconds s, no fault"
  else
    echo "$target: FAULT (input saved as build/fuzz/$target-*)"
    tail -n 60 "$log"
    status=1
  fi
done
exit "$status"
