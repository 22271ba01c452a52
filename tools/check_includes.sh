#!/usr/bin/env bash
# No header includes itself back through others: a loop of includes makes the order of declarations depend on
# which file a translation unit happens to include first. tsort names the files of every loop it finds.
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=$(mktemp)
trap 'rm -f "$pairs"' EXIT
# Includes are written from src/ (or from the including file's own folder in apps/ and tests/).
while IFS= read -r file; do
    dir=$(dirname "$file")
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file" | while IFS= read -r name; do
        if [ -f "src/$name" ]; then
            echo "$file src/$name"
        elif [ -f "$dir/$name" ]; then
            echo "$file $(realpath --relative-to=. "$dir/$name")"
        fi
    done
done < <(git ls-files 'src/*.h' 'src/*.cpp' 'apps/*.h' 'apps/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp') >"$pairs"
if ! loops=$(tsort "$pairs" 2>&1 >/dev/null); then
    echo "$loops" | sed -e 's/^tsort: .*input contains a loop:/includes: these files include each other in a loop:/' \
        -e 's/^tsort: /    /' >&2
    exit 1
fi
