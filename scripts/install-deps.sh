#!/usr/bin/env bash
# Installs the Debian packages the project needs, and only those that are missing.
# Usage: scripts/install-deps.sh [run|test|bench]
set -euo pipefail

# qt6-base-dev brings Qt PrintSupport along; qt6-svg-dev is what libqt6svg6-dev names;
# qt6-l10n-tools (lupdate, lrelease) and qt6-tools-dev (their CMake) build the translations in.
pakete=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev fonts-dejavu-core fonts-liberation)
case "${1:-run}" in
    run) pakete+=(xvfb xauth) ;;
    test) pakete+=(xvfb xauth xdotool x11-utils openbox clang libclang-rt-14-dev desktop-file-utils dpkg-dev file poppler-utils libxml2-utils shared-mime-info at-spi2-core python3-pyatspi dbus) ;;
    bench) pakete+=(libbenchmark-dev xvfb xauth x11-utils) ;;
    *) echo "usage: $0 [run|test|bench]" >&2; exit 2 ;;
esac

fehlend=()
for p in "${pakete[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0

echo "Installing: ${fehlend[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
