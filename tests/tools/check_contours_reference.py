#!/usr/bin/env python3
"""Compares the program's contour files with those of the independent
implementation, byte for byte, for all four methods on the real-terrain
fixture, under parameter sets that reach index contours, label stretches,
fractional and whole levels on vertex elevations, label size 0 and an end
below the start:

    python3 tests/tools/check_contours_reference.py VARN_CLI tests/data/dem
"""

import os
import sys

import contour_runs
import contours_reference as reference

CASES = [
    # (name, program arguments, reference settings)
    ("every 10 m, every level an index", ["--interval", "10"], {"interval": 10.0}),
    ("every metre, on the vertex elevations", [], {}),
    ("every 2.5 m from 312.5, index every 4th, wide labels",
     ["--interval", "2.5", "--start", "312.5", "--end", "700", "--label-every", "4",
      "--label-spacing", "60", "--label-size", "7.5"],
     {"interval": 2.5, "start": 312.5, "end": 700.0, "label_every": 4, "label_spacing": 60.0,
      "label_size": 7.5}),
    ("label size 0", ["--interval", "5", "--label-size", "0", "--label-spacing", "40"],
     {"interval": 5.0, "label_size": 0.0, "label_spacing": 40.0}),
    ("no index contours", ["--interval", "7.3", "--label-every", "0"],
     {"interval": 7.3, "label_every": 0}),
    ("end below the start", ["--start", "600", "--end", "599"], {"start": 600.0, "end": 599.0}),
]
METHODS = (1, 2, 3, 4)


def first_difference(ours, theirs):
    a, b = contour_runs.records(ours), contour_runs.records(theirs)
    for r, (ra, rb) in enumerate(zip(a, b)):
        if ra != rb:
            for i, (ia, ib) in enumerate(zip(ra, rb)):
                if ia != ib:
                    return f"record {r} (level {ra[0][1]}), item {i}: {ia} != {ib}"
            return f"record {r} (level {ra[0][1]}): {len(ra)} items != {len(rb)}"
    return f"{len(a)} records != {len(b)}"


def main():
    varn_cli, fixture = sys.argv[1], sys.argv[2]
    tin = reference.Tin(os.path.join(fixture, contour_runs.PROJECT))
    if not any(n < 0 for n in tin.number[1:]):
        print("the fixture has no cancelled triangle")
        return 1
    failures = 0
    for name, args, settings in CASES:
        for method in METHODS:
            program = contour_runs.program_contours(varn_cli, fixture,
                                                    ["--method", str(method)] + args)
            settings_of_run = reference.Settings(tin, method, **settings)
            expected = reference.contour_file_bytes(tin, settings_of_run)
            same = program == expected
            print(f"{'ok  ' if same else 'DIFF'} method {method}, {name}: {len(program)} bytes")
            if not same:
                failures += 1
                print("     " + first_difference(program, expected))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
