#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the benchmarks need,
# when any of them is missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libgl-dev qt6-translations-l10n
    libgtest-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils imagemagick openbox
    dbus-daemon at-spi2-core python3-pyatspi
    fonts-liberation fonts-dejavu-core
    desktop-file-utils appstream dpkg-dev file time
    clang-14 libclang-rt-14-dev clang-format git
)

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
