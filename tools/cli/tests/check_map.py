#!/usr/bin/env python3
"""Checks the slug-flow map drawn by `pipecorr map`.

For a few maps: the SVG parses as XML, rsvg-convert renders it to a PNG of the
document's size, and the drawn boundary follows the grid data of the map's CSV:
every boundary vertex lies on a grid edge whose two nodes have opposite signs
of the stability value (positive = slug flow), at the zero of the linear
interpolation between them, and every such edge carries a vertex. The shaded
region covers every positive node and no negative one, and the operating
point sits where its velocities put it.
"""
import argparse
import csv
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
PX_TOL = 0.01  # pixel coordinates are written with three decimals


def fail(msg):
    print("FAIL:", msg)
    sys.exit(1)


def read_grid(path):
    with open(path, newline="") as f:
        rows = list(csv.reader(f))
    if rows[0] != ["VSL [m/s]", "VSG [m/s]", "STAB [Pa/m]"]:
        fail("CSV header %r" % rows[0])
    vsl, vsg, stab = [], [], {}
    for r in rows[1:]:
        l, g, s = (float(x) for x in r)
        if l not in vsl:
            vsl.append(l)
        if g not in vsg:
            vsg.append(g)
        stab[(vsg.index(g), vsl.index(l))] = s
    if len(stab) != len(vsl) * len(vsg):
        fail("CSV does not hold a full grid")
    return vsl, vsg, stab


def path_points(d):
    """Subpaths of an SVG path made of M, L and Z commands."""
    parts, cur = [], None
    for cmd, x, y in re.findall(r"([MLZ])\s*(?:(-?[\d.]+)[ ,](-?[\d.]+))?", d):
        if cmd == "M":
            cur = [(float(x), float(y))]
            parts.append(cur)
        elif cmd == "L":
            cur.append((float(x), float(y)))
    return parts


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        fail("%s is not a PNG" % path)
    return struct.unpack(">II", head[16:24])


