#!/usr/bin/env python3
"""The traverse command against a commercial tool's traverses of two real
wells (tests/data/traverse): each correlation's pressure at the survey points,
from the wellhead down to and including the first point at 90 degrees or more
(Sawgrass 9) or to MD 10000 ft (Cleveland 6), against the reference curve of
the same method interpolated linearly in MD. Prints the table of the largest
differences and fails where one exceeds its bound.

    check_traverse.py --tool PIPECORR --data DIR --work DIR [--report FILE.md]
"""

import argparse
import csv
import os
import subprocess
import sys

# Sawgrass 9: 2.441 in tubing, 0.00065 in roughness, 220 psia at the wellhead,
# 35 degAPI oil, gas 0.65 with 0.5 % CO2, water 1.07, 165 degF at the deepest
# TVD. Scenario: liquid rate, water cut, GLR, wellhead temperature.
SAWGRASS = {"A": (500.0, 0.50, 4500.0, 100.0), "B": (250.0, 0.25, 6000.0, 90.0)}

# Correlation, reference file, its column suffix, bound in psi, extra options.
# pipes7 is bounded at 85 psi (the reference applies a bubble-flow correction
# pipes7 does not have), pipes6 and Beggs and Brill at 40 psi; pipes10 is not
# the reference's mechanistic model and is only guarded against regression.
SAWGRASS_CHECKS = [
    ("pipes6", "sawgrass9_traverse_duns_ros_AB.csv", 40.0, []),
    ("pipes7", "sawgrass9_traverse_hagedorn_brown_griffith_wallis_AB.csv", 85.0, []),
    ("pipes10", "sawgrass9_traverse_ansari_AB.csv", 150.0, []),
    ("beggs-brill", "sawgrass9_traverse_beggs_brill_palmer_AB.csv", 40.0, ["--holdup-correction", "palmer"]),
]


def read_table(path):
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    head = [h.strip() for h in rows[0]]
    return head, [[c.strip() for c in r] for r in rows[1:] if r]


def interp(xs, ys, x):
    for i in range(1, len(xs)):
        if xs[i] >= x:
            f = (x - xs[i - 1]) / (xs[i] - xs[i - 1])
            return ys[i - 1] + f * (ys[i] - ys[i - 1])
    return None


def run_tool(tool, args):
    p = subprocess.run([tool, "traverse"] + args, capture_output=True, text=True)
    return p.returncode, p.stdout, p.stderr


