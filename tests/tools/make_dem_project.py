#!/usr/bin/env python3
"""Makes the real-terrain fixture of the contour tests from a published
elevation model.

The elevations are a window of the Jacksboro fault digital elevation model
that matplotlib ships as sample data (about 90 m cells). The grid points are
moved by a fixed pseudo-random amount so that no four are on one circle, a
round patch in the middle is left unsurveyed, and the program's own
triangulation builds the TIN; its edge limit cancels the long triangles across
the patch and along the ragged outer edge, so the TIN has cancelled triangles
inside and on its boundary. Run it again after changing it and commit the
regenerated files:

    python3 tests/tools/make_dem_project.py build/bin/varn-cli tests/data/dem

Files written into the output folder: arazi.kpd5 and arazi.ucg.
"""

import argparse
import json
import math
import os
import subprocess
import sys
import tempfile

from matplotlib import cbook

ROWS = range(150, 190)
COLUMNS = range(200, 245)
SPACING = 30.0  # metres between grid points, before the shift
NORTH = 4500000.0
EAST = 450000.0
HOLE = (20.0, 22.0, 4.2)  # row, column and radius (in cells) left unsurveyed
MAX_EDGE = 1.9 * SPACING


def shift(row, column, salt):
    """A fixed shift of up to a quarter cell, the same on every run."""
    v = math.sin(row * 12.9898 + column * 78.233 + salt * 37.719) * 43758.5453
    return (v - math.floor(v) - 0.5) * 0.5 * SPACING


def points(elevation):
    lines = []
    number = 1000
    for i, row in enumerate(ROWS):
        for j, column in enumerate(COLUMNS):
            if math.hypot(i - HOLE[0], j - HOLE[1]) < HOLE[2]:
                continue
            number += 1
            x = NORTH + i * SPACING + shift(i, j, 1)
            y = EAST + j * SPACING + shift(i, j, 2)
            z = float(elevation[row, column])
            lines.append(f"{number} {x:.3f} {y:.3f} {z:.2f}")
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("varn_cli")
    parser.add_argument("out_dir")
    a = parser.parse_args()
    with cbook.get_sample_data("jacksboro_fault_dem.npz", np_load=True) as dem:
        elevation = dem["elevation"]
    os.makedirs(a.out_dir, exist_ok=True)
    project = os.path.join(a.out_dir, "arazi.kpd5")
    with tempfile.TemporaryDirectory() as scratch:
        listing = os.path.join(scratch, "noktalar.txt")
        with open(listing, "w") as f:
            f.write("\n".join(points(elevation)) + "\n")
        subprocess.run([a.varn_cli, "triangulate", listing, project, "--max-edge", str(MAX_EDGE)],
                       check=True)
    info = json.loads(subprocess.run([a.varn_cli, "info", project], check=True,
                                     capture_output=True, text=True).stdout)
    for journal in (".~und", ".~red"):  # opened by the info job, not part of the fixture
        path = os.path.join(a.out_dir, "arazi" + journal)
        if os.path.exists(path):
            os.remove(path)
    print(f"{info['points']} points, {info['triangles']} triangles, "
          f"{info['cancelledTriangles']} cancelled, elevations {info['elevationRange']}")
    return 0 if info["cancelledTriangles"] > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
