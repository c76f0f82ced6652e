#!/usr/bin/env python3
"""Draws Zonero's pictures and writes them as 8-bit BMP files with full colour tables,
their pixels run-length coded.

    python3 res/art/make_art.py

The splash picture (104) and the three credit portraits (141, 148, 149) are drawn
from simple shapes, supersampled, and reduced to 256 colours. The build embeds the
committed BMPs and never runs this script; run it again after changing a picture.
Only the Python standard library is used, and the output is the same on every run.
"""

import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
SUPERSAMPLE = 4  # samples per pixel along each axis


# ---------------------------------------------------------------------------------
# BMP output


def rle8_row(row):
    """One row in BMP's 8-bit run-length code: a run of two or more equal pixels as
    (count, index); three or more pixels without such runs as an absolute block (0, count,
    the indices, a pad byte to an even length); a lone pixel or two as runs of one."""
    out = bytearray()
    i, width = 0, len(row)
    while i < width:
        run = 1
        while i + run < width and run < 255 and row[i + run] == row[i]:
            run += 1
        if run >= 2:
            out += bytes((run, row[i]))
            i += run
            continue
        end = i + 1
        while end < width and end - i < 255 and not (end + 1 < width and row[end] == row[end + 1]):
            end += 1
        literal = row[i:end]
        if len(literal) < 3:
            for index in literal:
                out += bytes((1, index))
        else:
            out += bytes((0, len(literal))) + bytes(literal) + b"\0" * (len(literal) % 2)
        i = end
    return bytes(out + b"\0\0")  # end of line


def write_bmp8(path, width, height, palette, indices):
    """Writes a bottom-up 8-bit BMP with a BITMAPINFOHEADER and 256 table entries, its
    pixels run-length coded (BI_RLE8): the pictures are large flat areas and soft edges,
    which this keeps at about half their size in the program."""
    assert len(palette) == 256 and len(indices) == width * height
    rows = [bytes(indices[y * width : (y + 1) * width]) for y in range(height - 1, -1, -1)]
    pixels = b"".join(rle8_row(row) for row in rows)[:-2] + b"\0\1"  # end of picture
    offset = 14 + 40 + 256 * 4
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    # biCompression 1: BI_RLE8. biClrUsed 256: the table is full; biClrImportant 0: every
    # entry matters.
    info_header = struct.pack(
        "<IiiHHIIiiII", 40, width, height, 1, 8, 1, len(pixels), 2835, 2835, 256, 0
    )
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    with open(path, "wb") as out:
        out.write(file_header + info_header + table + pixels)


# ---------------------------------------------------------------------------------
# Geometry helpers


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else clamp(((px - ax) * dx + (py - ay) * dy) / length2)
    ex, ey = px - (ax + t * dx), py - (ay + t * dy)
    return math.sqrt(ex * ex + ey * ey)


def arc(cx, cy, rx, ry, start_deg, end_deg, steps=24):
    """Points of an elliptic arc; angles count anticlockwise on screen from +x."""
    points = []
    for i in range(steps + 1):
        t = math.radians(start_deg + (end_deg - start_deg) * i / steps)
        points.append((cx + rx * math.cos(t), cy - ry * math.sin(t)))
    return points


class StrokeSet:
    """Polylines of a given half width, with a distance query culled by segment boxes."""

    def __init__(self, polylines, reach):
        self.segments = []
        for line in polylines:
            for (ax, ay), (bx, by) in zip(line, line[1:]):
                box = (
                    min(ax, bx) - reach,
                    min(ay, by) - reach,
                    max(ax, bx) + reach,
                    max(ay, by) + reach,
                )
                self.segments.append((box, ax, ay, bx, by))
        self.reach = reach

    def distance(self, x, y):
        best = self.reach
        for (x0, y0, x1, y1), ax, ay, bx, by in self.segments:
            if x0 <= x <= x1 and y0 <= y <= y1:
                d = segment_distance(x, y, ax, ay, bx, by)
                if d < best:
                    best = d
        return best


def render(width, height, shade):
    """Averages shade(x, y) over SUPERSAMPLE^2 points of every pixel; rows top-down."""
    n = SUPERSAMPLE
    offsets = [(i + 0.5) / n for i in range(n)]
    pixels = []
    for py in range(height):
        for px in range(width):
            total = None
            for oy in offsets:
                for ox in offsets:
                    c = shade(px + ox, py + oy)
                    total = c if total is None else tuple(a + b for a, b in zip(total, c))
            pixels.append(tuple(v / (n * n) for v in total))
    return pixels