def check(tool, rsvg, work, name, extra):
    svg_path = os.path.join(work, name + ".svg")
    csv_path = os.path.join(work, name + ".csv")
    png_path = os.path.join(work, name + ".png")
    run = subprocess.run([tool, "map", "-o", svg_path, "--csv", csv_path] + extra, capture_output=True, text=True)
    if run.returncode != 0:
        fail("%s: pipecorr map exited %d: %s" % (name, run.returncode, run.stderr))

    tree = ET.parse(svg_path)  # raises on invalid XML
    root = tree.getroot()
    if root.tag != SVG + "svg":
        fail("root element is %s" % root.tag)
    width, height = float(root.get("width")), float(root.get("height"))
    title = root.find(SVG + "title")
    if title is None or not title.text:
        fail("no title")
    texts = " ".join(t.text or "" for t in root.iter(SVG + "text"))
    for word in ("superficial velocity VSG [m/s]", "superficial velocity VSL [m/s]", "STAB > 0", "D = "):
        if word not in texts:
            fail("%s: text %r missing" % (name, word))

    r = subprocess.run([rsvg, "-o", png_path, svg_path], capture_output=True, text=True)
    if r.returncode != 0 or r.stderr.strip():
        fail("%s: rsvg-convert failed: %s" % (name, r.stderr))
    if png_size(png_path) != (round(width), round(height)):
        fail("%s: PNG size %s, document %sx%s" % (name, png_size(png_path), width, height))

    vsl, vsg, stab = read_grid(csv_path)
    plot = next(g for g in root.iter(SVG + "g") if g.get("id") == "plot")
    x0, x1 = float(plot.get("data-x-log-min")), float(plot.get("data-x-log-max"))
    y0, y1 = float(plot.get("data-y-log-min")), float(plot.get("data-y-log-max"))
    left, right = float(plot.get("data-left")), float(plot.get("data-right"))
    top, bottom = float(plot.get("data-top")), float(plot.get("data-bottom"))
    if abs(x0 - math.log10(vsg[0])) > 1e-12 or abs(y1 - math.log10(vsl[-1])) > 1e-12:
        fail("%s: axis range differs from the grid" % name)

    # Pixel position of a grid node (gas across, liquid up).
    def px(k, j):
        return (left + (math.log10(vsg[k]) - x0) / (x1 - x0) * (right - left),
                bottom - (math.log10(vsl[j]) - y0) / (y1 - y0) * (bottom - top))

    def positive(k, j):
        return stab[(k, j)] > 0.0

    nk, nj = len(vsg), len(vsl)
    # Expected crossings: the zero of the linear interpolation on each edge of opposite signs.
    expected = {}
    for k in range(nk):
        for j in range(nj):
            for dk, dj in ((1, 0), (0, 1)):
                k2, j2 = k + dk, j + dj
                if k2 >= nk or j2 >= nj or positive(k, j) == positive(k2, j2):
                    continue
                fa, fb = stab[(k, j)], stab[(k2, j2)]
                t = fa / (fa - fb)
                (ax, ay), (bx, by) = px(k, j), px(k2, j2)
                expected[(k, j, dk)] = (ax + t * (bx - ax), ay + t * (by - ay))

    boundary = next(p for p in root.iter(SVG + "path") if p.get("id") == "slug-boundary")
    vertices = [pt for part in path_points(boundary.get("d")) for pt in part]
    if expected and not vertices:
        fail("%s: no boundary drawn" % name)
    # Index the expected crossings by rounded pixel position for lookup.
    found = set()
    for vx, vy in vertices:
        # The vertex must be the crossing of some sign-change edge next to it.
        k = min(range(nk), key=lambda i: abs(px(i, 0)[0] - vx))
        j = min(range(nj), key=lambda i: abs(px(0, i)[1] - vy))
        hit = None
        for key in ((k, j, 1), (k, j, 0), (k - 1, j, 1), (k, j - 1, 0)):
            e = expected.get(key)
            if e and abs(e[0] - vx) <= PX_TOL and abs(e[1] - vy) <= PX_TOL:
                hit = key
                break
        if hit is None:
            fail("%s: boundary vertex (%.3f, %.3f) is not on a grid edge between cells of opposite sign"
                 % (name, vx, vy))
        found.add(hit)
    missing = set(expected) - found
    if missing:
        fail("%s: %d sign-change edges carry no boundary vertex, e.g. %s" % (name, len(missing), sorted(missing)[0]))

    region = next(p for p in root.iter(SVG + "path") if p.get("id") == "slug-region")
    polys = []
    for part in path_points(region.get("d")):
        xs, ys = [q[0] for q in part], [q[1] for q in part]
        polys.append((min(xs) - PX_TOL, max(xs) + PX_TOL, min(ys) - PX_TOL, max(ys) + PX_TOL, part))

    def on_segment(x, y, a, b):
        (ax, ay), (bx, by) = a, b
        dx, dy = bx - ax, by - ay
        L2 = dx * dx + dy * dy
        t = 0.0 if L2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / L2))
        return math.hypot(ax + t * dx - x, ay + t * dy - y) <= PX_TOL

    def shaded(x, y):
        """Inside or on the edge of some shaded polygon."""
        for (xa, xb, ya, yb, part) in polys:
            if not (xa <= x <= xb and ya <= y <= yb):
                continue
            n = len(part)
            if any(on_segment(x, y, part[i], part[(i + 1) % n]) for i in range(n)):
                return True
            inside = False
            for i in range(n):
                (ax, ay), (bx, by) = part[i], part[(i + 1) % n]
                if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                    inside = not inside
            if inside:
                return True
        return False

    for k in range(nk):
        for j in range(nj):
            x, y = px(k, j)
            if positive(k, j) and not shaded(x, y):
                fail("%s: positive node (%d, %d) is not in the shaded region" % (name, k, j))
            if stab[(k, j)] < 0.0 and shaded(x, y):
                fail("%s: negative node (%d, %d) lies in the shaded region" % (name, k, j))

    point = [c for c in root.iter(SVG + "circle") if c.get("id") == "operating-point"]
    if "--no-point" not in extra:
        if len(point) != 1:
            fail("%s: operating point not marked" % name)
        c = point[0]
        gx = left + (math.log10(float(c.get("data-vsg"))) - x0) / (x1 - x0) * (right - left)
        gy = bottom - (math.log10(float(c.get("data-vsl"))) - y0) / (y1 - y0) * (bottom - top)
        if abs(gx - float(c.get("cx"))) > PX_TOL or abs(gy - float(c.get("cy"))) > PX_TOL:
            fail("%s: operating point drawn at the wrong place" % name)
    print("%s: %d x %d grid, %d boundary vertices, %d positive nodes: ok"
          % (name, nj, nk, len(vertices), sum(1 for v in stab.values() if v > 0)))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tool", required=True)
    ap.add_argument("--rsvg", required=True)
    ap.add_argument("--work", required=True)
    a = ap.parse_args()
    if shutil.which(a.rsvg) is None and not os.path.exists(a.rsvg):
        fail("rsvg-convert not found (Debian package librsvg2-bin)")
    os.makedirs(a.work, exist_ok=True)
    check(a.tool, a.rsvg, a.work, "example", [])
    check(a.tool, a.rsvg, a.work, "horizontal", ["--angle", "0", "--per-decade", "8"])
    check(a.tool, a.rsvg, a.work, "downhill", ["--angle", "-5", "--per-decade", "6", "--no-point",
                                               "--vsl-from", "0.01", "--vsg-from", "0.1", "--vsg-to", "10"])
    print("map checks passed")


if __name__ == "__main__":
    main()
