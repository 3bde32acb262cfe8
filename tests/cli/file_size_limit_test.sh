#!/usr/bin/env bash
# A file-size limit (ulimit -f) reached while chokecalc writes: its output to a
# file or a design with --save. The write fails as "File too large" with one
# line on standard error and status 1, the old design file is kept whole and
# no temporary file is left; the signal the limit sends kills nothing.
set -uo pipefail
chokecalc=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }

# A limit of 1 KiB: the JSON report of both tabs is longer.
(ulimit -f 1; exec "$chokecalc" --format json >out.json 2>err)
status=$?
[[ $status -eq 1 ]] || fail "output past the limit: status $status"
[[ $(wc -l <err) -eq 1 && $(cat err) == *"File too large"* ]] || fail "output past the limit: $(cat err)"

"$chokecalc" --save d.choke >/dev/null || fail "the first save failed"
cp d.choke before.choke
long=$(printf '1%.0s' $(seq 900))
(ulimit -f 1; exec "$chokecalc" --save d.choke "up.C3=$long" >/dev/null 2>err)
status=$?
[[ $status -eq 1 ]] || fail "save past the limit: status $status"
[[ $(wc -l <err) -eq 1 && $(cat err) == *"d.choke"* && $(cat err) == *"larger than the system allows"* ]] ||
    fail "save past the limit: $(cat err)"
cmp -s d.choke before.choke || fail "the old design file changed"
[[ -z $(find . -name '.save-*') ]] || fail "a temporary file was left"
echo "file size limit: ok"