# ---------------------------------------------------------------------------------
# Colour reduction


def median_cut(colours, count):
    """A palette of `count` colours for a {colour: weight} map, by median cut."""
    boxes = [list(colours.items())]
    while len(boxes) < count:
        best, best_range, best_axis = None, -1, 0
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            for axis in range(3):
                values = [c[axis] for c, _ in box]
                spread = max(values) - min(values)
                if spread > best_range:
                    best, best_range, best_axis = i, spread, axis
        if best is None:
            break
        box = sorted(boxes.pop(best), key=lambda item: item[0][best_axis])
        half = sum(w for _, w in box) / 2
        running, cut = 0, 1
        for k, (_, w) in enumerate(box):
            running += w
            if running >= half:
                cut = max(1, min(len(box) - 1, k + 1))
                break
        boxes += [box[:cut], box[cut:]]
    palette = []
    for box in boxes:
        weight = sum(w for _, w in box)
        palette.append(
            tuple(round(sum(c[a] * w for c, w in box) / weight) for a in range(3))
        )
    palette.sort()
    while len(palette) < count:
        palette.append((0, 0, 0))
    return palette


def quantise(pixels):
    """Reduces RGB pixels to a 256-colour table and an index per pixel."""
    rgb = [tuple(int(clamp(round(v), 0, 255)) for v in p) for p in pixels]
    counts = {}
    for c in rgb:
        counts[c] = counts.get(c, 0) + 1
    palette = median_cut(counts, 256)
    nearest = {}
    for c in counts:
        nearest[c] = min(
            range(256),
            key=lambda i: sum((a - b) ** 2 for a, b in zip(c, palette[i])),
        )
    return palette, [nearest[c] for c in rgb]


# ---------------------------------------------------------------------------------
# The splash picture: "Zonero" over a tilted grid of white squares on blue


SPLASH_W, SPLASH_H = 250, 220
HORIZON = 64
BASELINE = 158
STROKE = 5.5  # half width of the letters' strokes
DARK_EDGE = 2.2  # navy outline of every letter
WHITE_EDGE = 2.6  # white ring that sets the blue letter off the blue background


def zonero_strokes():
    top, bottom = BASELINE - 58 + STROKE, BASELINE - STROKE  # lower-case x-height
    cap = BASELINE - 84 + STROKE
    z = [[(16, cap), (55, cap), (16, bottom), (57, bottom)]]

    def ring(cx, rx):
        return arc(cx, (top + bottom) / 2, rx, (bottom - top) / 2, 0, 360, 40)

    o1 = [ring(81, 14.5)]
    n_left, n_right = 106, 131
    mid = top + 22
    n = [
        [(n_left, top - 1), (n_left, bottom + STROKE - 0.5)],
        arc((n_left + n_right) / 2, mid, (n_right - n_left) / 2, mid - top, 180, 0, 20)
        + [(n_right, bottom + STROKE - 0.5)],
    ]
    e_cx, e_rx = 156, 14.5
    e_cy, e_ry = (top + bottom) / 2, (bottom - top) / 2
    e = [
        arc(e_cx, e_cy, e_rx, e_ry, 0, 318, 36),
        [(e_cx - e_rx, e_cy), (e_cx + e_rx, e_cy)],
    ]
    r_stem = 181
    r = [
        [(r_stem, top - 1), (r_stem, bottom + STROKE - 0.5)],
        arc(r_stem + 14, top + 22, 14, 22, 180, 62, 16),
    ]
    o2 = [ring(222, 14.5)]
    reach_yellow = STROKE + DARK_EDGE + 1
    reach_blue = STROKE + WHITE_EDGE + DARK_EDGE + 1
    return StrokeSet(z, reach_blue), StrokeSet(o1 + n + e + r + o2, reach_yellow)


BLUE_LETTER, YELLOW_LETTER = zonero_strokes()
NAVY = (0, 0, 48)
SHADOW_OFFSET = (3.0, 4.0)


def background(x, y):
    """Blue sky above the horizon, a floor of white squares seen at a slant below it."""
    sky_top, sky_low = (0, 10, 96), (40, 90, 230)
    if y < HORIZON:
        return mix(sky_top, sky_low, (y / HORIZON) ** 2)
    floor_far, floor_near = (20, 60, 200), (0, 20, 150)
    sy = y - HORIZON
    # A camera 90 pixels above the floor: screen row -> depth, column -> side.
    depth = 90.0 / max(sy, 0.5)
    side = (x - SPLASH_W / 2) / max(sy, 0.5)
    angle = math.radians(28)
    u = side * math.cos(angle) + depth * math.sin(angle)
    v = -side * math.sin(angle) + depth * math.cos(angle)
    base = mix(floor_far, floor_near, clamp(sy / (SPLASH_H - HORIZON)))
    cell = 0.17
    fu, fv = (u / cell) % 1.0, (v / cell) % 1.0
    fog = clamp(math.exp(-(depth - 0.6) / 2.5))
    if fu < 0.62 and fv < 0.62:
        square = mix((210, 225, 255), (255, 255, 255), clamp(sy / 120))
        return mix(base, square, fog)
    return base


