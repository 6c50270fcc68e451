#!/usr/bin/env bash
# Runs a command on a session bus of its own with the accessibility bus up, as on a desktop
# where a screen reader listens: at-spi2-core's bus launcher starts the accessibility bus and
# its registry, and Qt programs started from the command talk to it.
set -euo pipefail
if [ -z "${WENDELHAG_EIGENER_BUS:-}" ]; then
    WENDELHAG_EIGENER_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
launcher=""
for d in /usr/libexec /usr/lib/at-spi2-core /usr/lib/x86_64-linux-gnu/at-spi2-core; do
    [ -x "$d/at-spi-bus-launcher" ] && launcher="$d/at-spi-bus-launcher" && break
done
if [ -z "$launcher" ]; then
    echo "at-spi-bus-launcher not found: at-spi2-core is missing" >&2
    exit 1
fi
# The launcher keeps its bus's socket in the runtime folder: one of this run's own, so that
# runs side by side do not meet.
laufzeit=$(mktemp -d)
export XDG_RUNTIME_DIR="$laufzeit"
"$launcher" --launch-immediately &
bus=$!
trap 'kill $bus 2>/dev/null || true; rm -rf "$laufzeit"' EXIT
# The launcher owns org.a11y.Bus once the accessibility bus is up; at most five seconds.
# Asked without activating it, so that the bus does not start a second launcher.
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
    sleep 0.05
done
"$@"
