#!/usr/bin/env bash
# Starts the real game window in a virtual screen from an empty profile and wins level 1 with the mouse:
# a press on the only pin's body, as a player would. Passes once the journal records the win.
#   tools/window_check.sh [BUILD_BIN_DIR]   (default: build/release/bin)
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build/release/bin}"
source tools/virtual_screen.sh

fail() {
    echo "window check: $1" >&2
    [[ -f "$work/profile/log.txt" ]] && tail -n 20 "$work/profile/log.txt" >&2
    exit 1
}

# Waits up to $2 seconds for the journal to hold an event named $1.
await_event() {
    local name="$1" limit="$2" waited=0
    until grep -q "\"name\":\"$name\"" "$work/profile/journal.jsonl" 2>/dev/null; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before $name"
        ((waited++ < limit * 2)) || fail "no $name after $limit s"
        sleep 0.5
    done
}

start_virtual_screen
start_game "$bin"

await_event ON_START_LEVEL 120
window="$(xdotool search --sync --name '^Pin & Polish$' | head -n 1)"
[[ -n "$window" ]] || fail "no game window"
sleep 2 # the level's opening curtain
# Level 1's pin lies across the middle of its vessel; this is its body in window points at 540x960.
xdotool mousemove --window "$window" 247 415
xdotool mousedown 1
sleep 0.2
xdotool mouseup 1
await_event TRACKING_ON_WIN_LEVEL 90
echo "window check: level 1 won with the mouse in a real window"
