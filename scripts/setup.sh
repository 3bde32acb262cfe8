#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing. Uses sudo when not run as root.
# Usage: scripts/setup.sh run    what building and running the programs need
#        scripts/setup.sh test   that, and what the tests, benchmarks and fuzzing need
set -euo pipefail

run_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libgl-dev qt6-translations-l10n nlohmann-json3-dev zlib1g-dev
    fonts-liberation
)
test_packages=(
    libgtest-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils imagemagick openbox
    dbus-daemon at-spi2-core python3-pyatspi
    fonts-dejavu-core
    desktop-file-utils appstream dpkg-dev file time poppler-utils lintian
    clang-14 libclang-rt-14-dev clang-format git
)

case "${1:-test}" in
    run) packages=("${run_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
