#!/usr/bin/env python3
"""Writes the sample survey project used as a fixture by the project-file tests.

This writer shares no code with the program's own C++ reader and writer; it
puts every byte in place itself, so reading its files and writing them back
checks the two implementations against each other. Run it again after changing
it and commit the regenerated files:

    python3 tests/tools/make_sample_project.py tests/data/sample [--key KEY]

Files written into the output folder:

  ornek.kpd5            the project: every table filled, one text with an empty
                        string (the reader drops it)
  ornek.ucg, ornek.upn  a TIN over the points and three traverse points that the
                        triangle file names through the .upn map
  ornek.MUN5            a contour file holding only its parameter record
  ornek_no_empty.kpd5   ornek.kpd5 without the empty text: what saving the opened
                        project must write (apart from the project directory)
  kisa_kayitli.kpd5     what saving ornek.kpd5 cut right after its element section
                        must write: the tables of the missing sections empty, the
                        font list holding only the built-in font
  noktasiz.kpd5         the same project with no points, but with lines, regions,
                        symbols and building records that refer to points
  sifreli.kpd5          ornek.kpd5 protected by the password "Gizli1"
  expected.json         what `varn-cli info ornek.kpd5` reports

Only the standard library is used.
"""

import argparse
import json
import math
import os
import struct

PASSWORD = "Gizli1"
DEFAULT_KEY = "Kpd5Gizl"

# Serial numbers of the entities are handed out in creation order; the last one
# is the project's entity counter.
_next_id = [0]


def new_id():
    _next_id[0] += 1
    return _next_id[0]


# --------------------------------------------------------------------------
# Primitive encoders (little-endian, packed)


def u8(v):
    return struct.pack("<B", v)


def i16(v):
    return struct.pack("<h", v)


def u16(v):
    return struct.pack("<H", v)


def i32(v):
    return struct.pack("<i", v)


def f32(v):
    return struct.pack("<f", v)


def f64(v):
    return struct.pack("<d", v)


def text_bytes(text):
    return text.encode("cp1254")


def short_string(text, capacity):
    """Length byte, the characters, zeros up to the capacity."""
    data = text_bytes(text) if isinstance(text, str) else bytes(text)
    assert len(data) <= capacity, (text, capacity)
    return u8(len(data)) + data + bytes(capacity - len(data))


def pattern(length, seed):
    """A recognisable byte run for fields the program only carries."""
    return bytes((seed + 37 * i + (i * i) % 11) & 0xFF for i in range(length))


def real48(value):
    """A 6-byte real: exponent byte (bias 129), 39-bit mantissa, sign in the top bit."""
    if value == 0:
        return bytes(6)
    sign = 0x80 if value < 0 else 0
    mantissa, exponent = math.frexp(abs(value))  # value = m * 2**e, 0.5 <= m < 1
    # Normalised form 1.f * 2**(e-1); the leading 1 is implicit.
    fraction = int(round((mantissa * 2 - 1) * (1 << 39)))
    assert 0 <= fraction < (1 << 39)
    body = fraction.to_bytes(5, "little")
    return u8(exponent - 1 + 129) + body[:4] + u8(body[4] | sign)


# --------------------------------------------------------------------------
# The survey: a 3 x 5 grid of stations, slightly irregular, 12 numbered points
# and 3 traverse points among them.

BASE_X = 4400020.00  # northing
BASE_Y = 500030.00  # easting
ROWS, COLS, STEP = 3, 5, 25.0

