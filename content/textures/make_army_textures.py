#!/usr/bin/env python3
"""Draws the intro's distant army as small dark soldier silhouettes (a spearman, a shield bearer and a standard
bearer), feet at the bottom middle, into army/. Run it here to make them again."""

import math

from make_zone_textures import edge, write_png

WIDTH, HEIGHT = 48, 96
# A dark slate: the army stands far off in the rain.
COLOUR = (38, 42, 54)


def capsule(x, y, ax, ay, bx, by, radius):
    """Signed distance inside a segment from (ax, ay) to (bx, by) thickened by the radius."""
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return radius - math.hypot(x - (ax + t * dx), y - (ay + t * dy))


def body(x, y):
    """Head, trunk, two legs and the left arm of a soldier standing on the bottom row, seen from the front."""
    return max(
        7 - math.hypot(x - 24, y - 22),  # head
        capsule(x, y, 24, 34, 24, 60, 7),  # trunk
        capsule(x, y, 21, 60, 18, 92, 3.5),  # legs
        capsule(x, y, 27, 60, 30, 92, 3.5),
        capsule(x, y, 18, 36, 12, 58, 3),  # left arm
    )


def spearman(x, y):
    return edge(max(body(x, y), capsule(x, y, 31, 36, 36, 50, 3), capsule(x, y, 36, 4, 36, 92, 1.5)))


def shield_bearer(x, y):
    shield = 11 - math.hypot((x - 30) * 1.0, (y - 48) * 0.8)
    return edge(max(body(x, y), shield))


def standard_bearer(x, y):
    pole = capsule(x, y, 33, 2, 33, 92, 1.5)
    flag = min(y - 4, 24 - y, x - 33, 46 - x - abs(y - 14) * 0.4)
    return edge(max(body(x, y), capsule(x, y, 29, 38, 33, 50, 3), pole, flag))


if __name__ == "__main__":
    write_png("army/ArmySpearman.png", WIDTH, HEIGHT, spearman, COLOUR)
    write_png("army/ArmyShieldBearer.png", WIDTH, HEIGHT, shield_bearer, COLOUR)
    write_png("army/ArmyStandardBearer.png", WIDTH, HEIGHT, standard_bearer, COLOUR)
