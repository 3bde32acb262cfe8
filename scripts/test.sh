#!/usr/bin/env bash
# Quick start: install what is missing, build, and run the whole test suite.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
ctest --test-dir build --output-on-failure --parallel 2 --timeout 600