# Small offsets (metres) so the grid does not look drawn with a ruler.
JITTER = {
    (0, 0): (0.00, 0.00), (0, 1): (1.37, -0.82), (0, 2): (-1.12, 0.64),
    (0, 3): (0.58, 1.91), (0, 4): (-0.44, -1.26), (1, 0): (1.73, 0.35),
    (1, 1): (-0.91, 1.48), (1, 2): (0.26, -1.67), (1, 3): (-1.58, 0.12),
    (1, 4): (0.94, 0.77), (2, 0): (-0.63, -0.49), (2, 1): (1.05, 0.93),
    (2, 2): (-0.37, -1.14), (2, 3): (1.61, -0.28), (2, 4): (0.19, 1.52),
}
# Elevations rise towards the north-east, with a dip in the middle.
ELEVATION = {
    (0, 0): 100.12, (0, 1): 104.37, (0, 2): 108.95, (0, 3): 113.40, (0, 4): 117.86,
    (1, 0): 107.63, (1, 1): 111.08, (1, 2): 109.54, (1, 3): 121.27, (1, 4): 126.71,
    (2, 0): 114.29, (2, 1): 119.85, (2, 2): 125.02, (2, 3): 131.66, (2, 4): 139.87,
}
# Traverse stations by grid position; the rest are numbered points.
TRAVERSE_AT = [((0, 2), "P1"), ((1, 1), "P2"), ((2, 4), "ÇAM-3")]
POINT_NUMBERS = [101, 102, 104, 105, 108, 110, 111, 115, 120, 121, 125, 130]

# Triangulation stations lie outside the TIN.
TRIANGULATION = [
    ("NİR-1", 4400161.204, 499987.551, 142.318),
    ("ŞEHİR", 4399948.772, 500172.090, 96.455),
]


def station_xyz(pos):
    i, j = pos
    jx, jy = JITTER[pos]
    return (BASE_X + STEP * i + jx, BASE_Y + STEP * j + jy, ELEVATION[pos])


def build_survey():
    traverse_positions = {pos for pos, _ in TRAVERSE_AT}
    point_positions = [
        (i, j) for i in range(ROWS) for j in range(COLS) if (i, j) not in traverse_positions
    ]
    assert len(point_positions) == len(POINT_NUMBERS)
    points = []  # dicts: id, layer, number, x, y, z
    for number, pos in zip(POINT_NUMBERS, point_positions):
        x, y, z = station_xyz(pos)
        points.append(dict(id=new_id(), layer=1, number=number, x=x, y=y, z=z, pos=pos))
    traverse = []
    for k, (pos, name) in enumerate(TRAVERSE_AT):
        x, y, z = station_xyz(pos)
        traverse.append(
            dict(id=new_id(), name=name, layer=4, x=x, y=y, z=z, pos=pos,
                 number=200000001 + k,
                 companion=(i32(1000 + k), f32(1.5 + k), i32(-7 - k), pattern(4, 90 + k))))
    triangulation = []
    for k, (name, x, y, z) in enumerate(TRIANGULATION):
        triangulation.append(
            dict(id=new_id(), name=name, layer=5, x=x, y=y, z=z,
                 companion=(i32(2000 + k), f32(0.25 * (k + 1)), i32(k), pattern(4, 140 + k))))
    return points, traverse, triangulation


# --------------------------------------------------------------------------
# TIN


def plan_cross(a, b, c):
    """Cross product in the plan view with easting to the right and northing up;
    negative when a -> b -> c turns clockwise."""
    return (b[1] - a[1]) * (c[0] - a[0]) - (b[0] - a[0]) * (c[1] - a[1])


