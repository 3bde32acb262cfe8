#!/usr/bin/env bash
# Redraws the committed pictures from draw_artwork.cpp.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake -S . -B build -G Ninja -DCHOKE_BUILD_GUI=ON >/dev/null
cmake --build build --target draw_artwork
QT_QPA_PLATFORM=offscreen build/bin/draw_artwork resources/artwork
