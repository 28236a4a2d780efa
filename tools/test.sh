#!/usr/bin/env bash
# Installs what is missing, builds the debug preset and runs every test.
# Pass "asan" to build and run under AddressSanitizer + UBSan instead.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
preset="${1:-debug}"
bash tools/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
