#!/usr/bin/env bash
# Sets everything up, builds, and starts Quizmora from dist/.
# dist/ is the program's own folder: its "Data" folder and "Settings.dat" survive a rebuild.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" -DQUIZMORA_TESTS=OFF -DQUIZMORA_BENCH=OFF
mkdir -p "$root/dist"
install -m 755 "$root/build/src/quizmora" "$root/dist/quizmora"
exec "$root/dist/quizmora" "$@"
