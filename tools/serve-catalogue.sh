#!/usr/bin/env bash
# Serves a sample more-games catalogue on this machine, for a local look at
# the more-games icon and the fight's cross-promotion panel:
#
#   tools/serve-catalogue.sh [PORT] [ASSETS]      (default 8765, build/debug/assets)
#   ./build/debug/app/veldrun --catalogue http://127.0.0.1:8765
#
# The icons are sprites the build generated (tools/assetgen); the folder is
# a temporary one, removed when the server stops (Ctrl+C).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
port="${1:-8765}"
assets="${2:-$here/../build/debug/assets}"
for f in Sprites/Heroes/5/avatar.png Sprites/Heroes/2/avatar.png; do
  [[ -f "$assets/$f" ]] || { echo "serve-catalogue: $assets/$f is missing: build first (cmake --build --preset debug)" >&2; exit 1; }
done
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/more_game/files/icons"
base="http://127.0.0.1:$port"
sed "s|@BASE@|$base|g" "$here/catalogue/catalogue.xml.in" > "$dir/more_game/files/catalogue.xml"
cp "$assets/Sprites/Heroes/5/avatar.png" "$dir/more_game/files/icons/sky-raid.png"
cp "$assets/Sprites/Heroes/2/avatar.png" "$dir/more_game/files/icons/iron-tide.png"
echo "serve-catalogue: $base/more_game/files/catalogue.xml (Ctrl+C stops)"
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$dir"