def build_tin(points, traverse):
    vertex_at = {}  # grid position -> (file vertex number, (x, y, z))
    for p in points:
        vertex_at[p["pos"]] = (p["number"], (p["x"], p["y"], p["z"]))
    for t in traverse:
        vertex_at[t["pos"]] = (t["number"], (t["x"], t["y"], t["z"]))

    triangles = []  # vertex triples of grid positions
    for i in range(ROWS - 1):
        for j in range(COLS - 1):
            sw, se, ne, nw = (i, j), (i, j + 1), (i + 1, j + 1), (i + 1, j)
            if (i + j) % 2 == 0:
                pair = [(sw, nw, ne), (ne, se, sw)]
            else:
                pair = [(nw, se, sw), (se, nw, ne)]
            triangles.extend(pair)

    coords = {pos: v[1] for pos, v in vertex_at.items()}
    # Clockwise in plan: every other point is right of each directed edge.
    for tri in triangles:
        assert plan_cross(*(coords[p] for p in tri)) < 0, tri

    edge_owner = {}
    for n, tri in enumerate(triangles, start=1):
        for k in range(3):
            edge = (tri[k], tri[(k + 1) % 3])
            assert edge not in edge_owner, edge
            edge_owner[edge] = n
    neighbours = []
    for tri in triangles:
        neighbours.append(
            [edge_owner.get((tri[(k + 1) % 3], tri[k]), -1) for k in range(3)])

    # Symmetry: if B lies across edge k of A, A lies across the same edge of B.
    for n, tri in enumerate(triangles, start=1):
        for k in range(3):
            m = neighbours[n - 1][k]
            if m == -1:
                continue
            back = triangles[m - 1]
            kb = [(back[q], back[(q + 1) % 3]) for q in range(3)].index(
                (tri[(k + 1) % 3], tri[k]))
            assert neighbours[m - 1][kb] == n

    # The triangles cover the grid exactly: their areas add up to the area of
    # the boundary polygon, and no station lies inside a triangle.
    boundary = ([(0, j) for j in range(COLS)] + [(i, COLS - 1) for i in range(1, ROWS)] +
                [(ROWS - 1, j) for j in range(COLS - 2, -1, -1)] +
                [(i, 0) for i in range(ROWS - 2, 0, -1)])
    # Relative to the first station, so the shoelace sum keeps its precision.
    origin = coords[(0, 0)]
    ring = [(coords[p][0] - origin[0], coords[p][1] - origin[1]) for p in boundary]
    polygon_area = abs(sum(ring[k][1] * ring[(k + 1) % len(ring)][0] -
                           ring[(k + 1) % len(ring)][1] * ring[k][0]
                           for k in range(len(ring)))) / 2
    triangle_area = sum(-plan_cross(*(coords[p] for p in tri)) / 2 for tri in triangles)
    assert abs(polygon_area - triangle_area) < 1e-6
    for tri in triangles:
        for pos, c in coords.items():
            if pos in tri:
                continue
            a, b, d = (coords[p] for p in tri)
            assert not (plan_cross(a, b, c) < 0 and plan_cross(b, d, c) < 0 and
                        plan_cross(d, a, c) < 0), (tri, pos)

    cancelled = {5, 12}
    records = []
    for n, tri in enumerate(triangles, start=1):
        number = -n if n in cancelled else n
        vertices = [vertex_at[p][0] for p in tri]
        records.append((number, *vertices, *neighbours[n - 1]))
    used_z = [coords[p][2] for tri in triangles for p in tri]
    return records, len(cancelled), (min(used_z), max(used_z))


def ucg_bytes(records):
    return b"".join(struct.pack("<7i", *r) for r in records)


def upn_bytes(traverse):
    lines = ["%d %s" % (t["number"], t["name"]) for t in traverse]
    return ("\r\n".join(lines) + "\r\n").encode("cp1254")


def mun5_bytes():
    items = (u8(8) + f64(0.5) + f64(5.0)) + (u8(9) + f64(3.0) + f64(2.0))
    return i32(1) + i32(2) + i32(len(items)) + items


# --------------------------------------------------------------------------
# Records of the project file


def point_record(p):
    return i32(p["id"]) + i16(p["layer"]) + i32(p["number"]) + f64(p["x"]) + f64(p["y"]) + f64(p["z"])


def survey_record(s):
    rec = (i32(s["id"]) + short_string(s["name"], 10) + i16(s["layer"]) + f64(s["x"]) +
           f64(s["y"]) + f64(s["z"]) + b"".join(s["companion"]))
    assert len(rec) == 57
    return rec


def layer_record(k):
    names = {2: "YAZILAR", 5: "NİRENGİLER", 9: "BİNALAR", 13: "ŞEV ÇİZGİLERİ"}
    switched_off = {7, 42}
    number = -k if k in switched_off else k
    colour = [0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x808080,
              0xC0C0C0, 0x004080, 0x8000FF][k % 10]
    line_type = (k % 4) if k <= 20 else 0
    thickness = 0.1 if k % 5 else 0.35
    plot = 1 if k % 3 == 0 else 0
    carried = 100 + k
    rec = (i16(number) + short_string(names.get(k, "TABAKA%d" % k), 16) + i32(colour) +
           i16(line_type) + f32(thickness) + u8(plot) + i16(carried))
    assert len(rec) == 32
    return rec


