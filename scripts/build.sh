#!/usr/bin/env bash
# Configures and builds Quizmora into $QUIZMORA_BUILD_DIR (build/ when unset)
# with the CMake options given. The run command builds in build/ and the test
# command in build-tests/, each with its own options; a folder keeps the
# options it was last given, so give every option that matters to it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUIZMORA_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
