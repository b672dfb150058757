#!/usr/bin/env bash
# Checks what the compiler cannot see about the texts of the language table.
# A text is a ui::TextId, which no number converts to; only two calls make one
# from a number: TextNumber(n), by which the language_texts.h headers name the
# texts, and AllTexts(), the walk of the whole table for ui's own code and the
# tests (ui/text_id.h). So every number is named in a header, written out and
# once, and no other code calls either. Prints each fault as "file:line: ..."
# and fails when there is one.
set -euo pipefail
root_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tree="${1:-$root_dir/src}"

cd "$tree"
{ grep -rnE --include='*.h' --include='*.cpp' '\b(TextNumber|AllTexts)\b' . || true; } |
    sed -E 's|^\./||; s|//.*$||' | sort -t: -k1,1 -k2,2n |
    awk -F: '
    {
        file = $1; place = $1 ":" $2
        code = $0; sub(/^[^:]*:[^:]*:/, "", code)
        if (file == "ui/text_id.h" || file == "ui/language.cpp" || code !~ /(TextNumber|AllTexts)([^A-Za-z0-9_]|$)/) next
        if (file !~ /(^|\/)language_texts\.h$/) {
            print place ": a text made from a number outside a language_texts.h"; wrong++; next
        }
        while (match(code, /TextNumber[[:space:]]*\([^)]*\)?/)) {
            call = substr(code, RSTART, RLENGTH); code = substr(code, RSTART + RLENGTH)
            if (call !~ /\([[:space:]]*[0-9]+[[:space:]]*\)$/) {
                print place ": " call " does not write its number out"; wrong++; continue
            }
            number = call; gsub(/[^0-9]/, "", number); number += 0
            if (number in first) { print place ": text " number " is named again (first at " first[number] ")"; wrong++ }
            else first[number] = place
        }
    }
    END {
        if (wrong > 0) { print wrong " faults in the naming of language texts"; exit 1 }
    }'