def line_record(start, end, layer):
    return i32(new_id()) + i32(start) + i32(end) + i16(layer)


def text_entry(t):
    data = text_bytes(t["text"])
    return (i32(t["id"]) + i16(t["font"]) + f64(t["x"]) + f64(t["y"]) + f32(t["z"]) +
            u8(t["italic"]) + u8(t["just"]) + u8(0) + u8(0) + f32(t["height"]) +
            f32(t["width"]) + f32(t["angle"]) + i16(t["layer"]) + i16(len(data)) + data)


def region_entry(first, second, third, kind, layer, vertices):
    n = len(vertices)
    rec = (first + second + i32(third) + i32(new_id()) + i16(n) + i16(layer) + i16(kind) +
           b"".join(i32(v) for v in vertices))
    assert len(rec) == 22 + 4 * n
    return i32(9) + i32(n) + i32(22 + 4 * n) + rec


def symbol_record(point, symbol, layer, sx, sy, angle):
    return (i32(new_id()) + i32(point) + i16(symbol) + i16(layer) + f32(sx) + f32(sy) +
            f32(angle))


def element_record(eid, kind, layer, x, y, z, tail):
    assert len(tail) == 24
    return i32(eid) + u16(kind) + i16(layer) + f64(x) + f64(y) + f64(z) + tail


# --------------------------------------------------------------------------
# Parameter block


def parameter_block(entity_counter, max_point_number, active_layer, ellipsoid, meridian):
    block = bytearray(1696)

    def put(offset, data):
        block[offset:offset + len(data)] = data

    put(0, short_string("C:\\VARN\\PROJELER\\ÖRNEK\\", 100))
    put(101, i32(1000))  # 1:1000
    put(105, i16(5))  # pick box
    put(107, i16(4))  # digits of point numbers
    put(113, f32(1.0))  # text display factor
    put(138, f32(2.0))  # text height
    put(142, f32(0.0))  # text angle
    put(146, short_string("Arial", 20))
    put(167, short_string("Arial Narrow", 20))
    for offset in range(193, 202):
        put(offset, u8(1))
    put(194, u8(0x5A))  # unnamed byte among the switches
    put(212, short_string("VELKA", 8))
    put(221, short_string("NORVİK HARİTA MÜHENDİSLİK", 25))
    put(247, short_string("Atatürk Cad. No: 12", 25))
    put(273, short_string("Çankaya / ANKARA", 25))
    put(299, short_string("Tel: 0312 555 01 02", 25))
    row = [0.5, 0.2, 1.0, 3.0, 0.75, 2.5, 10.0, 0.1, 1.0, 4.0, 1.5, 0.3, 6.0]
    for k, v in enumerate(row):
        put(378 + 4 * k, f32(v))
    put(430, u8(1))  # points follow layers
    put(432, u8(0))
    put(433, u8(3) + u8(3) + u8(3) + u8(2))
    put(437, i16(2))
    for offset in range(483, 489):
        put(offset, u8(1))
    put(490, f32(2.0))
    put(494, f32(2.5))
    put(498, f32(1.8))
    put(502, u8(4))
    put(503, u8(1))
    put(504, u8(1))
    put(505, bytes([8, 8, 9, 8, 7]))
    put(510, short_string("Arial", 20))
    put(531, short_string("Times New Roman", 20))
    put(552, short_string("Courier New", 20))
    put(573, bytes([1, 0, 0, 1, 1, 0, 0, 0, 0, 1]))
    colours = {583: 0, 587: 65535, 591: 0x00C0FF, 595: 255, 599: 16776960, 603: 16777215,
               607: 12632256, 611: 16777215, 615: 8421504, 619: 255, 623: 8421504}
    for offset, colour in colours.items():
        put(offset, i32(colour))
    for offset in range(627, 635):
        put(offset, u8(1))
    put(635, u8(0))
    put(636, i32(0))
    put(640, i32(2))
    put(644, i32(0))  # no auto-save
    put(648, real48(2.0))
    put(655, u8(0))
    put(656, u8(0))
    put(657, i16(1))  # text font
    put(659, f32(2.0))  # text width
    put(663, i32(entity_counter))
    put(667, i32(max_point_number))
    put(671, u8(1))  # confirm
    put(675, u8(2))
    put(676, f64(0.0))
    put(684, bytes([0, 41]))
    put(687, short_string("logo.bmp", 58))
    put(768, i16(3))
    put(770, i32(active_layer))
    put(774, u8(1))
    put(779, u8(1))
    put(780, u8(1))
    put(781, u8(0))
    put(782, u8(1))  # mouse wheel
    put(783, f32(1.2))  # zoom factor
    put(787, u8(0))
    put(788, u8(ellipsoid))
    put(789, i16(meridian))
    put(795, u8(0))
    datum = [-4.5e-6, -84.003, -103.457, -127.392, 0.0, 0.0, -0.151]
    for k, v in enumerate(datum):
        put(798 + 8 * k, f64(v))
    put(900, bytes(range(0xA0, 0xB4)))  # 900..919, carried unchanged
    put(1680, pattern(16, 201))  # the last bytes of the block
    return bytes(block)


