#!/usr/bin/env bash
# Measures the processor the real game uses in a virtual screen while shown, minimised and shown again: its
# share of one core over a few seconds each, from the kernel's count of its user and system time.
#   tools/minimised_cpu.sh [BUILD_BIN_DIR] [SECONDS]   (defaults: build/release/bin, 10)
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build/release/bin}"
seconds="${2:-10}"
source tools/virtual_screen.sh

ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
# Prints the share of one core the game used over the measuring time, in per cent.
measure() {
    local label="$1" before after hz
    hz=$(getconf CLK_TCK)
    before=$(ticks)
    sleep "$seconds"
    after=$(ticks)
    awk -v l="$label" -v t=$((after - before)) -v hz="$hz" -v s="$seconds" \
        'BEGIN { printf "%-10s %6.2f%% of a core (%d ticks in %d s)\n", l, 100 * t / hz / s, t, s }'
}

start_virtual_screen
start_game "$bin"
for _ in $(seq 240); do
    grep -q '"name":"ON_START_LEVEL"' "$work/profile/journal.jsonl" 2>/dev/null && break
    kill -0 "$game_pid" 2>/dev/null || { echo "minimised cpu: the game ended" >&2; exit 1; }
    sleep 0.5
done
window="$(xdotool search --sync --name '^Pin & Polish$' | head -n 1)"
sleep 3 # the level's opening curtain
measure shown
# Without a window manager, unmapping the window is what minimising it does: the game hears it minimised.
xdotool windowunmap "$window"
sleep 1
measure minimised
xdotool windowmap "$window"
sleep 1
measure restored
