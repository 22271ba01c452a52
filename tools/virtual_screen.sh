# Sourced by the tools that run the real game window: a virtual screen (Xvfb) and the game in it on a fresh
# profile under $work, both ended and $work removed when the tool exits.
work="$(mktemp -d)"
game_pid=""
xvfb_pid=""
cleanup() {
    [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Starts the virtual screen and points DISPLAY at it once it answers.
start_virtual_screen() {
    local display=":$((90 + RANDOM % 400))"
    Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY="$display"
    for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
}

# Starts the game from the programs in $1 on a fresh profile, at 540x960.
start_game() {
    "$1/pinpolish" --profile "$work/profile" --size 540x960 --seed 7 >"$work/game.log" 2>&1 &
    game_pid=$!
}
