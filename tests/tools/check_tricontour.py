#!/usr/bin/env python3
"""Checks the control method's lines against matplotlib's tricontour on the
same triangles (cancelled ones masked) at the same levels:

    python3 tests/tools/check_tricontour.py VARN_CLI tests/data/dem

Every segment the program writes must be a segment of matplotlib's lines, and
every segment of matplotlib's must be the program's, except those of open
lines of three points or fewer, which the program drops by design. Both count
a vertex at the level as above it, so a summit vertex touched from below is a
point in both. Coordinates must agree within TOLERANCE metres.
"""

import math
import os
import sys

import numpy as np
from matplotlib import _tri

import contour_runs
import contours_reference as reference
from matplotlib_tin import library_triangulation

TOLERANCE = 1e-6
LEVEL_SETS = [
    ["--interval", "10"],  # on the whole-metre vertex elevations
    ["--interval", "2.5", "--start", "312.5", "--end", "700"],
    ["--interval", "3.7", "--start", "305.05"],
]
CLOSE_LINE = 79  # matplotlib's code of a segment back to the line's start


def cell(p):
    return (math.floor(p[0] / 0.01), math.floor(p[1] / 0.01))


class Segments:
    """Unordered segments, found again within the tolerance."""

    def __init__(self):
        self.grid = {}

    def add(self, a, b):
        self.grid.setdefault(cell(a), []).append((a, b))
        self.grid.setdefault(cell(b), []).append((a, b))

    def find(self, a, b):
        """Whether the segment is there; a segment of no length (a line
        through a vertex meets the vertex from two edges) is there when its
        point ends a segment."""
        for c in {cell(a), cell(b)}:
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    for p, q in self.grid.get((c[0] + dx, c[1] + dy), []):
                        if near(a, b) and (near(p, a) or near(q, a)):
                            return True
                        if near(p, a) and near(q, b) or near(p, b) and near(q, a):
                            return True
        return False


def near(p, q):
    return abs(p[0] - q[0]) <= TOLERANCE and abs(p[1] - q[1]) <= TOLERANCE


def library_lines(generator, level):
    """matplotlib's lines of one level as point lists, closed ones ending on
    their first point, and whether each is closed."""
    lines = []
    for vertices, codes in zip(*generator.create_contour(level)):
        points = [tuple(v) for v in vertices]
        closed = len(codes) > 1 and codes[-1] == CLOSE_LINE
        if closed:
            points[-1] = points[0]
        lines.append((points, closed))
    return lines


def segments_of(points):
    return list(zip(points, points[1:])) if len(points) > 1 else [(points[0], points[0])]


def main():
    varn_cli, fixture = sys.argv[1], sys.argv[2]
    tin = reference.Tin(os.path.join(fixture, contour_runs.PROJECT))
    triangulation, zs = library_triangulation(tin)
    generator = _tri.TriContourGenerator(triangulation.get_cpp_triangulation(), np.array(zs))
    failures = 0
    for args in LEVEL_SETS:
        program = contour_runs.records(
            contour_runs.program_contours(varn_cli, fixture, ["--method", "control"] + args))[1:]
        by_level = {}
        for record in program:
            by_level.setdefault(record[0][1], []).append([(i[1], i[2]) for i in record[1:]])
        ours_total = theirs_total = dropped = missing = extra = 0
        for level in sorted(by_level):
            theirs = Segments()
            for points, _ in library_lines(generator, level):
                for a, b in segments_of(points):
                    theirs.add(a, b)
            ours = Segments()
            for points in by_level[level]:
                for a, b in segments_of(points):
                    ours.add(a, b)
                    ours_total += 1
                    if not theirs.find(a, b):
                        missing += 1
                        print(f"level {level}: segment {a} - {b} not in matplotlib's lines")
            for points, closed in library_lines(generator, level):
                for a, b in segments_of(points):
                    theirs_total += 1
                    if ours.find(a, b):
                        continue
                    if not closed and len(points) <= 3:
                        dropped += 1
                    else:
                        extra += 1
                        print(f"level {level}: matplotlib's segment {a} - {b} not written")
        print(f"{' '.join(args)}: {len(by_level)} levels, {ours_total} segments written, "
              f"{theirs_total} from matplotlib, {dropped} of short open lines, "
              f"{missing + extra} disagreeing")
        failures += missing + extra
        if not ours_total:
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
