#!/bin/sh
# Runs a command under a real X server (Xvfb) with a window manager
# (openbox), where every title or state the program sets comes back to it as
# an event, as on a user's desktop; the offscreen platform has no such echo.
# Exits with 77 (skipped) on a machine without Xvfb or openbox.
set -eu
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v openbox >/dev/null 2>&1; then
    echo "under_window_manager.sh: Xvfb or openbox is not installed" >&2
    exit 77
fi
work=$(mktemp -d)
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids="$!"
tries=0
until [ -s "$work/display" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ]; then
        echo "under_window_manager.sh: Xvfb did not start" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY

# openbox sets its check window on the root once it manages the screen.
HOME="$work" openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids="$! $pids"
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ]; then
        echo "under_window_manager.sh: openbox did not start" >&2
        cat "$work/openbox.log" >&2
        exit 1
    fi
    sleep 0.1
done

VELLIX_TEST_PLATFORM=xcb "$@"
