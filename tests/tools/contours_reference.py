#!/usr/bin/env python3
"""An independent contour generator, to check the program's contour files.

Written from the description of the contour file, the tracing and the four
smoothing methods, sharing no code with the program. It reads a project's
points (.kpd5) and its triangle file (.ucg) and writes the contour file
(.MUN5) that a contour run with the given parameters writes:

    python3 tests/tools/contours_reference.py PROJECT.kpd5 OUT.MUN5 --method 1
        [--interval D] [--start Z] [--end Z] [--label-spacing M]
        [--label-every K] [--label-size MM]

Unset parameters take the values the contour dialog shows after the project
was opened. Only the standard library is used.
"""

import argparse
import math
import struct
import sys

# --------------------------------------------------------------------------
# Reading the project's points and triangles

HEADER_SIZE = 127
SECTION_HEADER = struct.Struct("<iii")
POINT = struct.Struct("<ihiddd")  # id, layer, number, x (northing), y (easting), z
TRIANGLE = struct.Struct("<7i")  # number, three vertices, three neighbours
POINT_SECTION = 3


def read_points(kpd5_path):
    """Point number -> (x, y, z) from the point section of a project file."""
    with open(kpd5_path, "rb") as f:
        data = f.read()
    if len(data) < HEADER_SIZE or data[0] != 6 or data[1:7] != b"KPDATA":
        raise ValueError(f"{kpd5_path}: not a version-5 project file")
    offset = HEADER_SIZE
    while True:
        if offset + SECTION_HEADER.size > len(data):
            raise ValueError(f"{kpd5_path}: no point section")
        sid, count, size = SECTION_HEADER.unpack_from(data, offset)
        offset += SECTION_HEADER.size
        if sid == POINT_SECTION:
            break
        offset += size
    if count < 0 or offset + count * POINT.size > len(data):
        raise ValueError(f"{kpd5_path}: point section runs past the end")
    points = {}
    for i in range(count):
        _, _, number, x, y, z = POINT.unpack_from(data, offset + i * POINT.size)
        points.setdefault(number, (x, y, z))
    return points


def trunc_toward_zero(v):
    return float(math.trunc(v))


def clamp16(v):
    return max(-32768, min(32767, v))


class Tin:
    """The triangles with their vertices resolved to coordinates, the
    whole-metre bounds of every triangle and the default contour range."""

    def __init__(self, kpd5_path):
        points = read_points(kpd5_path)
        ucg_path = kpd5_path[: kpd5_path.rfind(".")] + ".ucg"
        with open(ucg_path, "rb") as f:
            data = f.read()
        count = len(data) // TRIANGLE.size
        self.number = [0] * (count + 1)
        self.vertices = [None] * (count + 1)
        self.neighbours = [None] * (count + 1)
        self.lower = [0] * (count + 1)
        self.upper = [0] * (count + 1)
        smallest, largest = 90000.0, -90000.0
        for i in range(1, count + 1):
            fields = TRIANGLE.unpack_from(data, (i - 1) * TRIANGLE.size)
            self.number[i] = fields[0]
            self.neighbours[i] = fields[4:7]
            lower, upper = 32000, -32000
            corners = []
            for vertex in fields[1:4]:
                if vertex not in points:
                    raise ValueError(f"{vertex}Numaralı nokta .XYZ dosyasında yok !!!")
                x, y, z = points[vertex]
                corners.append((x, y, z))
                if lower > z:
                    lower = clamp16(math.trunc(z) - 1)
                if upper < z:
                    upper = clamp16(round(z + 0.5))
                largest = max(largest, z)
                smallest = min(smallest, z)
            self.vertices[i] = corners
            self.lower[i], self.upper[i] = lower, upper
        self.count = count
        if count:
            self.start_level = trunc_toward_zero(smallest)
            self.end_level = float(round(largest + 0.5))
        else:
            self.start_level = self.end_level = 0.0


# --------------------------------------------------------------------------
# Tracing one level

POINT_LIMIT = 90000


class LevelAbandoned(Exception):
    pass


