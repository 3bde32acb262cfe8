#!/usr/bin/env bash
# Quick start: install what building and running need, build the programs, and
# start the Choke Designer window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel --target chokedesigner chokecalc
exec build/bin/chokedesigner "$@"
