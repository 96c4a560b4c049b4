#!/usr/bin/env python3
"""Draws the ground markers' shapes as white PNGs (the sprites tint them): a disc and a ring for the circle, a
70 degree sector and its outline for the cone, apex at the bottom middle. Run it here to make them again."""

import math
import struct
import zlib


def write_rgba_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) in 0..1 at pixel centres, y down from the top row."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows += bytes(round(max(0.0, min(1.0, c)) * 255) for c in pixel(x + 0.5, y + 0.5))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        out.write(chunk(b"IEND", b""))


def write_png(path, width, height, alpha, rgb=(255, 255, 255)):
    """alpha(x, y) in 0..1 with y down from the top row; every pixel of the colour rgb (white unless given)."""
    colour = tuple(c / 255 for c in rgb)
    write_rgba_png(path, width, height, lambda x, y: (*colour, alpha(x, y)))


def edge(distance_inside):
    """A one-pixel soft edge: 1 well inside, 0 outside."""
    return max(0.0, min(1.0, distance_inside + 0.5))


SIZE = 128
RADIUS = SIZE / 2 - 1
RING = 5.0


def disc(x, y):
    return edge(RADIUS - math.hypot(x - SIZE / 2, y - SIZE / 2))


def ring(x, y):
    r = math.hypot(x - SIZE / 2, y - SIZE / 2)
    return min(edge(RADIUS - r), edge(r - (RADIUS - RING)))


HALF_ANGLE = math.radians(35.0)
CONE_WIDTH, CONE_HEIGHT = 160, 128
CONE_RADIUS = CONE_HEIGHT - 1


def sector_distance(x, y):
    """Signed distance inside the sector whose apex is the bottom middle and which opens upward."""
    dx, dy = x - CONE_WIDTH / 2, CONE_HEIGHT - y
    r = math.hypot(dx, dy)
    # Distance to each straight side: the side's normal pointing inward.
    side = min(math.sin(HALF_ANGLE) * dy - math.cos(HALF_ANGLE) * abs(dx), r)
    return min(CONE_RADIUS - r, side)


def sector(x, y):
    return edge(sector_distance(x, y))


def sector_outline(x, y):
    d = sector_distance(x, y)
    return min(edge(d), edge(RING - d))


if __name__ == "__main__":
    write_png("Circle.png", SIZE, SIZE, disc)
    write_png("CircleOutline.png", SIZE, SIZE, ring)
    write_png("Cone70Deg.png", CONE_WIDTH, CONE_HEIGHT, sector)
    write_png("Cone70DegOutline.png", CONE_WIDTH, CONE_HEIGHT, sector_outline)