def max_difference(out_csv, name, ref_md, ref_p, survey_md):
    head, rows = read_table(out_csv)
    md_col, p_col = head.index("md"), head.index("p_" + name)
    computed = {float(r[md_col]): float(r[p_col]) for r in rows if r[p_col] != ""}
    worst = 0.0
    for md in survey_md:
        if md not in computed:
            return None  # the traverse stopped before this survey point
        ref = interp(ref_md, ref_p, md)
        if ref is not None:
            worst = max(worst, abs(computed[md] - ref))
    return worst


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tool", required=True)
    ap.add_argument("--data", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--report")
    ap.add_argument("--correlations", help="only these (comma-separated)")
    a = ap.parse_args()
    os.makedirs(a.work, exist_ok=True)
    only = set(a.correlations.split(",")) if a.correlations else None
    failures, table = [], []

    survey = os.path.join(a.data, "sawgrass9_survey.csv")
    head, rows = read_table(survey)
    md = [float(r[0]) for r in rows]
    inc = [float(r[1]) for r in rows]
    last = next(i for i, v in enumerate(inc) if v >= 90.0)
    compared = md[: last + 1]
    for scen, (ql, wc, glr, wht) in SAWGRASS.items():
        for name, ref_file, bound, extra in SAWGRASS_CHECKS:
            if only and name not in only:
                continue
            rhead, rrows = read_table(os.path.join(a.data, ref_file))
            col = rhead.index(scen)
            ref_md = [float(r[0]) for r in rrows]
            ref_p = [float(r[col]) for r in rrows]
            out = os.path.join(a.work, "sawgrass9_%s_%s.csv" % (scen, name))
            # The command in the form the validation documents.
            args = ["--survey", survey, "--units", "field", "--correlation", name, "--whp", "220",
                    "--wht", repr(wht), "--bht", "165", "--id", "2.441", "--roughness", "0.00065",
                    "--oil-rate", repr(ql * (1 - wc)), "--water-rate", repr(ql * wc), "--glr", repr(glr),
                    "--api", "35", "--gas-sg", "0.65", "--water-sg", "1.07", "--co2", "0.005",
                    "--csv", out] + extra
            rc, so, se = run_tool(a.tool, args)
            if not os.path.exists(out):
                failures.append("Sawgrass 9 %s %s: no CSV (exit %d): %s" % (scen, name, rc, se.strip()))
                continue
            d = max_difference(out, name, ref_md, ref_p, compared)
            table.append(("Sawgrass 9", scen, name, d, bound))
            if d is None or d > bound:
                failures.append("Sawgrass 9 %s %s: max |dp| %s psi above %g psi (%s)"
                                % (scen, name, "n/a" if d is None else "%.1f" % d, bound, so.strip()))

    # Cleveland 6 with Beggs and Brill, to MD 10000 ft: the survey is cut
    # there (a point interpolated at 10000 ft) and the temperature is linear
    # in the survey point index.
    if not only or "beggs-brill" in only:
        head, rows = read_table(os.path.join(a.data, "cleveland6_survey.csv"))
        pts = [(float(r[0]), float(r[1])) for r in rows]
        cut = [p for p in pts if p[0] < 10000.0]
        nxt = next(p for p in pts if p[0] >= 10000.0)
        prev = cut[-1]
        cut.append((10000.0, prev[1] + (nxt[1] - prev[1]) * (10000.0 - prev[0]) / (nxt[0] - prev[0])))
        cut_path = os.path.join(a.work, "cleveland6_survey_to_10000ft.csv")
        with open(cut_path, "w", encoding="utf-8") as f:
            f.write("MD,Inc\n" + "".join("%r,%r\n" % p for p in cut))
        rhead, rrows = read_table(os.path.join(a.data, "cleveland6_traverse_beggs_brill.csv"))
        ref_md = [float(r[0]) for r in rrows]
        ref_p = [float(r[1]) for r in rrows]
        for corr_name in ("none", "payne", "palmer"):
            out = os.path.join(a.work, "cleveland6_%s.csv" % corr_name)
            args = ["--survey", cut_path, "--units", "field", "--correlation", "beggs-brill", "--whp", "150",
                    "--temperature", "linear-index", "--wht", "85", "--bht", "160", "--id", "2.441",
                    "--roughness", "0.0006", "--oil-rate", "400", "--water-rate", "500", "--glr", "2000",
                    "--api", "36", "--gas-sg", "0.75", "--water-sg", "1.05", "--holdup-correction", corr_name,
                    "--csv", out]
            rc, so, se = run_tool(a.tool, args)
            if not os.path.exists(out):
                failures.append("Cleveland 6 beggs-brill %s: no CSV (exit %d): %s" % (corr_name, rc, se.strip()))
                continue
            d = max_difference(out, "beggs-brill", ref_md, ref_p, [p[0] for p in cut])
            # The reference curve is not the uncorrected method (79 psi off):
            # a corrected holdup is bounded, Palmer's being the closest.
            bound = 40.0 if corr_name == "palmer" else float("inf")
            table.append(("Cleveland 6", "-", "beggs-brill (%s)" % corr_name, d, bound))
            if d is None or d > bound:
                failures.append("Cleveland 6 beggs-brill %s: max |dp| %s psi above %g psi"
                                % (corr_name, "n/a" if d is None else "%.1f" % d, bound))

    lines = ["| well | scenario | correlation | max abs dp [psi] | bound [psi] |",
             "|---|---|---|---|---|"]
    for w, s, n, d, b in table:
        lines.append("| %s | %s | %s | %s | %s |" % (w, s, n, "n/a" if d is None else "%.1f" % d,
                                                       "-" if b == float("inf") else "%g" % b))
    print("\n".join(lines))
    if a.report:
        with open(a.report, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
    for f in failures:
        print("FAIL: " + f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
