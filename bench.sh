#!/usr/bin/env bash
# Installs what is missing, builds in release mode and runs the benchmarks; the table at the
# end gives every figure as a ratio against its baseline from the same run.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh bench
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DWENDELHAG_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target wendelhag_bench
QT_QPA_PLATFORM=offscreen build-bench/bench/wendelhag_bench "$@"
