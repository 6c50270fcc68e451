#!/usr/bin/env bash
# Installs what is missing, builds in release mode and runs the benchmarks; the table at the
# end gives every figure as a ratio against its baseline from the same run, first on the
# offscreen platform, then on an X server.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh bench
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DWENDELHAG_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target wendelhag_bench
echo "== offscreen platform"
QT_QPA_PLATFORM=offscreen build-bench/bench/wendelhag_bench "$@"
# Full screen wants a projector's screen.
QT_QPA_PLATFORM="offscreen:configfile=tests/bildschirme/1920x1080.json" \
    build-bench/bench/wendelhag_bench --benchmark_filter=Vollbild "$@"

# The same steps and waits on a real X server: the one of this session, or a virtual one of
# its own when there is none. Drawing into images is the same on both, so only the window's
# figures are measured again.
echo
echo "== X server"
nur='--benchmark_filter=Pumpe|Suche'
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    QT_QPA_PLATFORM=xcb build-bench/bench/wendelhag_bench "$nur" "$@"
else
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
        build-bench/bench/wendelhag_bench "$nur" "$@"
fi
