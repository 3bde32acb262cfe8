#!/usr/bin/env bash
# Builds the libFuzzer targets with clang 14 (address and undefined-behaviour
# sanitizers, coverage in the libraries as well as in the targets) and fuzzes
# each for a bounded time, starting from the committed seed corpus. Any crash or
# broken property fails. Usage: scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCHOKE_BUILD_GUI=OFF -DBUILD_TESTING=OFF -DCHOKE_BUILD_BENCH=OFF -DCHOKE_BUILD_FUZZERS=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" >/dev/null
cmake --build build-fuzz
targets=(recalculate cli_args design catalogue core_texts)
for target in "${targets[@]}"; do
    corpus=$(mktemp -d)
    cp tests/fuzz/corpus/$target/* "$corpus"/
    echo "fuzzing $target for ${seconds}s"
    status=0
    (cd build-fuzz && ./bin/${target}_fuzzer -max_total_time="$seconds" -max_len=512 \
        -timeout=10 -print_final_stats=1 "$corpus") >build-fuzz/$target.log 2>&1 || status=$?
    rm -rf "$corpus"
    tail -8 build-fuzz/$target.log
    if [[ $status -ne 0 ]]; then
        # What failed and the input that did it, for a regular test to replay.
        grep -E "property failed|runtime error|ERROR:|SUMMARY:|Base64:|Test unit written" \
            build-fuzz/$target.log | head -20 >&2 || true
        echo "fuzzing $target found a failure: build-fuzz/$target.log" >&2
        exit 1
    fi
done
echo "fuzzing: ${#targets[@]} passed, 0 failed"
