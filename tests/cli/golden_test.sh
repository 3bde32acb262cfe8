#!/usr/bin/env bash
# chokecalc's outputs, byte for byte, against the files in golden/.
# Usage: golden_test.sh CHOKECALC
set -uo pipefail
chokecalc=$1
here=$(cd "$(dirname "$0")" && pwd)
failed=0
checked=0
while read -r file args; do
    [[ -z $file || $file == \#* ]] && continue
    # shellcheck disable=SC2086
    if ! cmp -s <("$chokecalc" $args) "$here/golden/$file"; then
        echo "FAIL: $file differs:"
        # shellcheck disable=SC2086
        diff <("$chokecalc" $args) "$here/golden/$file" | head -20
        failed=1
    fi
    checked=$((checked + 1))
done <"$here/golden/cases"
((checked > 0)) || { echo "no case checked"; exit 1; }
echo "$checked outputs checked"
exit $failed
