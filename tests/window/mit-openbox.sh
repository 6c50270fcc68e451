#!/usr/bin/env bash
# Runs a command on the current X display under the openbox window manager, as on a
# desktop: windows get frames, and focus follows what the window manager decides.
set -euo pipefail
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
# openbox owns the screen's window-manager selection once it is ready.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
"$@"
