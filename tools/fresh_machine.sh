#!/usr/bin/env bash
# Tries ./play on a Debian 12 that has none of the game's packages: a minimal system made with debootstrap in
# FOLDER, the committed tree copied in, ./play --build-only run by a user who has sudo, then the game started on a
# virtual screen and its window saved as FOLDER/screen.xwd. Needs root, debootstrap and the network to Debian's
# packages; it takes a few minutes and is kept out of ./check.
#   tools/fresh_machine.sh FOLDER
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: tools/fresh_machine.sh FOLDER" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "tools/fresh_machine.sh must run as root (it makes a chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "needs debootstrap: apt-get install debootstrap" >&2; exit 1; }
repo=$(cd "$(dirname "$0")/.." && pwd)
folder=$(realpath -m "$1")
system=$folder/system
game=/home/player/game

if [ ! -x "$system/bin/bash" ]; then
    mkdir -p "$folder"
    debootstrap --variant=minbase bookworm "$system"
fi
cp /etc/resolv.conf "$system/etc/resolv.conf"
grep -q "$(hostname)" "$system/etc/hosts" || echo "127.0.1.1 $(hostname)" >>"$system/etc/hosts"
mounted=()
xvfb=
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    [ -z "$xvfb" ] || wait "$xvfb" 2>/dev/null || true
    # Something started in the system may still hold a device for a moment; it is let go once it ends.
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || umount --lazy "${mounted[i]}"; done
}
trap cleanup EXIT
for fs in proc sys dev dev/pts; do
    mount --bind "/$fs" "$system/$fs"
    mounted+=("$system/$fs")
done
clean_env=(/usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root)
in_system() { chroot "$system" "${clean_env[@]}" "$@"; }

# A player with sudo, as on a desktop; sudo itself is the one thing set up by hand.
in_system apt-get install -y -qq --no-install-recommends sudo >/dev/null
in_system id player >/dev/null 2>&1 || in_system useradd --create-home player
echo "player ALL=(ALL) NOPASSWD: ALL" >"$system/etc/sudoers.d/player"
rm -rf "$system$game"
mkdir -p "$system$game"
git -C "$repo" archive HEAD | tar -x -C "$system$game"
in_system chown -R player: "$game"

as_player() { in_system su player -c "cd $game; $*"; }
echo "== ./play --build-only, as a player with sudo"
as_player "nice ./play --build-only"

echo "== the game on a virtual screen"
screen=/tmp/screen
rm -rf "$system$screen" && mkdir -p "$system$screen" && chmod 777 "$system$screen"
# Started directly, not through a function, so that $! is the server itself.
chroot "$system" "${clean_env[@]}" Xvfb :71 -screen 0 1280x1024x24 -fbdir $screen -nolisten tcp >"$system$screen/xvfb.log" 2>&1 &
xvfb=$!
sleep 2
as_player "(DISPLAY=:71 exec ./play --profile $screen/profile >$screen/game.log 2>&1) & game=\$!; sleep 10;
    cp $screen/Xvfb_screen0 $screen/screen.xwd;
    if kill -0 \$game; then echo 'The game is running.'; kill \$game; else cat $screen/game.log; exit 1; fi"
cp "$system/tmp/screen/screen.xwd" "$folder/screen.xwd"
echo "The window: $folder/screen.xwd (the game's log: $system/tmp/screen/game.log)"
