#!/usr/bin/env bash
# Fails, naming the files, when a C++ file of the program, its tests or its
# benchmarks is not formatted as .clang-format says. Fixtures are data and are
# left as they are written.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
  'fuzz/*.cpp' 'fuzz/*.h' ':!tests/fixtures/*' 2>/dev/null || true)
[ ${#files[@]} -gt 0 ] || exit 0
if ! out=$(clang-format --dry-run -Werror "${files[@]}" 2>&1); then
  echo "check_format: these files are not formatted as .clang-format says (run clang-format -i on them):" >&2
  printf '%s\n' "$out" | grep -oE '^[^:]+\.(cpp|h):' | sort -u | sed 's/:$//; s/^/  /' >&2
  exit 1
fi
