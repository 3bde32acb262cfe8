#!/usr/bin/env bash
# Configures and builds the project into build/ (executables in build/bin/),
# with the tests and the benchmarks. Further arguments go to cmake's configure
# step (scripts/test.sh adds -DCHOKE_WERROR=ON -DCHOKE_REQUIRE_FORMAT_CHECK=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCHOKE_BUILD_GUI=ON \
    -DBUILD_TESTING=ON -DCHOKE_BUILD_BENCH=ON "$@" >/dev/null
cmake --build build --parallel
