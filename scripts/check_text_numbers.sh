#!/usr/bin/env bash
# Checks that every number of the language table is named once: in the
# language_texts.h of the one module that shows it, or in ui/language_texts.h
# when more than one module does, and nowhere else. Prints each number named
# twice, each text namespace outside those headers, and each place that takes a
# text's number but is given a number written out or a constant of its own
# (text_numbers.pl says which places those are), as "file:line: ...", and
# fails when there is one.
set -euo pipefail
root_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tree="${1:-$root_dir/src}"

wrong=0
report() {
    echo "$1"
    wrong=$((wrong + 1))
}

# Every named number of the headers, as "number file:line name".
declare -A first=()
while IFS= read -r entry; do
    place="${entry%%: *}"
    if [[ "$entry" =~ inline\ constexpr\ int\ ([A-Za-z0-9_]+)\ =\ ([0-9]+)\; ]]; then
        name="${BASH_REMATCH[1]}"
        number="${BASH_REMATCH[2]}"
        if [[ -n "${first[$number]+x}" ]]; then
            report "$place: $name names text $number, already named at ${first[$number]}"
        else
            first[$number]="$place $name"
        fi
    fi
done < <(grep -rnE --include='language_texts.h' '^inline constexpr int [A-Za-z0-9_]+ = [0-9]+;' "$tree" |
    sed -E "s|^$tree/||; s|^([^:]+:[0-9]+):|\1: |" | sort -t: -k1,1 -k2,2n || true)

# Text namespaces live only in the headers.
while IFS= read -r hit; do
    report "${hit%%:namespace*}: a text namespace outside a language_texts.h"
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*namespace ([a-z]+::)?Txt\b' "$tree" |
    grep -v '/language_texts\.h:' | sed "s|^$tree/||" || true)

# Where a text's number goes, only the headers' names stand.
places="$(cd "$tree" && find . \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||' | sort |
    perl "$root_dir/scripts/text_numbers.pl" .)"
while IFS= read -r hit; do
    if [[ -n "$hit" ]]; then report "$hit"; fi
done <<<"$places"

if ((wrong > 0)); then
    echo "$wrong faults in the naming of language texts"
    exit 1
fi
