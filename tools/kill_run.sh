#!/usr/bin/env bash
# Kills the game (SIGKILL) two hundred times at random moments of buying, claiming and winning, and checks after
# each kill that the profile opens, its store is whole and its coins agree with what was earned and spent.
#   tools/kill_run.sh [KILLS] [BUILD_BIN_DIR]   (defaults: 200, build/release/bin)
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-200}"
bin="${2:-build/release/bin}"
[[ -x "$bin/play_tests" ]] || { echo "kills: no $bin/play_tests; build that preset first" >&2; exit 2; }
PP_KILLS="$kills" PP_CONTENT="$PWD/content" SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null LP_NUM_THREADS=0 \
    ASAN_OPTIONS=detect_leaks=0:alloc_dealloc_mismatch=0 \
    "$bin/play_tests" --gtest_filter='Kills.*' 2>&1 | grep -E '^kills:|Failure|FAILED|OK \]| at .*: ' || true
