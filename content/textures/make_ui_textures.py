#!/usr/bin/env python3
"""Draws the interface's PNGs into ui/: an icon for each resource kind (wood, stone, gold coin, bread, egg potion),
the tier marks, the settings symbols (sound, vibration, gear), the tutorial hand, tick and close, and a frame for
sliced panels (its sprite keeps 20 px borders). Shapes are signed distances with a one-pixel soft edge, painted
back to front. Run it here to make them again."""

import math
import os

from make_zone_textures import write_rgba_png

OUT = "ui"


# --- signed distances: negative inside ---

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def box(cx, cy, hw, hh, radius=0.0, angle=0.0):
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))

    def d(x, y):
        px, py = x - cx, y - cy
        px, py = c * px + s * py, -s * px + c * py
        qx, qy = abs(px) - hw + radius, abs(py) - hh + radius
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius

    return d


def segment(ax, ay, bx, by, r):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        h = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * h, py - vy * h) - r

    return d


def polygon(points):
    def d(x, y):
        best, inside = float("inf"), False
        for i, (ax, ay) in enumerate(points):
            bx, by = points[i - 1]
            vx, vy, px, py = bx - ax, by - ay, x - ax, y - ay
            h = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
            best = min(best, math.hypot(px - vx * h, py - vy * h))
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return -best if inside else best

    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(shape, cut):
    return lambda x, y: max(shape(x, y), -cut(x, y))


def ring(shape, width):
    return lambda x, y: abs(shape(x, y) + width / 2) - width / 2


def grow(shape, by):
    return lambda x, y: shape(x, y) - by


def star(cx, cy, outer, inner, points=5):
    corners = []
    for i in range(points * 2):
        a = math.pi / points * i - math.pi / 2
        r = outer if i % 2 == 0 else inner
        corners.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return polygon(corners)


# --- painting ---

def rgb(hex_colour, alpha=1.0):
    return tuple(int(hex_colour[i:i + 2], 16) / 255 for i in (0, 2, 4)) + (alpha,)


def paint(layers):
    """layers: (shape, colour) back to front; each with a one-pixel soft edge, composited over the ones below."""

    def pixel(x, y):
        r = g = b = a = 0.0
        for shape, (cr, cg, cb, ca) in layers:
            cover = max(0.0, min(1.0, 0.5 - shape(x, y))) * ca
            if cover <= 0.0:
                continue
            out = cover + a * (1.0 - cover)
            r = (cr * cover + r * a * (1.0 - cover)) / out
            g = (cg * cover + g * a * (1.0 - cover)) / out
            b = (cb * cover + b * a * (1.0 - cover)) / out
            a = out
        return r, g, b, a

    return pixel


def outlined(shape, colour, outline="3b2414", width=5.0):
    return [(grow(shape, width), rgb(outline)), (shape, rgb(colour))]


OUTLINE = "3b2414"
WHITE = "ffffff"
S = 128


def wood():
    log = segment(34, 88, 90, 44, 22)
    end = circle(90, 44, 22)
    return paint(outlined(log, "9a5b2c") + [
        (segment(40, 96, 80, 64, 3), rgb("7a4420")),
        (segment(30, 80, 64, 54, 2.5), rgb("b87a44")),
        (end, rgb("e0b57a")),
        (ring(circle(90, 44, 14), 3), rgb("b0804a")),
        (ring(circle(90, 44, 6), 3), rgb("b0804a")),
        (ring(end, 4), rgb(OUTLINE)),
    ])


def log():
    # Three logs stacked end on, so the carried load reads apart from the single piece of wood.
    ends = [(44, 84), (84, 84), (64, 50)]
    layers = []
    for cx, cy in ends:
        layers += outlined(circle(cx, cy, 21), "e0b57a")
        layers += [(ring(circle(cx, cy, 13), 3), rgb("b0804a")), (circle(cx, cy, 4), rgb("b0804a"))]
    return paint(layers)


def stone():
    rock = union(circle(52, 72, 32), circle(80, 66, 30), circle(66, 50, 26), box(64, 88, 44, 12, 10))
    return paint(outlined(rock, "8c8c94") + [
        (circle(58, 46, 9), rgb("c4c4cc")),
        (segment(76, 84, 96, 72, 3), rgb("6c6c74")),
        (segment(40, 86, 56, 92, 3), rgb("6c6c74")),
    ])


