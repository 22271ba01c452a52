#!/usr/bin/env bash
# The long monkey: random touches for hours of game time, in runs of ten game-minutes, each from its own level,
# seed and state of the outside services (healthy, ads that never fill or fail as they show, no network, a slow
# network, consent refused or failing). A run fails when the game crashes, logs an error, trips a sanitizer or
# leaves nothing to touch for a minute; its log is kept.
#   tools/monkey_run.sh [GAME_HOURS] [JOBS] [BUILD_BIN_DIR] [OUT_DIR]
#   (defaults: 10, 3, build/sanitize/bin, shots/monkey)
set -uo pipefail
cd "$(dirname "$0")/.."
hours="${1:-10}"
jobs="${2:-3}"
bin="$(realpath "${3:-build/sanitize/bin}")"
out="${4:-shots/monkey}"
[[ -x "$bin/playtest" ]] || { echo "monkey: no $bin/playtest; build that preset first" >&2; exit 2; }
mkdir -p "$out"
out="$(realpath "$out")"
minutes_a_run=${PP_MONKEY_MINUTES:-10}
runs=$(awk -v h="$hours" -v m="$minutes_a_run" 'BEGIN { r = int((h * 60 + m - 1) / m); print (r < 1 ? 1 : r) }')
max_level=$(sed -n 's/^maxLevel: *\([0-9]*\).*/\1/p' content/catalogs/game_config.yaml)
services=("" "no_fill: all" "display_failure: all" "offline: true" "latency: 5" "consent: refuse" "consent: error"
          "no_fill: interstitial, rewarded")

one_run() {
    local i="$1" dir="$out/run_$1"
    mkdir -p "$dir"
    printf '%s\n' "${services[i % ${#services[@]}]}" >"$dir/services.txt"
    {
        # Every eighth run is a first launch; the others start at a level spread over the campaign.
        if ((i % 8 != 0)); then
            echo "set DONE_INTRO_Intro 1"
            echo "set INDEX_LEVEL_CURRENT $(((i * 7) % max_level + 1))"
        fi
        echo "monkey $((minutes_a_run * 60))"
        echo "status"
    } >"$dir/script.txt"
    local started=$SECONDS status=0
    PP_CONTENT="$PWD/content" SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null LP_NUM_THREADS=0 \
        ASAN_OPTIONS=detect_leaks=0:alloc_dealloc_mismatch=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$bin/playtest" --seed "$((i + 1))" --size 442x960 --services "$dir/services.txt" --profile "$dir/profile" \
        "$dir/script.txt" >"$dir/out.txt" 2>"$dir/err.txt" || status=$?
    if ((status == 0)) && ! grep -q "runtime error\|AddressSanitizer" "$dir/err.txt"; then
        echo "run $i: ok in $((SECONDS - started)) s: $(tail -1 "$dir/out.txt")"
        rm -rf "$dir/profile"
    else
        echo "run $i: FAILED (status $status) in $((SECONDS - started)) s: $(grep -v '^[0-9][0-9]:' "$dir/err.txt" | grep -v 'ALSA\|AL lib\|XDG' | head -3 | tr '\n' ' ')"
    fi
}
export -f one_run
export out bin max_level minutes_a_run
started=$SECONDS
# PP_MONKEY_FIRST starts at a later run, so that a second machine or a second copy shares the work.
seq "${PP_MONKEY_FIRST:-0}" $((runs - 1)) | xargs -P "$jobs" -I{} bash -c "$(declare -p services); one_run {}" | tee "$out/summary.txt"
failed=$(grep -c FAILED "$out/summary.txt")
echo "monkey: $runs runs of $minutes_a_run game-minutes ($((runs * minutes_a_run)) in all), $failed failed, $((SECONDS - started)) s"
((failed == 0))