def splash_shade(x, y):
    colour = background(x, y)
    sx, sy = x - SHADOW_OFFSET[0], y - SHADOW_OFFSET[1]
    if (
        YELLOW_LETTER.distance(sx, sy) < STROKE + DARK_EDGE
        or BLUE_LETTER.distance(sx, sy) < STROKE + WHITE_EDGE + DARK_EDGE
    ):
        colour = tuple(c * 0.35 for c in colour)
    height = clamp((y - (BASELINE - 84)) / 84)
    d = YELLOW_LETTER.distance(x, y)
    if d < STROKE + DARK_EDGE:
        colour = NAVY
        if d < STROKE:
            colour = mix((255, 250, 150), (250, 180, 0), height)
            if d > STROKE - 1.2:
                colour = mix(colour, (200, 120, 0), 0.5)
    d = BLUE_LETTER.distance(x, y)
    if d < STROKE + WHITE_EDGE + DARK_EDGE:
        colour = NAVY
        if d < STROKE + WHITE_EDGE:
            colour = (255, 255, 255)
        if d < STROKE:
            colour = mix((90, 160, 255), (0, 40, 235), height)
    return colour


def make_splash():
    palette, indices = quantise(render(SPLASH_W, SPLASH_H, splash_shade))
    write_bmp8(os.path.join(HERE, "splash_104.bmp"), SPLASH_W, SPLASH_H, palette, indices)


# ---------------------------------------------------------------------------------
# The credit portraits: drawn figures in shades of grey

PORTRAIT_W, PORTRAIT_H = 137, 185


def in_ellipse(x, y, cx, cy, rx, ry):
    dx, dy = (x - cx) / rx, (y - cy) / ry
    return dx * dx + dy * dy <= 1.0


def ellipse_level(x, y, cx, cy, rx, ry):
    dx, dy = (x - cx) / rx, (y - cy) / ry
    return dx * dx + dy * dy


