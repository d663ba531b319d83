#!/usr/bin/env python3
"""Draws the launcher's icon: a rounded square in the brand's violet-to-blue gradient with a
white K, at ten sizes, written as one .ico file (PNG for 256, 32-bit bitmaps below).

Usage: draw_icon.py <output.ico>
"""
import math
import struct
import sys
import zlib

SIZES = (16, 20, 24, 32, 40, 48, 64, 96, 128, 256)
TOP_LEFT = (0x6D, 0x3B, 0xF5)
BOTTOM_RIGHT = (0x1F, 0xA2, 0xFF)
# The K: a stem and two arms, as segments in the unit square, drawn with round caps.
STROKES = (((0.37, 0.27), (0.37, 0.73)), ((0.40, 0.50), (0.65, 0.27)), ((0.40, 0.50), (0.65, 0.73)))
STROKE_RADIUS = 0.055
MARGIN = 0.04
CORNER = 0.22


def segment_distance(px, py, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def inside_rounded_square(px, py):
    half = 0.5 - MARGIN
    qx = max(abs(px - 0.5) - (half - CORNER), 0.0)
    qy = max(abs(py - 0.5) - (half - CORNER), 0.0)
    return math.hypot(qx, qy) <= CORNER


def sample(px, py):
    """Colour and coverage (r, g, b, a) of one point of the unit square."""
    if not inside_rounded_square(px, py):
        return (0.0, 0.0, 0.0, 0.0)
    if any(segment_distance(px, py, a, b) <= STROKE_RADIUS for a, b in STROKES):
        return (255.0, 255.0, 255.0, 1.0)
    t = (px + py) / 2
    return tuple(s + (e - s) * t for s, e in zip(TOP_LEFT, BOTTOM_RIGHT)) + (1.0,)


def render(size):
    """Rows of (r, g, b, a) bytes, top row first; large sizes need fewer samples per pixel."""
    grid = 4 if size <= 64 else 2
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            r = g = b = a = 0.0
            for sy in range(grid):
                for sx in range(grid):
                    cr, cg, cb, ca = sample((x + (sx + 0.5) / grid) / size,
                                            (y + (sy + 0.5) / grid) / size)
                    r += cr * ca
                    g += cg * ca
                    b += cb * ca
                    a += ca
            if a > 0:
                row.append((round(r / a), round(g / a), round(b / a), round(255 * a / grid**2)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def png(size, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def bitmap(size, rows):
    """A 32-bit bottom-up device-independent bitmap with its 1-bit mask, as icons store it."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = b""
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, pixel in enumerate(row):
            if pixel[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    return header + colour + mask


def main(path):
    images = []
    for size in SIZES:
        rows = render(size)
        images.append((size, png(size, rows) if size >= 256 else bitmap(size, rows)))
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for size, data in images:
        side = size % 256  # 0 stands for 256
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as out:
        out.write(directory + entries + b"".join(data for _, data in images))


if __name__ == "__main__":
    main(sys.argv[1])
