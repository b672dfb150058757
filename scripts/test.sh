#!/usr/bin/env bash
# Sets everything up, builds with warnings as errors and clang-tidy (its findings
# are errors too), and runs every test headless.
# The tests are built in build-tests/, a folder of their own, so that neither
# this command nor the run command (build/) undoes the other's options and
# each rebuilds only what changed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-tests"
"$root/scripts/setup.sh"
# Code not formatted as .clang-format says fails before anything is built.
"$root/scripts/check_format.sh"
QUIZMORA_BUILD_DIR="$build" "$root/scripts/build.sh" \
  -DQUIZMORA_WERROR=ON -DQUIZMORA_TIDY=ON -DQUIZMORA_TESTS=ON -DQUIZMORA_BENCH=ON
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