def crossed(corners, edge, level):
    za = corners[edge][2]
    zb = corners[(edge + 1) % 3][2]
    return (za < level <= zb) or (zb < level <= za)


def crossing_point(corners, edge, level):
    ax, ay, az = corners[edge]
    bx, by, bz = corners[(edge + 1) % 3]
    r = (level - bz) / (bz - az)
    return (bx + (bx - ax) * r, by + (by - ay) * r)


def entry_edge(neighbours, came_from):
    for k in range(3):
        if neighbours[k] == came_from:
            return k
    return None


def exit_edge(corners, entry, level):
    for step in (1, 2):
        edge = (entry + step) % 3
        if crossed(corners, edge, level):
            return edge
    return None


def trace_level(tin, level, emit, warn):
    """Hands every contour of `level` with more than three points to emit."""
    marks = [1] * (tin.count + 1)

    def number_of(i):
        return tin.number[i] if i >= 1 else 0

    def append(points, point):
        if len(points) + 1 > POINT_LIMIT:
            warn(f"nunsize={len(points) + 1}")
            raise LevelAbandoned()
        points.append(point)

    def walk(points, s, came_from, stop_at):
        """Walks on from triangle s entered from came_from; returns the
        number of the triangle that stopped the walk."""
        while number_of(s) > 0 and number_of(s) != stop_at:
            entry = entry_edge(tin.neighbours[s], came_from)
            if entry is None:
                break
            out = exit_edge(tin.vertices[s], entry, level)
            if out is None:
                break
            append(points, crossing_point(tin.vertices[s], out, level))
            marks[s] = 0
            came_from = number_of(s)
            s = tin.neighbours[s][out]
        return number_of(s)

    try:
        for t in range(1, tin.count + 1):
            if not (tin.lower[t] <= level and tin.upper[t] >= level and marks[t] == 1):
                continue
            if tin.number[t] <= 0:
                continue
            corners = tin.vertices[t]
            first = next((k for k in range(3) if crossed(corners, k, level)), None)
            if first is None:
                continue
            points = [crossing_point(corners, first, level)]
            marks[t] = 0
            stop = walk(points, tin.neighbours[t][first], t, t)
            if stop == t:
                append(points, points[0])
            else:
                m = len(points)
                walk(points, t, tin.neighbours[t][first], None)
                points[:m] = points[:m][::-1]
            if len(points) > 3:
                emit(level, points)
    except LevelAbandoned:
        pass


# --------------------------------------------------------------------------
# Basis tables

SUB_STEPS = 4


def cube(v):
    return v * v * v


def spline_columns(n, outer):
    """Columns c = 1..n at t = c / n; `outer` gives rows 1, 3 and 4 and
    row 2 makes the column sum to one."""
    columns = []
    for c in range(1, n + 1):
        r1, r3, r4 = outer(c / n)
        columns.append((r1, 1 - r1 - r3 - r4, r3, r4))
    return columns


def uniform_rows(t):
    return cube(1 - t) / 6, (t * (t * (1 - t) + 1) + 0.333333) / 2, cube(t) / 6


def start_rows(t):
    return cube(1 - t), t * t * (1.5 - 11 * t / 12), cube(t) / 6


def second_rows(t):
    _, r3, r4 = uniform_rows(t)
    return cube(1 - t) / 4, r3, r4


def mirrored(columns, last):
    """Column c (c = 1..3) takes row 5 - j of the given table at column 4 - c."""
    out = []
    for c in range(1, 4):
        source = columns[4 - c - 1]
        out.append(tuple(source[3 - j] for j in range(4)))
    out.append(last)
    return out


def lagrange_columns(shift):
    columns = []
    for c in range(1, SUB_STEPS + 1):
        u = c / SUB_STEPS + shift
        columns.append(
            (
                -u * (u - 1) * (u - 2) / 6,
                (u + 1) * (u - 1) * (u - 2) / 2,
                -(u + 1) * u * (u - 2) / 2,
                (u + 1) * u * (u - 1) / 6,
            )
        )
    return columns


