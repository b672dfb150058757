#!/usr/bin/env bash
# Checks that every module under a source root (src/ by default, or tests/,
# whose folders are named after the modules) includes only headers of itself
# and of the modules above it in src/modules.txt. Prints each wrong include as
# "file:line: module includes header" and fails when there is one.
# One grep lists every include and one awk judges them all, so the check takes
# well under a second however many files there are.
set -euo pipefail
root_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tree="${1:-$root_dir/src}"
order_file="${2:-$root_dir/src/modules.txt}"

cd "$tree"
{ grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' . || true; } |
    sort -t: -k1,1 -k2,2n |
    awk -v order_file="$order_file" '
    BEGIN {
        # Level of every module: the line of the list it stands on (comments and blank lines skipped).
        n = 0
        while ((getline line < order_file) > 0) {
            sub(/#.*/, "", line)
            if (line ~ /^[[:space:]]*$/) continue
            count = split(line, names, /[[:space:]]+/)
            for (i = 1; i <= count; i++) if (names[i] != "") level[names[i]] = n
            n++
        }
        wrong = 0
    }
    {
        # "./module/path/file.cpp:line:text"
        first = index($0, ":")
        file = substr($0, 3, first - 3)
        rest = substr($0, first + 1)
        second = index(rest, ":")
        lineno = substr(rest, 1, second - 1)
        text = substr(rest, second + 1)

        split(file, parts, "/")
        m = parts[1]
        if (!(m in level)) next

        header = text
        sub(/^[^"]*"/, "", header)
        sub(/".*$/, "", header)
        if (index(header, "/") == 0) next
        used = substr(header, 1, index(header, "/") - 1)
        if (!(used in level) || used == m) next

        if (level[used] > level[m]) {
            print file ":" lineno ": " m " includes " header ", a module after it in the order"
        } else if (level[used] == level[m]) {
            print file ":" lineno ": " m " includes " header ", a module of its own level"
        } else {
            next
        }
        wrong++
    }
    END {
        if (wrong > 0) {
            print wrong " includes break the module order"
            exit 1
        }
    }'
