"""A triangle network as matplotlib takes it: each distinct corner once, the
cancelled triangles masked, the elevations beside. Read by the independent
reader of contours_reference, never by the program's own code."""

import numpy as np
from matplotlib.tri import Triangulation


def library_triangulation(tin):
    """(Triangulation, elevations) of a contours_reference.Tin."""
    index, xs, ys, zs, triangles = {}, [], [], [], []
    for corners in tin.vertices[1:]:
        row = []
        for corner in corners:
            if corner not in index:
                index[corner] = len(xs)
                xs.append(corner[0])
                ys.append(corner[1])
                zs.append(corner[2])
            row.append(index[corner])
        triangles.append(row)
    mask = np.array([n <= 0 for n in tin.number[1:]])
    return Triangulation(np.array(xs), np.array(ys), np.array(triangles), mask=mask), np.array(zs)
