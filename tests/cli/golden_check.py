"""chokecalc's outputs against the files in golden/, written by the program
before the range checks were added: everything those files hold must come out
byte for byte (JSON: as a JSON reader reads it); the checks may only be added
(the "analysis" object and the "kept" and "invalid" lists of each tab in JSON, the checks under each tab in the
text report, the columns after sizeLine in CSV, found by its name). Usage:
golden_check.py CHOKECALC [--update]

--update rewrites the golden files from the program's output, in the same
reduced form (without the added parts), for a change that is meant to alter
them; review the difference with git before committing it."""
import json
import pathlib
import re
import subprocess
import sys

here = pathlib.Path(__file__).parent
chokecalc = sys.argv[1]
update = "--update" in sys.argv[2:]


def without_analysis(value):
    if isinstance(value, dict):
        return {k: without_analysis(v) for k, v in value.items() if k not in ("analysis", "kept", "invalid")}
    if isinstance(value, list):
        return [without_analysis(v) for v in value]
    return value


def without_checks(text):
    # The checks follow each tab's size line: a heading and lines "    - ...";
    # the operating points follow them: a heading and indented lines.
    text = re.sub(r"(?m)^  (Pracovní body|Operating points)\n(    .*\n)+", "", text)
    return re.sub(r"(?m)^  (Kontroly|Checks)\n(    - .*\n)+", "", text)


def old_columns(csv):
    """The columns up to sizeLine, by the header's names: the worksheet's
    cells and labels (however many there are) and the size class and line,
    without the analysis's columns after them."""
    lines = csv.splitlines()
    count = lines[0].split(";").index("sizeLine") + 1
    return "".join(";".join(line.split(";")[:count]) + "\n" for line in lines)


failed = checked = 0
for line in (here / "golden" / "cases").read_text().splitlines():
    if not line.strip() or line.startswith("#"):
        continue
    name, *args = line.split()
    golden = here / "golden" / name
    expected = golden.read_text(encoding="utf-8")
    out = subprocess.run([chokecalc, *args], capture_output=True, check=True).stdout.decode()
    if update:
        if name.endswith(".json"):
            reduced = json.dumps(without_analysis(json.loads(out)), ensure_ascii=False) + "\n"
        elif name.endswith(".csv"):
            reduced = old_columns(out)
        else:
            reduced = without_checks(out)
        if name.endswith(".json"):
            changed = json.loads(reduced) != json.loads(expected)
        else:
            changed = reduced != expected
        if changed:
            golden.write_text(reduced, encoding="utf-8")
            print(f"updated: {name}")
        checked += 1
        continue
    if name.endswith(".json"):
        # What the output holds, read by a JSON reader: its layout may change.
        same = without_analysis(json.loads(out)) == json.loads(expected)
    elif name.endswith(".csv"):
        same = old_columns(out) == expected
    else:
        same = without_checks(out) == expected
    checked += 1
    if not same:
        failed += 1
        print(f"FAIL: {name} differs from the golden file")
if checked == 0:
    sys.exit("no case checked")
print(f"{checked} outputs checked")
sys.exit(1 if failed else 0)