# --------------------------------------------------------------------------
# The project file

SECTION_ORDER = [0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21]


def section(sid, count, size, data):
    return (sid, i32(sid) + i32(count) + i32(size) + data)


def scrambled_password_block(password, key):
    pw = text_bytes(password)
    k = text_bytes(key)
    assert len(k) == 8 and len(pw) <= 8
    n = len(pw)
    stored = bytes((pw[n - i] + k[i - 1]) & 0xFF for i in range(1, n + 1))
    return u8(1) + u8(n) + short_string(stored, 8)


def project_file(sections):
    assert [sid for sid, _ in sections] == SECTION_ORDER
    body = bytearray()
    offsets = {}
    position = 127
    for sid, data in sections:
        offsets[sid] = position
        body += data
        position += len(data)
    header = short_string("KPDATA", 6) + f32(5.0)
    header += b"".join(i32(offsets[sid]) for sid in SECTION_ORDER[1:])
    header += bytes(36)
    assert len(header) == 127 and offsets[0] == 127
    return header + bytes(body)


class Sample:
    """Every table of the sample project, built once so that the variants differ
    only where they are meant to."""

    def __init__(self):
        self.points, self.traverse, self.triangulation = build_survey()
        by_pos = {p["pos"]: idx for idx, p in enumerate(self.points, start=1)}
        self.index_at = by_pos  # point-table indices by grid position

        ix = self.index_at
        self.lines = [line_record(ix[(0, 0)], ix[(0, 1)], 3),
                      line_record(ix[(0, 1)], ix[(1, 2)], 3),
                      line_record(ix[(1, 2)], ix[(2, 2)], 6),
                      line_record(ix[(2, 2)], ix[(2, 3)], 6),
                      line_record(ix[(1, 0)], ix[(2, 0)], 7)]

        def text(s, font, x, y, z, layer, italic=0, just=0, height=2.0, width=2.0, angle=0.0):
            return dict(id=new_id(), text=s, font=font, x=x, y=y, z=z, layer=layer,
                        italic=italic, just=just, height=height, width=width, angle=angle)

        self.texts = [
            text("ŞEHİR MERKEZİ", 1, 4400041.25, 500061.40, 112.5, 2, just=5, height=3.0,
                 width=2.5),
            text("Çiğdem Sokağı", 2, 4400022.10, 500083.75, 0.0, 2, italic=1, angle=33.5),
            text("", 1, 4400030.00, 500040.00, 0.0, 2),
            text("ÖĞRETMEN EVİ ığüşöç", 1, 4400058.90, 500115.30, 130.25, 9, height=1.5,
                 width=1.2, angle=-12.0),
            text("Ada 128 Parsel 7", 1, 4400035.00, 500052.00, 0.0, 2, angle=90.0),
        ]

        parcel_vertices = [ix[(0, 0)], ix[(1, 0)], ix[(2, 1)], ix[(0, 1)]]
        building_vertices = [ix[(1, 2)], ix[(2, 3)], ix[(1, 3)]]
        self.regions = [
            region_entry(i32(128), i32(7), 0, 1, 8, parcel_vertices),
            region_entry(f32(0.75), f32(0.785398), 3, 2, 9, building_vertices),
        ]
        self.parcel_vertices = parcel_vertices
        self.building_vertices = building_vertices

        self.symbols = [symbol_record(ix[(0, 3)], 12, 10, 1.0, 1.0, 0.0),
                        symbol_record(ix[(1, 4)], 3, 10, 2.0, 1.5, 1.570796),
                        symbol_record(ix[(2, 0)], 27, 11, 0.5, 0.5, -0.25)]
        self.rs = [u8(1) + i32(ix[(0, 0)]) + f32(12.5), u8(2) + i32(ix[(2, 3)]) + f32(-3.25)]
        self.building_rs = [i32(ix[(1, 2)]) + i32(ix[(2, 3)]) + i32(ix[(1, 3)]) + f64(17.5) +
                            pattern(12, 60)]

        line_id, circle_id, arc_id, poly_id = new_id(), new_id(), new_id(), new_id()
        self.elements = [
            element_record(line_id, 1, 12, 4400021.0, 500031.0, 100.0,
                           f64(4400069.5) + f64(500128.0) + f64(138.0)),
            element_record(circle_id, 2, 12, 4400045.0, 500080.0, 0.0,
                           f64(6.25) + bytes(16)),
            element_record(arc_id, 3, 13, 4400050.0, 500060.0, 0.0,
                           f32(8.5) + f32(0.5) + f32(2.25) + bytes(12)),
            element_record(poly_id, 4, 14, 3.0, 2.0, 0.0, f64(1.0) + bytes(16)),
            element_record(poly_id, 0, 14, 4400025.0, 500035.0, 101.5,
                           f64(4400030.0) + f64(500050.0) + f64(103.0)),
            element_record(poly_id, 0, 14, 4400040.0, 500045.0, 107.25, bytes(24)),
        ]
        self.entity_counter = _next_id[0]
        self.max_point_number = max(p["number"] for p in self.points)
        self.active_layer = 3
        self.ellipsoid = 0  # the second choice
        self.meridian = 30

        self.pdt = [pattern(1565, 17)]
        self.sheets = [pattern(26, 111), pattern(26, 222)]
        self.fonts = [("velka", 1), ("roman", 2)]
        self.references = ["C:\\VARN\\PROJELER\\KOMŞU ADA.kpd5", "D:\\ARŞİV\\2004\\İMAR.kpd5"]
        self.colours = ["ColorA=4080FF", "ColorB=00C0C0"]
        self.named_views = [pattern(107, 77)]

        xs = [p["x"] for p in self.points] + [t["x"] for t in self.traverse]
        ys = [p["y"] for p in self.points] + [t["y"] for t in self.traverse]
        zs = [p["z"] for p in self.points] + [t["z"] for t in self.traverse]
        lo = [math.floor(min(xs) / 100) * 100, math.floor(min(ys) / 100) * 100]
        hi = [math.floor(max(xs) / 100) * 100 + 100, math.floor(max(ys) / 100) * 100 + 100]
        self.limits = [lo[0], lo[1], math.floor(min(zs)), hi[0], hi[1], math.ceil(max(zs)),
                       lo[0], lo[1], hi[0], hi[1], lo[0], lo[1], hi[0], hi[1]]

    def kpd5(self, with_points=True, with_empty_text=True, password_block=None,
             with_tail=True):
        points = self.points if with_points else []
        texts = [t for t in self.texts if with_empty_text or t["text"]]
        pdt = self.pdt if with_tail else []
        sheets = self.sheets if with_tail else []
        fonts = self.fonts if with_tail else self.fonts[:1]
        references = self.references if with_tail else []
        colours = self.colours if with_tail else []
        named_views = self.named_views if with_tail else []
        sections = [
            section(0, 14, 112, b"".join(f64(v) for v in self.limits)),
            section(1, 1, 1696,
                    parameter_block(self.entity_counter,
                                    self.max_point_number if with_points else 0,
                                    self.active_layer, self.ellipsoid, self.meridian)),
            section(2, 100, 3200, b"".join(layer_record(k) for k in range(1, 101))),
            section(3, len(points), 34 * len(points), b"".join(point_record(p) for p in points)),
            section(4, len(self.traverse), 57 * len(self.traverse),
                    b"".join(survey_record(s) for s in self.traverse)),
            section(5, len(self.triangulation), 57 * len(self.triangulation),
                    b"".join(survey_record(s) for s in self.triangulation)),
            section(6, len(self.lines), 14 * len(self.lines), b"".join(self.lines)),
            section(7, len(texts), 46 * len(texts), b"".join(text_entry(t) for t in texts)),
            section(8, len(self.regions), 22 * len(self.regions), b"".join(self.regions)),
            section(10, len(self.symbols), 24 * len(self.symbols), b"".join(self.symbols)),
            section(11, len(self.rs), 9 * len(self.rs), b"".join(self.rs)),
            section(12, len(self.building_rs), 32 * len(self.building_rs),
                    b"".join(self.building_rs)),
            section(13, len(self.elements), 56 * len(self.elements), b"".join(self.elements)),
            section(14, len(pdt), 1565 * len(pdt), b"".join(pdt)),
            section(15, len(sheets), 26 * len(sheets) + 22 if sheets else 0,
                    self.sheet_header() + b"".join(sheets) if sheets else b""),
            section(16, len(fonts), 24 * len(fonts),
                    b"".join(i16(fid) + short_string(name, 21) for name, fid in fonts)),
            section(17, len(references), 4 * len(references),
                    b"".join(i32(256) + short_string(r, 255) for r in references)),
            section(18, len(colours), sum(len(text_bytes(c)) for c in colours),
                    b"".join(i32(256) + short_string(c, 255) for c in colours)),
            section(19, 1, 11, password_block or bytes(11)),
            section(20, 0, 0, b""),
            section(21, len(named_views), 107 * len(named_views), b"".join(named_views)),
        ]
        return project_file(sections)

    def sheet_header(self):
        # Sheet count, a sheet parameter, a sheet option, the negated ellipsoid
        # choice, then six parameters of which the first is the central meridian.
        header = (i32(len(self.sheets)) + i32(1000) + u8(1) + u8(0 if self.ellipsoid else 1) +
                  b"".join(i16(v) for v in (self.meridian, 3, 500, 0, 1, 2)))
        assert len(header) == 22
        return header


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--key", default=DEFAULT_KEY,
                        help="the eight-character password scrambling key")
    args = parser.parse_args()
    os.makedirs(args.folder, exist_ok=True)

    sample = Sample()
    triangles, cancelled, (zmin, zmax) = build_tin(sample.points, sample.traverse)

    write(args.folder, "ornek.kpd5", sample.kpd5())
    write(args.folder, "ornek_no_empty.kpd5", sample.kpd5(with_empty_text=False))
    write(args.folder, "kisa_kayitli.kpd5",
          sample.kpd5(with_empty_text=False, with_tail=False))
    write(args.folder, "noktasiz.kpd5", sample.kpd5(with_points=False))
    write(args.folder, "sifreli.kpd5",
          sample.kpd5(password_block=scrambled_password_block(PASSWORD, args.key)))
    write(args.folder, "ornek.ucg", ucg_bytes(triangles))
    write(args.folder, "ornek.upn", upn_bytes(sample.traverse))
    write(args.folder, "ornek.MUN5", mun5_bytes())

    expected = {
        "points": len(sample.points),
        "traversePoints": len(sample.traverse),
        "triangulationPoints": len(sample.triangulation),
        "lines": len(sample.lines),
        "texts": len([t for t in sample.texts if t["text"]]),
        "regions": len(sample.regions),
        "symbols": len(sample.symbols),
        "elements": len(sample.elements),
        "layers": 100,
        "triangles": len(triangles),
        "cancelledTriangles": cancelled,
        "tinPointCount": len(sample.points) + len(sample.traverse),
        "namedPointsUsed": True,
        "elevationRange": [zmin, zmax],
        "contourFile": True,
        "entityCounter": sample.entity_counter,
        "maxPointNumber": sample.max_point_number,
        "activeLayer": sample.active_layer,
    }
    with open(os.path.join(args.folder, "expected.json"), "w", encoding="utf-8") as f:
        json.dump(expected, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
