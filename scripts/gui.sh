#!/bin/bash
# Starts the program normally. On a working $DISPLAY it runs until its window is closed;
# otherwise it runs under Xvfb in a Wine desktop (Xvfb has no window manager: no
# captions, no maximizing), a screenshot goes to build/gui.png, and it is ended.
# Usage: scripts/gui.sh [build-dir] [wine-command]    (default build/x64 wine64)
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$ROOT/scripts/wine-env.sh"

BUILD=$(realpath -m "${1:-$ROOT/build/x64}")
WINE=$(halvix_wine_command "${2:-wine64}")
SHOT="$ROOT/build/gui.png"

halvix_wine_up
if [ -z "${HALVIX_XVFB_PID:-}" ]; then
    echo "gui: running on $DISPLAY until the window is closed"
    "$WINE" "$BUILD/halvix.exe" </dev/null
    exit 0
fi
"$WINE" explorer /desktop=halvix,1024x768 "$BUILD/halvix.exe" </dev/null >"$ROOT/build/gui.log" 2>&1 &
pid=$!
sleep "${HALVIX_GUI_SETTLE:-6}"
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" && rc=0 || rc=$?
    echo "gui: halvix.exe ended by itself (exit code $rc; see build/gui.log)" >&2
    exit 1
fi
import -window root "$SHOT"
# Ends the desktop and the program in it.
halvix_server_down
wait "$pid" 2>/dev/null || true
echo "gui: screenshot in build/gui.png"