class Tables:
    def __init__(self, method):
        if method == 1:
            self.start = lagrange_columns(-1)
            self.interior = lagrange_columns(0)
            self.end = lagrange_columns(1)
        else:
            self.start = spline_columns(SUB_STEPS, start_rows)
            self.second = spline_columns(SUB_STEPS, second_rows)
            self.interior = spline_columns(SUB_STEPS, uniform_rows)
            self.second_last = mirrored(self.second, (0.0, 1 / 6, 7 / 12, 1 / 4))
            self.end = mirrored(self.start, (0.0, 0.0, 0.0, 1.0))
            self.uniform = {n: spline_columns(n, uniform_rows) for n in (1, 2, 3, 5, 6)}
            self.uniform[4] = self.interior


# --------------------------------------------------------------------------
# Smoothing and the records


def direction(vx, vy):
    if vy == 0:
        vy = 0.00001
    d = math.atan(vx / vy) * 180 / math.pi
    if vy < 0:
        d += 180
    elif vx < 0:
        d += 360
    return d


def turn_angle(a, b, c):
    angle = direction(c[0] - b[0], c[1] - b[1]) - direction(a[0] - b[0], a[1] - b[1])
    return angle + 360 if angle < 0 else angle


def sub_steps_for(angle):
    if 170 <= angle < 190:
        return 1
    if 160 <= angle < 200:
        return 2
    if 150 <= angle < 210:
        return 3
    if 50 < angle < 310:
        return 4
    if 20 < angle < 340:
        return 5
    return 6


class Emitter:
    def __init__(self, settings, write_record):
        self.s = settings
        self.method = settings.method
        self.tables = Tables(self.method) if self.method != 3 else None
        self.write_record = write_record

    def label_gap(self, level):
        if self.method == 4:
            chars = 1 if level < 10 else 2 if level < 100 else 3 if level < 1000 else 4
            if level - math.trunc(level) > 0.1:
                chars += 2
        else:
            a = abs(level)
            chars = 2 if a < 100 else 3 if a < 1000 else 4
            if a - math.trunc(a) > 0.1:
                chars += 2
            if level < 0:
                chars += 1
        return chars * self.s.label_size

    def emit(self, level, points):
        s = self.s
        n = len(points)
        k = round(abs(level - s.start) / s.interval)
        self.is_index = s.label_spacing > 0 and s.label_every > 0 and k % s.label_every == 0
        closed = (
            abs(points[0][0] - points[-1][0]) < 0.0001
            and abs(points[0][1] - points[-1][1]) < 0.0001
        )
        if self.method in (2, 4) and not closed and n < 5:
            return
        self.items = [(3, level, 2.0 if self.is_index else 1.0)]
        self.gap = self.label_gap(level)
        self.walked = 0.0
        self.gap_start = 0.0
        self.armed = True
        if self.method == 3:
            self.items += [(2, x, y) for x, y in points]
        elif closed:
            self.closed_curve(points)
        elif self.method == 1:
            self.open_polynomial(points)
        else:
            self.open_spline(points)
        self.write_record(self.items)

    def write_point(self, point, c, labels_here):
        code = 2 if c == 4 else 1
        # A label size of nothing would make a stretch that never ends.
        if self.is_index and labels_here and self.s.label_size > 0:
            px, py = self.previous or point
            dx, dy = point[0] - px, point[1] - py
            self.walked += math.sqrt(dx * dx + dy * dy)
            if self.walked >= self.s.label_spacing:
                code = 5
                if self.armed:
                    self.gap_start = self.walked
                    self.armed = False
                if self.walked - self.gap_start >= self.gap:
                    self.walked = 0.0
                    self.gap_start = 0.0
                    self.armed = True
        self.items.append((code, point[0], point[1]))
        self.previous = point

    def span(self, columns, window, labels_here):
        for c, w in enumerate(columns, start=1):
            x = (w[0] * window[0][0] + w[1] * window[1][0] + w[2] * window[2][0]
                 + w[3] * window[3][0])
            y = (w[0] * window[0][1] + w[1] * window[1][1] + w[2] * window[2][1]
                 + w[3] * window[3][1])
            self.write_point((x, y), c, labels_here)

    def closed_curve(self, points):
        n = len(points)
        ring = n - 1  # the last point repeats the first
        self.previous = None  # the first point computed starts the distance
        for i in range(1, n):
            window = [points[(i - 1 + j) % ring] for j in range(4)]
            self.span(self.tables.interior, window, self.method == 4 or i < n - 2)
        _, x, y = self.items[1]
        self.items.append((1, x, y))

    def open_polynomial(self, points):
        n = len(points)
        t = self.tables
        self.items.append((2, points[0][0], points[0][1]))
        self.previous = points[0]
        w = list(points[:4])
        self.span(t.start, w, True)
        self.span(t.interior, w, True)
        w = w[1:] + [w[3]]
        for j in range(5, n):
            w[3] = points[j - 1]
            self.span(t.interior, w, j < n - 2)
            w = w[1:] + [w[3]]
        w[3] = points[n - 1]
        self.span(t.interior, w, False)
        if n > 4:
            self.span(t.end, w, False)

    def open_spline(self, points):
        n = len(points)
        t = self.tables
        dynamic = self.method == 4
        self.items.append((2, points[0][0], points[0][1]))
        self.previous = points[0]
        w = list(points[:4])
        self.span(t.start, w, True)
        w = w[1:] + [w[3]]
        w[3] = points[4]
        self.span(t.second, w, True)
        w = w[1:] + [w[3]]
        for j in range(6, n):
            columns = t.interior
            if dynamic:
                angle = turn_angle(points[j - 3], points[j - 2], points[j - 1])
                columns = t.uniform[sub_steps_for(angle)]
            w[3] = points[j - 1]
            self.span(columns, w, dynamic or j < n - 2)
            w = w[1:] + [w[3]]
        w[3] = points[n - 2]
        self.span(t.second_last, w, dynamic)
        w = w[1:] + [w[3]]
        w[3] = points[n - 1]
        if n > 5:
            self.span(t.end, w, dynamic)


