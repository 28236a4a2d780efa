#!/usr/bin/env bash
# Installs what is missing, builds the release program and starts the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target veldrun
exec ./build/release/app/veldrun "$@"
