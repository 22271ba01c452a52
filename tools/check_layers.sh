#!/usr/bin/env bash
# Each layer includes only the layers below it: engine < platform < tamsel < game.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
check() {
    local folder=$1 pattern=$2
    [ -d "$folder" ] || return 0
    if grep -rn -E "#include [\"<]($pattern)/" "$folder"; then
        echo "layering: $folder includes a layer above it" >&2
        status=1
    fi
}
check src/engine 'platform|tamsel|game'
check src/platform 'tamsel|game'
check src/tamsel 'game'
# The game's state is read by every subsystem, so it stands on nothing else of the game.
check src/game/state 'game/(flow|feedback|levels|elements|cast|wardrobe|rooms|cutscenes|screens|services)'
exit $status