# --------------------------------------------------------------------------
# The run

ITEM = struct.Struct("<Bdd")
RECORD_HEADER = struct.Struct("<iii")


def record_bytes(items):
    out = [RECORD_HEADER.pack(1, len(items), ITEM.size * len(items))]
    out += [ITEM.pack(code, a, b) for code, a, b in items]
    return b"".join(out)


class Settings:
    def __init__(self, tin, method, interval=1.0, start=None, end=None, label_spacing=100.0,
                 label_every=1, label_size=2.0):
        self.method = method
        self.interval = interval
        self.start = tin.start_level if start is None else start
        self.end = tin.end_level if end is None else end
        self.label_spacing = label_spacing
        self.label_every = label_every
        self.label_size = label_size


def contour_file_bytes(tin, settings, warn=lambda text: print(text, file=sys.stderr)):
    out = [
        record_bytes(
            [
                (8, settings.interval, float(settings.label_every)),
                (9, float(settings.method), settings.label_size),
            ]
        )
    ]
    emitter = Emitter(settings, lambda items: out.append(record_bytes(items)))
    level = settings.start
    while level <= settings.end:
        trace_level(tin, level, emitter.emit, warn)
        level += settings.interval
    return b"".join(out)


METHODS = {"polynomial": 1, "spline": 2, "control": 3, "dspline": 4}


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("project")
    parser.add_argument("out")
    parser.add_argument("--method", required=True)
    parser.add_argument("--interval", type=float, default=1.0)
    parser.add_argument("--start", type=float)
    parser.add_argument("--end", type=float)
    parser.add_argument("--label-spacing", type=float, default=100.0)
    parser.add_argument("--label-every", type=int, default=1)
    parser.add_argument("--label-size", type=float, default=2.0)
    a = parser.parse_args(argv)
    method = METHODS.get(a.method) or int(a.method)
    if method not in (1, 2, 3, 4) or not a.interval > 0:
        parser.error("method 1-4 and an interval above 0")
    tin = Tin(a.project)
    settings = Settings(tin, method, a.interval, a.start, a.end, a.label_spacing, a.label_every,
                        a.label_size)
    with open(a.out, "wb") as f:
        f.write(contour_file_bytes(tin, settings))
    return 0


if __name__ == "__main__":
    sys.exit(main())
