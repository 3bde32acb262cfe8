#!/usr/bin/env bash
# Quick start: install what is missing, build, and start the Choke Designer window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec build/bin/chokedesigner "$@"
