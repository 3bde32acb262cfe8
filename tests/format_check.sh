#!/usr/bin/env bash
# Every C++ file of the checkout follows the committed .clang-format, as
# clang-format 14 (Debian 12's) formats it: other versions format some
# constructs differently. Fails when it finds no file to check.
# Usage: format_check.sh CLANG_FORMAT
set -uo pipefail
clang_format=$1
cd "$(dirname "$0")/.."
version=$("$clang_format" --version) || { echo "cannot run $clang_format"; exit 1; }
[[ $version == *"version 14."* ]] || { echo "clang-format 14 expected, found: $version"; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null)
((${#files[@]} > 0)) || { echo "no C++ files to check (not a git checkout?)"; exit 1; }
"$clang_format" --dry-run --Werror "${files[@]}"
