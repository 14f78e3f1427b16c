"""What the contour checks share: running the program's contour job on a copy
of a fixture project, and reading the records of a contour file."""

import os
import shutil
import struct
import subprocess
import tempfile

PROJECT = "arazi.kpd5"
RECORD_HEADER = struct.Struct("<iii")
ITEM = struct.Struct("<Bdd")


def program_contours(varn_cli, fixture_dir, args):
    """The contour file `varn-cli contours` writes for the fixture; the
    fixture itself is left as it is."""
    with tempfile.TemporaryDirectory() as scratch:
        for name in os.listdir(fixture_dir):
            shutil.copy(os.path.join(fixture_dir, name), scratch)
        project = os.path.join(scratch, PROJECT)
        subprocess.run([varn_cli, "contours", project] + args, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(os.path.join(scratch, "arazi.MUN5"), "rb") as f:
            return f.read()


def records(data):
    """Every record of a contour file as a list of (code, first, second)."""
    out = []
    offset = 0
    while offset < len(data):
        kind, count, size = RECORD_HEADER.unpack_from(data, offset)
        if kind != 1 or size != ITEM.size * count or offset + 12 + size > len(data):
            raise ValueError(f"damaged record at byte {offset}")
        offset += RECORD_HEADER.size
        out.append([ITEM.unpack_from(data, offset + i * ITEM.size) for i in range(count)])
        offset += size
    return out
