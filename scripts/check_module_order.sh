#!/usr/bin/env bash
# Checks that every module under a source root (src/ by default, or tests/,
# whose folders are named after the modules) includes only headers of itself
# and of the modules above it in src/modules.txt. Prints each wrong include as
# "file:line: module includes header" and fails when there is one.
set -euo pipefail
root_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tree="${1:-$root_dir/src}"
order_file="${2:-$root_dir/src/modules.txt}"

# Level of every module: the line of the list it stands on (comments and blank lines skipped).
declare -A level=()
n=0
while read -r line; do
    line="${line%%#*}"
    [[ -z "${line// /}" ]] && continue
    for m in $line; do level[$m]=$n; done
    n=$((n + 1))
done <"$order_file"

wrong=0
for m in $(printf '%s\n' "${!level[@]}" | sort); do
    [[ -d "$tree/$m" ]] || continue
    while IFS=: read -r file lineno text; do
        header="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$text")"
        used="${header%%/*}"
        [[ "$header" == */* && -n "${level[$used]+x}" ]] || continue
        [[ "$used" == "$m" ]] && continue
        if ((level[$used] > level[$m])); then
            echo "${file#"$tree"/}:$lineno: $m includes $header, a module after it in the order"
        elif ((level[$used] == level[$m])); then
            echo "${file#"$tree"/}:$lineno: $m includes $header, a module of its own level"
        else
            continue
        fi
        wrong=$((wrong + 1))
    done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$tree/$m" | sort -t: -k1,1 -k2,2n || true)
done

if ((wrong > 0)); then
    echo "$wrong includes break the module order"
    exit 1
fi
