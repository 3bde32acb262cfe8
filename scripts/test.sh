#!/usr/bin/env bash
# Quick start: install what is missing, build, and run the whole test suite:
# unit, widget, end-to-end and package tests on the Release build, then the
# core, the CLI and the widget tests again built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and last a bounded libFuzzer run of each fuzz
# target (CHOKE_FUZZ_SECONDS per target, 60 by default). Exits non-zero on any
# failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
# A new compiler warning fails the build, and the format check must run.
scripts/build.sh -DCHOKE_WERROR=ON -DCHOKE_REQUIRE_FORMAT_CHECK=ON
ctest --test-dir build --output-on-failure --timeout 600 --no-tests=error

echo "== sanitizers (address, undefined) =="
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DCHOKE_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-asan --parallel
ASAN_OPTIONS=abort_on_error=0:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure --timeout 900 --no-tests=error -E '^(package|e2e)\.'

echo "== fuzzing =="
scripts/fuzz.sh "${CHOKE_FUZZ_SECONDS:-60}"
