#!/usr/bin/env python3
"""Contours of a real terrain, side by side with matplotlib's generator:

    /usr/bin/python3 bench/contours_vs_matplotlib.py build-rel/bin/varn-cli [--runs N]

The whole Jacksboro fault elevation model that matplotlib ships (344 x 403
cells of about 90 m) becomes a project through `varn-cli import-raster
--step 1`, one point per cell and two triangles per cell square. Then both
trace every metre from the lowest to the highest elevation on the same
triangles: matplotlib's C++ TriContourGenerator (which writes nothing) and
the whole `varn-cli contours --method control --interval 1` run, opening
the project and writing the contour file included. Times are CPU seconds
(user + system) and wall seconds, the best of N runs each; the machine's
load is printed with them, as the ratio only means something within one run.
"""

import argparse
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time

from matplotlib import _tri, cbook

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "tools"))
import contours_reference as reference  # noqa: E402
from matplotlib_tin import library_triangulation  # noqa: E402

CELL = 90.0


def write_grid(path, elevation):
    """The model as an ESRI ASCII grid, north row first."""
    rows, columns = elevation.shape
    with open(path, "w") as f:
        f.write(f"ncols {columns}\nnrows {rows}\nxllcorner 450000\nyllcorner 4500000\n"
                f"cellsize {CELL}\nNODATA_value -9999\n")
        for row in elevation:
            f.write(" ".join(f"{float(z):.2f}" for z in row) + "\n")


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def time_library(triangulation, zs, levels):
    cpu, wall = time.process_time(), time.perf_counter()
    generator = _tri.TriContourGenerator(triangulation.get_cpp_triangulation(), zs)
    lines = 0
    for level in levels:
        lines += len(generator.create_contour(level)[0])
    return time.process_time() - cpu, time.perf_counter() - wall, lines


def time_program(varn_cli, project_dir, scratch, start, end):
    for name in os.listdir(project_dir):
        shutil.copy(os.path.join(project_dir, name), scratch)
    cpu, wall = children_cpu(), time.perf_counter()
    subprocess.run([varn_cli, "contours", os.path.join(scratch, "dem.kpd5"), "--method", "control",
                    "--interval", "1", "--start", str(start), "--end", str(end)],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return children_cpu() - cpu, time.perf_counter() - wall


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("varn_cli")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--keep", help="folder to keep the project and its contour file in")
    a = parser.parse_args()
    with cbook.get_sample_data("jacksboro_fault_dem.npz", np_load=True) as dem:
        elevation = dem["elevation"]
    with tempfile.TemporaryDirectory() as work:
        made = os.path.join(work, "made")
        os.makedirs(made)
        grid = os.path.join(work, "dem.asc")
        write_grid(grid, elevation)
        subprocess.run([a.varn_cli, "import-raster", grid, os.path.join(made, "dem.kpd5"), "--step", "1"],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for extra in os.listdir(made):
            if not extra.endswith((".kpd5", ".ucg")):
                os.remove(os.path.join(made, extra))
        tin = reference.Tin(os.path.join(made, "dem.kpd5"))
        triangulation, zs = library_triangulation(tin)
        start, end = int(elevation.min()), int(elevation.max())
        levels = [float(z) for z in range(start, end + 1)]
        print(f"{tin.count} triangles, {len(zs)} points, {len(levels)} levels {start}..{end}")
        best_library = best_program = None
        for run in range(a.runs):
            scratch = os.path.join(work, f"run{run}")
            os.makedirs(scratch)
            load = os.getloadavg()[0]
            library = time_library(triangulation, zs, levels)
            program = time_program(a.varn_cli, made, scratch, start, end)
            size = os.path.getsize(os.path.join(scratch, "dem.MUN5"))
            print(f"run {run + 1} (load {load:.1f}): matplotlib {library[0]:.3f} s CPU "
                  f"{library[1]:.3f} s wall; varn-cli {program[0]:.3f} s CPU {program[1]:.3f} s wall "
                  f"({size / 1e6:.1f} MB written); ratio CPU {library[0] / program[0]:.2f}x "
                  f"wall {library[1] / program[1]:.2f}x")
            if a.keep and run == 0:
                os.makedirs(a.keep, exist_ok=True)
                for name in os.listdir(scratch):
                    shutil.copy(os.path.join(scratch, name), a.keep)
            shutil.rmtree(scratch)
            best_library = library if best_library is None else min(best_library, library)
            best_program = program if best_program is None else min(best_program, program)
        print(f"best: matplotlib {best_library[0]:.3f} s CPU, varn-cli {best_program[0]:.3f} s CPU: "
              f"varn-cli {best_library[0] / best_program[0]:.2f}x faster (CPU), "
              f"{best_library[1] / best_program[1]:.2f}x (wall)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
