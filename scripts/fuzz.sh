#!/usr/bin/env bash
# Fuzzes every reader of outside input (the targets in fuzz/) with libFuzzer,
# the address and undefined-behaviour sanitizers, each target for the given
# number of seconds on all cores but one, and fails when any target leaves an
# artifact (a crash, a leak, a time-out, an input that ran out of memory).
#
#   scripts/fuzz.sh [seconds per target, default 60]
#
# Environment: QUIZMORA_FUZZ_BUILD_DIR (default build-fuzz/), QUIZMORA_FUZZ_WORKERS
# (default: cores - 1), QUIZMORA_FUZZ_TARGETS (names to run, default all).
# Each target starts from its committed corpus (fuzz/corpus/<name>/), its saved
# faults (fuzz/regressions/<name>/) and the fixtures of tests/fixtures/ that fit
# it; what a run finds is kept in <build>/corpus/<name>/ for the next run. An
# input that found a fault is left in <build>/artifacts/<name>/: copy it to
# fuzz/regressions/<name>/ once mended, so every test run replays it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUIZMORA_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
cores="$(nproc)"
workers="${QUIZMORA_FUZZ_WORKERS:-$((cores > 1 ? cores - 1 : 1))}"

"$root/scripts/setup.sh" --fuzz
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQUIZMORA_FUZZ=ON -DQUIZMORA_TESTS=OFF -DQUIZMORA_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$workers"

targets="${QUIZMORA_FUZZ_TARGETS:-$(cd "$root/fuzz" && ls -- *_fuzz.cpp | sed 's/_fuzz\.cpp$//')}"

# Fixtures that seed each target besides its own corpus.
seeds_for() {
  case "$1" in
    study_file | study_head | collect) echo "$root/tests/fixtures/study_files" ;;
    picture) echo "$root/tests/fixtures/images $root/resources" ;;
  esac
}

# Study files are fuzzed up to 4 KB: the fixtures' large pictures would
# otherwise spend most runs on pixels, and small files reach every field.
# A picture that takes a second to read is a fault of its own (a slow unit,
# kept as an artifact): the readers' limits keep every file far below that.
# Pictures are fuzzed up to 16 KB, about the largest built-in picture's size:
# a larger honest picture only spends runs on pixels (a seed that is larger,
# such as a regression naming a large picture, is fuzzed cut to that).
slow_seconds=1
options_for() {
  case "$1" in
    study_file | study_head | collect) echo "-max_len=4096" ;;
    picture) echo "-report_slow_units=$slow_seconds -max_len=16384" ;;
  esac
}

# A slow unit is timed while every core fuzzes, so the machine's load alone
# can make a quick one slow. Each is read again by itself, three times at
# most: it stays a fault only when even its quickest reading is slow, and is
# dropped otherwise.
confirm_slow_units() {
  local program="$1" artifacts="$2" logs="$3" unit ms quickest
  for unit in "$artifacts"/slow-unit-*; do
    [[ -e "$unit" ]] || continue
    quickest=""
    for _ in 1 2 3; do
      ms=$("$program" -runs=1 -timeout=25 -rss_limit_mb=2560 -artifact_prefix="$logs/replay-" "$unit" 2>&1 | sed -n 's/^Executed .* in \([0-9]*\) ms$/\1/p' | tail -n1) || true
      [[ -n "$ms" ]] || ms=$((slow_seconds * 1000))
      if [[ -z "$quickest" ]] || ((ms < quickest)); then quickest=$ms; fi
      ((quickest < slow_seconds * 1000)) && break
    done
    if ((quickest < slow_seconds * 1000)); then
      echo "   $(basename "$unit"): slow under load only, $quickest ms alone"
      rm -f -- "$unit"
    else
      echo "   $(basename "$unit"): slow alone too, $quickest ms" >&2
    fi
  done
}

# Every run stops at its first fault, with the stack that led to it.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen

failed=0
summary=()
for name in $targets; do
  program="$build/fuzz/fuzz_$name"
  corpus="$build/corpus/$name"
  artifacts="$build/artifacts/$name"
  logs="$build/logs/$name"
  rm -rf "$logs" "$artifacts"
  mkdir -p "$corpus" "$artifacts" "$logs"
  inputs=("$corpus" "$root/fuzz/corpus/$name")
  [[ -d "$root/fuzz/regressions/$name" ]] && inputs+=("$root/fuzz/regressions/$name")
  for seed in $(seeds_for "$name"); do [[ -d "$seed" ]] && inputs+=("$seed"); done

  echo "== $name: $seconds s on $workers workers"
  status=0
  (cd "$logs" && "$program" -max_total_time="$seconds" -jobs="$workers" -workers="$workers" \
    -print_final_stats=1 -timeout=25 -rss_limit_mb=2560 -artifact_prefix="$artifacts/" $(options_for "$name") \
    "${inputs[@]}" >"$logs/fuzz.out" 2>&1) || status=$?

  confirm_slow_units "$program" "$artifacts" "$logs"

  # Runs and speed summed over the workers' logs.
  runs=$(cat "$logs"/fuzz-*.log 2>/dev/null | awk '/stat::number_of_executed_units:/ {s += $2} END {print s + 0}')
  found=$(find "$artifacts" -type f | wc -l)
  rate=$((runs / (seconds > 0 ? seconds : 1)))
  line="$name: $runs runs, $rate executions per second, $found artifacts, corpus $(ls "$corpus" | wc -l) inputs"
  summary+=("$line")
  echo "$line"
  if ((found > 0 || status != 0)); then
    failed=1
    echo "   status $status; artifacts in $artifacts, logs in $logs" >&2
    grep -h -m3 -E "ERROR|SUMMARY|check failed|runtime error" "$logs"/fuzz-*.log >&2 || true
  fi
done

echo
printf '%s\n' "${summary[@]}"
exit "$failed"
