#!/usr/bin/env bash
# Sets everything up, builds, and starts Quizmora from dist/.
# The program is built in build/, a folder of its own with the options of a
# plain build (no tests, no benchmarks, no clang-tidy, warnings not errors),
# which the test command (build-tests/) never touches: each keeps its cache.
# dist/ is the program's own folder: its "Data" folder and "Settings.dat" survive a rebuild.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
"$root/scripts/setup.sh"
# Every option is given, so that a folder configured otherwise before is put right.
QUIZMORA_BUILD_DIR="$build" "$root/scripts/build.sh" \
  -DQUIZMORA_TESTS=OFF -DQUIZMORA_BENCH=OFF -DQUIZMORA_WERROR=OFF -DQUIZMORA_TIDY=OFF
mkdir -p "$root/dist"
install -m 755 "$build/src/quizmora" "$root/dist/quizmora"
exec "$root/dist/quizmora" "$@"