class Portrait:
    """A figure described by a few parameters; shade() gives the grey at a point."""

    def __init__(self, **params):
        self.p = dict(
            backdrop=(205, 150),
            suit=70,
            shirt=235,
            skin=196,
            hair=48,
            hair_style="short",
            glasses=False,
            beard=None,
            smile=1.0,
            tie=False,
            light=1.0,
        )
        self.p.update(params)
        self.mouth = StrokeSet([self.mouth_line()], 2.0)
        self.brows = StrokeSet(
            [[(48, 70), (55, 67.5), (62, 69)], [(74, 69), (81, 67.5), (88, 70)]], 2.2
        )
        self.nose = StrokeSet([[(68.5, 78), (66.5, 92), (69, 95), (72, 94)]], 1.2)
        self.frames = StrokeSet(
            [
                arc(55, 80, 9, 7.5, 0, 360, 28),
                arc(81, 80, 9, 7.5, 0, 360, 28),
                arc(68, 79, 4, 2.5, 160, 20, 8),
                [(46, 79), (39, 77)],
                [(90, 79), (97, 77)],
            ],
            1.6,
        )
        self.hair_strands = StrokeSet(
            [arc(68, 92, 27 + 4 * k, 44 + 2 * k, 150 - 6 * k, 30 + 6 * k, 10) for k in range(4)],
            0.9,
        )

    def mouth_line(self):
        s = self.p["smile"]
        return [(59 + 2 * i, 104 + s * 2.2 * (1 - ((i - 4.5) / 4.5) ** 2)) for i in range(10)]

    def shade(self, x, y):
        p = self.p
        top, bottom = p["backdrop"]
        grey = top + (bottom - top) * y / PORTRAIT_H
        glow = ellipse_level(x, y, 60, 70, 80, 90)
        grey += 18 * clamp(1 - glow)

        # Shoulders and jacket, with a shirt and a V of skin at the neck.
        if in_ellipse(x, y, 68, 192, 72, 62):
            grey = p["suit"] + 25 * clamp(1 - ellipse_level(x, y, 40, 160, 40, 40)) * 0.6
            if abs(x - 68) < (y - 128) * 0.55 and y > 128:
                grey = p["shirt"] - 0.25 * abs(x - 68)
                if p["tie"] and abs(x - 68) < 3.5 + (y - 140) * 0.08 and y > 138:
                    grey = 40 + 15 * ((y // 6) % 2)
        # Neck.
        if 53 <= x <= 83 and 100 <= y <= 138 - 0.3 * abs(x - 68):
            grey = p["skin"] - 40 + 30 * clamp((y - 110) / 24)
        # Ears.
        for cx in (38.5, 97.5):
            if in_ellipse(x, y, cx, 84, 6, 10):
                grey = p["skin"] - 20
        # Long hair falls behind the face.
        if p["hair_style"] == "long" and in_ellipse(x, y, 68, 86, 38, 50) and y < 128:
            grey = p["hair"] + 6 * math.sin(x * 0.9)
        # Face, lit from the upper left.
        face = ellipse_level(x, y, 68, 80, 29, 38)
        if face <= 1.0:
            grey = p["skin"] + 16 * (-(x - 68) / 29 * 0.6 - (y - 80) / 38 * 0.3)
            grey -= 30 * clamp(face - 0.7) / 0.3
            if in_ellipse(x, y, 56, 94, 7, 4) or in_ellipse(x, y, 80, 94, 7, 4):
                grey -= 6
        if p["beard"] is not None:
            edge = 86 + 11 * (1 - ((x - 68) / 30) ** 2)
            lips = in_ellipse(x, y, 68, 104, 8, 4)
            if face <= 1.08 and y > edge and not lips:
                grey = p["beard"] + 8 * math.sin(x * 1.7 + y * 0.9)
        # Hair on top.
        style = p["hair_style"]
        cap = in_ellipse(x, y, 68, 70, 33, 35) and not in_ellipse(x, y, 68, 90, 29, 33)
        if style == "short" and cap and y < 88:
            grey = p["hair"] + 10 * math.sin(x * 0.7 + y * 0.2)
        if style == "long" and cap and y < 96:
            grey = p["hair"] + 8 * math.sin(x * 0.9)
            if abs(x - 58 + (y - 44) * 0.1) < 0.9 and y < 60:
                grey = p["hair"] + 40
        if style == "receding" and cap and y < 86 and not in_ellipse(x, y, 68, 62, 20, 18):
            grey = p["hair"] + 10 * math.sin(x * 0.7 + y * 0.3)
        if style == "short" and cap and y < 88 and self.hair_strands.distance(x, y) < 0.9:
            grey += 22
        # Features.
        if self.brows.distance(x, y) < 1.9:
            grey = p["hair"] + 10
        for cx in (55, 81):
            if in_ellipse(x, y, cx, 80, 6, 3.2):
                grey = 236
                if in_ellipse(x, y, cx + 0.5, 80, 2.9, 2.9):
                    grey = 70
                    if in_ellipse(x, y, cx + 0.5, 80, 1.4, 1.4):
                        grey = 18
                    if in_ellipse(x, y, cx - 0.6, 79, 0.8, 0.8):
                        grey = 250
            elif in_ellipse(x, y, cx, 79.4, 6.8, 4.0) and y < 79.4:
                grey = p["skin"] - 70
        if self.nose.distance(x, y) < 1.1:
            grey = p["skin"] - 45
        if self.mouth.distance(x, y) < 1.6:
            grey = p["skin"] - 85
        if p["glasses"] and self.frames.distance(x, y) < 1.4:
            grey = 35
        return (grey * p["light"],)


def write_portrait(name, portrait):
    pixels = render(PORTRAIT_W, PORTRAIT_H, portrait.shade)
    indices = [int(clamp(round(v[0]), 0, 255)) for v in pixels]
    palette = [(i, i, i) for i in range(256)]
    write_bmp8(os.path.join(HERE, name), PORTRAIT_W, PORTRAIT_H, palette, indices)


def make_portraits():
    write_portrait("credit_141.bmp", Portrait(hair_style="short", smile=1.2))
    write_portrait(
        "credit_148.bmp",
        Portrait(
            hair_style="long",
            hair=95,
            glasses=True,
            smile=0.6,
            backdrop=(170, 215),
            suit=95,
            tie=True,
        ),
    )
    write_portrait(
        "credit_149.bmp",
        Portrait(
            hair_style="receding",
            hair=150,
            beard=45,
            smile=0.3,
            backdrop=(120, 60),
            suit=45,
            skin=185,
            light=0.72,
        ),
    )


if __name__ == "__main__":
    make_portraits()
    make_splash()
