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

# The targets' replay programs built as scripts/build.sh builds the program
# (optimised, the usual compiler, no sanitizers): what a slow unit costs a
# user is timed there.
release="$build/release"
cmake -S "$root" -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUIZMORA_TESTS=OFF -DQUIZMORA_BENCH=OFF -DQUIZMORA_REPLAY=ON >/dev/null
# shellcheck disable=SC2046
cmake --build "$release" --parallel "$workers" --target $(for name in $targets; do echo "replay_$name"; done)

# Fixtures that seed each target besides its own corpus.
seeds_for() {
  case "$1" in
    study_file | study_head | collect) echo "$root/tests/fixtures/study_files" ;;
    picture) echo "$root/tests/fixtures/images $root/resources" ;;
  esac
}

# Study files are fuzzed up to 4 KB: the fixtures' large pictures would
# otherwise spend most runs on pixels, and small files reach every field.
# Pictures are fuzzed up to 16 KB, about the largest built-in picture's size:
# a larger honest picture only spends runs on pixels (a seed that is larger,
# such as a regression naming a large picture, is fuzzed cut to that).
# libFuzzer keeps a picture that takes a second to read under the sanitizers
# as a slow unit, to be judged by confirm_slow_units.
slow_seconds=1
options_for() {
  case "$1" in
    study_file | study_head | collect) echo "-max_len=4096" ;;
    picture) echo "-report_slow_units=$slow_seconds -max_len=16384" ;;
  esac
}

# What a picture of at most 16 KB may cost a user, in the program's own
# build. The readers' limits let a file carry at most 2^20 samples, bytes of
# samples or blocks free and a fixed number a byte past them: 16 KB carry at
# most 5.3 million JPEG 2000 samples (258 a byte), 18 MB of inflated samples
# (1032 a byte), the scans of a few megapixels of JPEG. The largest honest
# picture the program takes, 7999 x 7999 in colour JPEG 2000, holds 192
# million samples and takes about 6 seconds on one core: the most 16 KB may
# honestly ask for takes a sixth of a second, and the limits let a crafted
# file cost at most about three times an honest one of its size. Half a
# second is that, and below the second a user notices as a wait.
release_slow_ms=500

# A slow unit is timed while every core fuzzes, under the sanitizers (which
# take several times what the program's own build takes), so the sanitizers
# and the machine's load alone can make a quick one slow. Each is read again
# by the target's replay program of the program's own build, by itself, three
# times at most, and measured by the lesser of its wall time and its
# processor time (which load does not lengthen; for a picture read on
# several threads, the wall time is what the user waits). It stays a fault
# only when even its quickest reading takes release_slow_ms or more: it is
# then left as an artifact and kept in fuzz/regressions/<target>/, so that
# every test run replays it and every fuzzing run starts from it. The others
# are dropped.
confirm_slow_units() {
  local name="$1" artifacts="$2" replay="$release/fuzz/replay_$1" unit ms quickest
  for unit in "$artifacts"/slow-unit-*; do
    [[ -e "$unit" ]] || continue
    quickest=""
    for _ in 1 2 3; do
      ms=$(timeout 120 "$replay" --timed "$unit" 2>/dev/null |
        awk '$(NF - 1) ~ /^[0-9]+$/ && $NF ~ /^[0-9]+$/ {print ($(NF - 1) < $NF ? $(NF - 1) : $NF)}' | tail -n1) || true
      [[ -n "$ms" ]] || ms=$release_slow_ms
      if [[ -z "$quickest" ]] || ((ms < quickest)); then quickest=$ms; fi
      ((quickest < release_slow_ms)) && break
    done
    if ((quickest < release_slow_ms)); then
      echo "   $(basename "$unit"): slow under the sanitizers or load only, $quickest ms in the program's own build"
      rm -f -- "$unit"
    else
      mkdir -p "$root/fuzz/regressions/$name"
      cp -- "$unit" "$root/fuzz/regressions/$name/"
      echo "   $(basename "$unit"): slow in the program's own build too, $quickest ms; kept in fuzz/regressions/$name/" >&2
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

  confirm_slow_units "$name" "$artifacts"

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
