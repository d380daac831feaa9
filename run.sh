#!/usr/bin/env bash
# Installs what is missing, builds the client and starts it in a window.
#   ./run.sh                   plays against the stand-in servers, which run as long as the client does
#   ./run.sh --settings FILE   plays against the servers that FILE names
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-} ]]; then
    echo "There is no display to open the game's window on: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    echo "Start this from a desktop. ./test.sh needs no display and leaves pictures of every screen in build/shots/." >&2
    exit 1
fi

(
    cd "$root"
    source scripts/common.sh
    install_packages
    build default gamehall standin resources
)

for argument in "$@"; do
    if [[ $argument == --settings || $argument == --settings=* ]]; then
        exec "$root/build/gamehall" "$@"
    fi
done

scratch=$(mktemp -d)
"$root/build/standin" --free-ports --write-settings "$scratch/settings.json" &
standin=$!
trap 'kill $standin 2>/dev/null || true; wait $standin || true; rm -rf "$scratch"' EXIT
until [[ -s $scratch/settings.json ]]; do
    kill -0 $standin 2>/dev/null || { echo "The stand-in servers did not start." >&2; exit 1; }
    sleep 0.05
done
"$root/build/gamehall" --settings "$scratch/settings.json" "$@"
