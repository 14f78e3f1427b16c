#!/usr/bin/env python3
"""Writes small cell libraries of the older CAD design-file family (.cel) used
as fixtures by the cell-library conversion tests.

This writer shares no code with the program's C++ reader; it lays out every
byte from the format's description, so reading its files checks the two
against each other. Run it again after changing it and commit the files:

    python3 tests/tools/make_cell_library.py tests/data/cel

The format, as this writer understands it:

  The file is a run of elements. Every element starts with a 16-bit header
  word (low byte: level in bits 0-5, complex flag in bit 7; high byte: the
  element type) and a 16-bit count of the words that follow it; the next
  element begins right after those words. A header word of all ones ends the
  file. Bit 7 of the file's first word says whether elements are 3D.
  All 16-bit words are little-endian; 32-bit integers are two words, the
  high word first; reals are VAX D-floating (four words, sign, 8-bit
  exponent with bias 128 and a hidden leading bit of the fraction 0.1f);
  names are RADIX-50, three characters to a word.
  Bytes 4-27 of a graphic element and of a cell header hold the range
  (x, y, z low, then x, y, z high) as 32-bit integers with the sign bit
  flipped. Coordinates are integers in units of resolution (1000 a metre).
  Cell header (type 1): name at byte 32 (two words), description at byte
  52 (nine words). Line (3): two points at byte 36. Line string (4), shape
  (6), curve (11): vertex count at byte 36, vertices from byte 38; a curve's
  first two and last two vertices are tangent points. Ellipse (15): primary
  and secondary axes (reals) at 36 and 44; 2D: rotation at 52, origin reals
  at 56, 64; 3D: quaternion at 52-67, origin reals at 68, 76, 84. Arc (16):
  start angle at 36, sweep at 40 (sign in its top bit, size in the rest),
  both in 1/360000 degree; axes at 44, 52; 2D: rotation at 60, origin at 64,
  72; 3D: quaternion (w, x, y, z, scaled by 2^31 - 1) at 60-75, origin at
  76, 84, 92.

Files written into the output folder:

  hucreler.cel     2D library: the library's header element, then one cell
                   for each kind of element (line, line string, shape, curve,
                   ellipse, arc, arc with a negative sweep), one holding a text
                   element as well, and one holding only a text
  hucreler3d.cel   the same cells in the 3D layout, rotated arcs included
  bozuk.cel        hucreler.cel with a line string claiming more vertices than
                   its element holds
  kesik.cel        hucreler.cel cut in the middle of an element
  baslik.cel       a library with one cell header and no graphic element
  hucreler.txt, hucreler3d.txt
                   what converting the library must give: a line "skipped N"
                   (elements that carry nothing to draw), then per symbol a line
                   "symbol minA minB maxA maxB description" followed by its
                   instructions "op a b c" (a north, b east, world units)

Only the standard library is used.
"""

import math
import os
import struct
import sys

RESOLUTION = 1000.0
ANGLE_UNITS = 360000.0
RADIX50 = " ABCDEFGHIJKLMNOPQRSTUVWXYZ$.%0123456789"


def word(v):
    return struct.pack("<H", v & 0xFFFF)


def int32(v):
    u = v & 0xFFFFFFFF
    return word(u >> 16) + word(u & 0xFFFF)


def range32(v):
    return int32((v & 0xFFFFFFFF) ^ 0x80000000)


def vax(value):
    if value == 0:
        return b"\0" * 8
    sign = 0x8000 if value < 0 else 0
    m, e = math.frexp(abs(value))  # abs = m * 2**e, 0.5 <= m < 1
    exponent = e + 128
    assert 0 < exponent < 256
    fraction = int(m * (1 << 56)) - (1 << 55)  # 55 bits behind the hidden one
    words = [sign | (exponent << 7) | (fraction >> 48),
             (fraction >> 32) & 0xFFFF, (fraction >> 16) & 0xFFFF, fraction & 0xFFFF]
    return b"".join(word(w) for w in words)


def radix50(text, words):
    text = text.upper().ljust(3 * words)
    out = b""
    for i in range(words):
        v = 0
        for ch in text[3 * i:3 * i + 3]:
            v = v * 40 + RADIX50.index(ch)
        out += word(v)
    return out


