#!/usr/bin/env bash
# Starts the game of a sanitizer build against the stand-in servers and requires that it ends with status 0 when it
# quits: a leak report, or any other report of the sanitizers, makes it end with 1. The game draws in a window on an X
# server of its own, as on a desktop, where the window's library opens the desktop's message bus; without Xvfb it draws
# off screen.
#   quit-clean.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source "$(dirname "$0")/../../../scripts/common.sh"
scratch=$(mktemp -d)
xserver=
trap 'stop_standin; [[ -z $xserver ]] || kill "$xserver" 2>/dev/null || true; rm -rf "$scratch"' EXIT

display=(SDL_VIDEODRIVER=offscreen)
if command -v Xvfb >/dev/null; then
    mkfifo "$scratch/ready"
    exec {ready}<>"$scratch/ready"
    Xvfb -displayfd "$ready" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
    xserver=$!
    read -r -t 20 number <&"$ready" || { echo "The X server did not start." >&2; exit 1; }
    display=(DISPLAY=":$number")
fi

start_standin "$build" "$scratch/settings.json"
status=0
env "${display[@]}" XDG_DATA_HOME="$scratch/data" SDL_AUDIODRIVER=dummy \
    "$build/gamehall" --settings "$scratch/settings.json" --frames 120 || status=$?
echo "The game ended with status $status."
exit "$status"
