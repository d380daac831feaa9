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

source "$root/scripts/common.sh"
scratch=$(mktemp -d)
trap 'stop_standin; rm -rf "$scratch"' EXIT
start_standin "$root/build" "$scratch/settings.json"
"$root/build/gamehall" --settings "$scratch/settings.json" "$@"
