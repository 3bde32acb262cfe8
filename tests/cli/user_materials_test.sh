#!/usr/bin/env bash
# The user's materials file: rows added and replaced by id, marked as the
# user's; a bad file named once on standard error, the shipped materials
# still usable; without a material in play nothing is said.
set -euo pipefail
chokecalc=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME=$data
mkdir -p "$data/chokedesigner"
file=$data/chokedesigner/materials.json
fail() { echo "FAIL: $*" >&2; exit 1; }

cat > "$file" <<'JSON'
{"materials": [
 {"id": "iron-powder-26", "name": "Mix 26, measured", "maker": "Lab", "family": "iron-powder",
  "initialPermeability": 75, "saturation100C": 1.5, "rollOff": {"a": 0.01, "b": 1e-9, "c": 1.8},
  "coreLoss": {"form": "steinmetz", "k": 1, "alpha": 1.5, "beta": 2}, "ages": true,
  "source": "our bench", "note": "measured"},
 {"id": "lab-ferrite", "name": "Lab ferrite", "maker": "Lab", "family": "ferrite",
  "initialPermeability": 2000, "saturation100C": 0.35, "rollOff": null,
  "coreLoss": {"form": "steinmetz", "k": 2, "alpha": 1.3, "beta": 2.5}, "ages": false,
  "source": "our bench", "note": "gapped"}]}
JSON
list=$("$chokecalc" --materials --format json)
python3 - "$list" <<'PY' || fail "the user's rows are not in the list"
import json, sys
rows = json.loads(sys.argv[1])["materials"]
ids = [r["id"] for r in rows]
assert len(rows) == 17 and ids[3] == "iron-powder-26" and ids[-1] == "lab-ferrite", ids
assert rows[3]["user"] and rows[3]["name"] == "Mix 26, measured" and rows[-1]["user"]
assert not rows[0]["user"]
PY
"$chokecalc" --materials | grep -q "^    Mix 26, measured (user's) (Lab)" || fail "text list does not mark the user's row"
# The replaced row is the one the analysis uses.
"$chokecalc" --format json down.material=iron-powder-26 |
    python3 -c 'import json,sys; c=json.load(sys.stdin)["down"]["analysis"]["core"]; assert c["saturation"] == 1500, c' ||
    fail "the user's row is not used"

printf '{"materials": [{"id": "x"}]}' > "$file"
err=$("$chokecalc" down.material=ferrite-n87 2>&1 >/dev/null) || fail "a bad file stops chokecalc"
[[ $(printf '%s\n' "$err" | wc -l) -eq 1 ]] || fail "not one line: $err"
[[ $err == *"$file"*"materials[0].name is missing"* ]] || fail "the file or its problem not named: $err"
[[ $("$chokecalc" 2>&1 >/dev/null) == "" ]] || fail "named without a material in play"
[[ $("$chokecalc" --materials 2>/dev/null | grep -c '^[a-z]') -eq 16 ]] || fail "the shipped materials are not all there"

# A file that is there but cannot be reached is named, not silently passed over.
unreachable() {  # unreachable DESCRIPTION EXPECTED-REASON
    local err
    err=$("$chokecalc" --lang en down.material=ferrite-n87 2>&1 >/dev/null) || fail "$1 stops chokecalc"
    [[ $(printf '%s\n' "$err" | wc -l) -eq 1 && $err == *"$file"*"cannot be read ($2)"* ]] ||
        fail "$1: $err"
}
rm -f "$file"
ln -s "$data/nowhere.json" "$file"
unreachable "a dangling link" "no such file or folder"
rm -f "$file"
ln -s "$file" "$file"
unreachable "a loop of links" "the symbolic links form a loop"
rm -f "$file"
if [[ $(id -u) -ne 0 ]]; then
    echo '{"materials": []}' >"$file"
    chmod 000 "$data/chokedesigner"
    unreachable "a folder without access" "permission denied"
    chmod 755 "$data/chokedesigner"
fi
# Nothing there at all: nothing to say.
[[ $("$chokecalc" down.material=ferrite-n87 2>&1 >/dev/null) == "" ]] || fail "a missing file is named"

# The search reads all three files: each one it cannot use is named once,
# the shipped data searched.
printf '{"materials": [{"id": "x"}]}' > "$file"
printf '{"shapes": [{"id": "a\\u0000b", "outerDiameter": 10, "innerDiameter": 5, "height": 3}], "parts": []}' \
    > "$data/chokedesigner/cores.json"
printf '{"wires": [{"id": "w", "id": "v", "kind": "round", "conductor": 1, "outer": 1.1}]}' \
    > "$data/chokedesigner/wires.json"
err=$("$chokecalc" --lang en --suggest down --top 1 2>&1 >/dev/null) || fail "a bad file stops the search"
[[ $(printf '%s\n' "$err" | wc -l) -eq 3 ]] || fail "not one line per file: $err"
[[ $err == *"materials.json"*"materials[0].name is missing"* ]] || fail "materials not named: $err"
[[ $err == *"cores.json"*"shapes[0].id holds a control"* ]] || fail "cores not named: $err"
[[ $err == *"wires.json"*"holds wires.id twice"* ]] || fail "wires not named: $err"
rm -f "$file" "$data/chokedesigner/cores.json" "$data/chokedesigner/wires.json"
echo "user materials: ok"