def gold_coin():
    return paint(outlined(circle(64, 64, 46), "e8b422") + [
        (ring(circle(64, 64, 36), 4), rgb("b8860b")),
        (circle(64, 64, 30), rgb("f6cf4a")),
        (box(64, 64, 7, 18, 3), rgb("b8860b")),
        (segment(44, 40, 52, 34, 4), rgb("fff2b0")),
    ])


def bread():
    loaf = box(64, 70, 50, 30, 28)
    return paint(outlined(loaf, "d0893a") + [
        (box(64, 62, 42, 18, 18), rgb("e2a457")),
        (segment(38, 70, 50, 52, 4), rgb("f4d19a")),
        (segment(58, 72, 70, 54, 4), rgb("f4d19a")),
        (segment(78, 74, 90, 56, 4), rgb("f4d19a")),
    ])


def egg_potion():
    flask = union(circle(64, 82, 34), box(64, 40, 12, 20, 4))
    liquid = subtract(circle(64, 82, 28), box(64, 56, 40, 14))
    return paint(outlined(flask, "dfe8f0") + [
        (liquid, rgb("9b3fd0")),
        (circle(78, 92, 6), rgb("c98cf0")),
        (box(64, 22, 14, 8, 3), rgb("8a5a2c")),
        (segment(46, 70, 50, 92, 3), rgb(WHITE, 0.7)),
    ])


def tier_common():
    return paint(outlined(circle(32, 32, 24), "c8c8c8", width=4) + [(circle(32, 32, 8), rgb("707070"))])


def tier_rare():
    return paint(outlined(circle(32, 32, 24), "4f8ff0", width=4) + [(star(32, 33, 17, 7), rgb("fff4c0"))])


def sound():
    speaker = union(box(36, 64, 14, 16, 3), polygon([(40, 48), (70, 26), (70, 102), (40, 80)]))
    waves = union(subtract(ring(circle(70, 64, 22), 7), box(50, 64, 20, 40)),
                  subtract(ring(circle(70, 64, 40), 7), box(50, 64, 20, 60)))
    shape = union(speaker, waves)
    return paint(outlined(shape, WHITE))


def vibration():
    phone = box(64, 64, 22, 38, 8)
    screen = box(64, 60, 14, 26, 3)
    waves = union(segment(24, 44, 24, 84, 4), segment(12, 52, 12, 76, 4),
                  segment(104, 44, 104, 84, 4), segment(116, 52, 116, 76, 4))
    return paint(outlined(union(phone, waves), WHITE) + [(screen, rgb("5a6a80")), (circle(64, 94, 4), rgb("5a6a80"))])


def hand():
    finger = segment(56, 20, 56, 70, 11)
    palm = box(68, 86, 26, 24, 12)
    thumb = segment(42, 82, 30, 66, 9)
    knuckles = union(segment(72, 62, 72, 74, 10), segment(88, 66, 88, 78, 10))
    shape = union(finger, palm, thumb, knuckles)
    return paint(outlined(shape, WHITE, width=6) + [(segment(56, 28, 56, 34, 5), rgb("f0d8c8"))])


def gear():
    teeth = [box(64, 64, 9, 50, 3, angle=a) for a in range(0, 180, 45)]
    body = subtract(union(circle(64, 64, 38), *teeth), circle(64, 64, 15))
    return paint(outlined(body, WHITE))


def tick():
    mark = union(segment(32, 66, 54, 88, 10), segment(54, 88, 98, 40, 10))
    return paint(outlined(mark, "3cc85a", outline="1c5a28"))


def close():
    cross = union(segment(42, 42, 86, 86, 9), segment(86, 42, 42, 86, 9))
    return paint(outlined(circle(64, 64, 52), "d83a3a", outline="6a1414") + [(cross, rgb(WHITE))])


def frame():
    outer = box(32, 32, 31, 31, 14)
    return paint([(outer, rgb("5a3a1e")), (box(32, 32, 26, 26, 10), rgb("c89a5a")),
                  (box(32, 32, 22, 22, 7), rgb("f2e2c0"))])


ICONS = {
    "Wood": (S, wood), "Log": (S, log), "Stone": (S, stone), "GoldCoin": (S, gold_coin), "Bread": (S, bread),
    "EggPotion": (S, egg_potion), "TierCommon": (64, tier_common), "TierRare": (64, tier_rare),
    "Sound": (S, sound), "Vibration": (S, vibration), "Hand": (S, hand), "Gear": (S, gear),
    "Tick": (S, tick), "Close": (S, close), "Frame": (64, frame),
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, (size, draw) in ICONS.items():
        write_rgba_png(os.path.join(OUT, name + ".png"), size, size, draw())
