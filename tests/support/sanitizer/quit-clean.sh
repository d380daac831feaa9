#!/usr/bin/env bash
# Starts the game of a sanitizer build against the stand-in servers, without a display, and requires that it ends with
# status 0 when it quits: a leak report, or any other report of the sanitizers, makes it end with 1.
#   quit-clean.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source "$(dirname "$0")/../../../scripts/common.sh"
scratch=$(mktemp -d)
trap 'stop_standin; rm -rf "$scratch"' EXIT
start_standin "$build" "$scratch/settings.json"
status=0
XDG_DATA_HOME=$scratch/data SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$build/gamehall" --settings "$scratch/settings.json" --frames 120 || status=$?
echo "The game ended with status $status."
exit "$status"