def element(etype, body_after_header, level=1, complex_flag=False):
    """Header word, words to follow, then the rest (already starting at byte 4)."""
    assert len(body_after_header) % 2 == 0
    low = (level & 0x3F) | (0x80 if complex_flag else 0)
    return word(low | (etype << 8)) + word(len(body_after_header) // 2) + body_after_header


def graphic(etype, rng, body):
    """Bytes 4-35: range, graphic group, attribute index, properties, symbology."""
    (xl, yl, zl), (xh, yh, zh) = rng
    head = b"".join(range32(v) for v in (xl, yl, zl, xh, yh, zh))
    head += word(0) + word(0) + word(0) + word(0)
    return element(etype, head + body, complex_flag=True)


class Library:
    def __init__(self, three_d):
        self.three_d = three_d
        self.data = b""
        self.expected = []
        self.skipped = 0

    # -- what the conversion must give -----------------------------------
    def symbol(self, rng, description):
        (xl, yl, _), (xh, yh, _) = rng
        self.expected.append(["symbol %r %r %r %r %s" % (
            yl / RESOLUTION, xl / RESOLUTION, yh / RESOLUTION, xh / RESOLUTION, description)])

    def op(self, op, a, b, c):
        self.expected[-1].append("%d %r %r %r" % (op, a, b, c))

    def point_op(self, op, p):
        x, y, z = p
        self.op(op, y / RESOLUTION, x / RESOLUTION, (z if self.three_d else 0) / RESOLUTION)

    # -- the elements ------------------------------------------------------
    def point(self, p):
        x, y, z = p
        return int32(x) + int32(y) + (int32(z) if self.three_d else b"")

    def origin(self, p):
        x, y, z = p
        return vax(x) + vax(y) + (vax(z) if self.three_d else b"")

    def library_header(self):
        # The library's own header (type 5 on level 8); nothing to draw.
        first = 0xC8 if self.three_d else 0x08
        body = b"\0" * 46
        self.data += word(first | (5 << 8)) + word(len(body) // 2) + body
        self.skipped += 1

    def cell(self, name, description, rng):
        (xl, yl, zl), (xh, yh, zh) = rng
        body = b"".join(range32(v) for v in (xl, yl, zl, xh, yh, zh))
        body += word(0) + word(0)          # 28: graphic group, attribute index
        body += radix50(name, 2)           # 32
        body += word(0)                    # 36: words in the cell
        body += word(0) + word(0) + word(0)  # 38 properties, 40 symbol, 42 class
        body += word(0xFFFF) * 4           # 44: levels used
        body += radix50(description, 9)    # 52
        self.data += element(1, body)
        text = (name.strip() + ";" + description.strip())[:20]
        self.symbol(rng, text)

    def line(self, rng, p, q):
        self.data += graphic(3, rng, self.point(p) + self.point(q))
        self.point_op(1, p)
        self.point_op(2, q)

    def multi(self, etype, rng, points):
        body = word(len(points)) + b"".join(self.point(p) for p in points)
        self.data += graphic(etype, rng, body)
        drawn = points[2:-2] if etype == 11 else points
        for i, p in enumerate(drawn):
            self.point_op(1 if i == 0 else 2, p)

    def ellipse(self, rng, primary, secondary, centre, rotation=0):
        body = vax(primary) + vax(secondary)
        body += self.quaternion(rotation) if self.three_d else int32(round(rotation * ANGLE_UNITS))
        body += self.origin(centre)
        self.data += graphic(15, rng, body)
        self.point_op(1, centre)
        self.op(3, primary / RESOLUTION, secondary / RESOLUTION, 0.0)

    def arc(self, rng, primary, centre, start, sweep, rotation=0):
        size = round(abs(sweep) * ANGLE_UNITS)
        sweep_raw = size | (0x80000000 if sweep < 0 else 0)
        body = int32(round(start * ANGLE_UNITS)) + int32(sweep_raw) + vax(primary) + vax(primary)
        body += self.quaternion(rotation) if self.three_d else int32(round(rotation * ANGLE_UNITS))
        body += self.origin(centre)
        self.data += graphic(16, rng, body)
        self.point_op(1, centre)
        r = rotation - 360 if rotation > 180 else rotation
        rad = math.pi / 180
        s, w, r = start * rad, sweep * rad, r * rad
        if w >= 0:
            b, c = r + s + math.pi / 2, r + s + w + math.pi / 2
        else:
            b, c = r + s + w + math.pi / 2, r + s + math.pi / 2
        self.op(10, primary / RESOLUTION, b, c)

    def quaternion(self, rotation):
        half = math.radians(rotation) / 2
        scale = 2 ** 31 - 1
        return (int32(round(math.cos(half) * scale)) + int32(0) + int32(0)
                + int32(round(math.sin(half) * scale)))

    def text(self, rng, chars="AGAC"):
        # A text element: nothing a symbol draws.
        body = b"\0" * (40 if self.three_d else 24) + bytes([len(chars), 0]) + chars.encode()
        if len(body) % 2:
            body += b"\0"
        self.data += graphic(17, rng, body)
        self.skipped += 1

    def end(self):
        self.data += word(0xFFFF)

    def listing(self):
        lines = ["skipped %d" % self.skipped]
        for symbol in self.expected:
            lines.extend(symbol)
        return "\n".join(lines) + "\n"


def build(three_d):
    lib = Library(three_d)
    lib.library_header()
    box = ((-2000, -1500, 0), (2000, 1500, 0))
    lib.cell("CIZGI", "DUZ CIZGI", box)
    lib.line(box, (-2000, -1500, 100), (2000, 1500, 250))
    lib.cell("KIRIK", "KIRIK CIZGI", box)
    lib.multi(4, box, [(-2000, 0, 0), (0, 1500, 0), (2000, -1500, 0), (1000, 1000, 0)])
    lib.cell("ALAN", "KAPALI ALAN ORNEGI UZUN", box)
    lib.multi(6, box, [(-1000, -1000, 0), (1000, -1000, 0), (1000, 1000, 0), (-1000, 1000, 0),
                       (-1000, -1000, 0)])
    lib.cell("EGRI", "", box)
    lib.multi(11, box, [(-2500, 0, 0), (-2000, 0, 0), (-1000, 800, 5), (0, 1200, 5), (1000, 800, 5),
                        (2000, 0, 0), (2500, 0, 0)])
    lib.cell("ELIPS", "ELIPS", box)
    lib.ellipse(box, 2000.0, 1250.5, (0.0, 0.0, 0.0), rotation=30)
    lib.cell("YAY", "YAY", box)
    lib.arc(box, 1500.0, (250.0, -125.0, 10.0), start=10, sweep=120, rotation=0)
    lib.cell("YAYTER", "TERS YAY", box)
    lib.arc(box, 1500.0, (250.0, -125.0, 10.0), start=130, sweep=-120, rotation=200 if three_d else 0)
    lib.cell("AGAC", "YAZILI", box)
    lib.line(box, (0, -1500, 0), (0, 0, 0))
    lib.text(box)
    lib.cell("YAZI", "SADECE YAZI", box)
    lib.text(box, "NOT")
    lib.end()
    return lib


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "tests/data/cel"
    os.makedirs(folder, exist_ok=True)
    flat = build(False)
    solid = build(True)
    write(folder, "hucreler.cel", flat.data)
    write(folder, "hucreler.txt", flat.listing().encode())
    write(folder, "hucreler3d.cel", solid.data)
    write(folder, "hucreler3d.txt", solid.listing().encode())

    # A line string that claims one vertex more than its element holds.
    damaged = bytearray(flat.data)
    marker = word(4 << 8 | 0x81)
    at = bytes(damaged).index(marker)
    count_at = at + 36
    count = struct.unpack_from("<H", damaged, count_at)[0]
    struct.pack_into("<H", damaged, count_at, count + 1)
    write(folder, "bozuk.cel", bytes(damaged))
    write(folder, "kesik.cel", flat.data[:at + 20])

    only_header = Library(False)
    only_header.library_header()
    only_header.cell("BOS", "BOS HUCRE", ((0, 0, 0), (1000, 1000, 0)))
    only_header.end()
    write(folder, "baslik.cel", only_header.data)


if __name__ == "__main__":
    main()
