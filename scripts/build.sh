#!/usr/bin/env bash
# Configures and builds the project into build/ (executables in build/bin/).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCHOKE_BUILD_GUI=ON >/dev/null
cmake --build build --parallel
