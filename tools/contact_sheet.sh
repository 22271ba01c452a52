#!/usr/bin/env bash
# Draws every story level and challenge stage at its start and just before its result (its stored solution
# played) into a few contact sheets, for a person to look over the levels side by side. Each level shows as a
# pair of pictures under its number (L for a story level, C for a challenge stage); the bar over the second one
# is green for a win, red for a loss and grey when the solution came to no result.
#   tools/contact_sheet.sh [OUT_DIR] [BUILD_BIN_DIR]   (defaults: shots/sheets, build/release/bin)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-shots/sheets}"
bin="${2:-build/release/bin}"
[[ -x "$bin/playtest" ]] || { echo "contact sheet: no $bin/playtest; build the release preset first" >&2; exit 2; }
mkdir -p "$out"
status=0
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$bin/playtest" --contact-sheets "$out" >"$out/playtest.log" 2>&1 || status=$?
# The game's own log goes to the file; the levels' outcomes and the sheets written to the terminal.
grep -E '^(Level|Challenge)[0-9]+: |^wrote ' "$out/playtest.log" || true
exit "$status"
