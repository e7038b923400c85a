"""Jigsaw side sprites for the puzzle shader (encoding described in README.md).

The sprite is drawn by the mesh turned by 45 degrees: its diagonal from bottom-left to top-right
lies on the piece's side, its upper-left half outside the cell, its lower-right half inside.
We work in side coordinates (t along the side, n outwards, both in units of the side length L):
t = -0.5 .. 0.5 between the two cell corners, the cell centre at n = -0.5, the tab's reach n = 0.5.
"""
import math

import cairo
import numpy as np

S = 256
BAND = 11.0  # outline band width in sprite pixels


def _to_px(t, n):
    L = S * math.sqrt(2)
    r = math.sqrt(0.5)
    return S / 2 + (t * r - n * r) * L, S / 2 + (-t * r - n * r) * L


def _ellipse_knob(c, rx, ry, phi, a):
    pts = [(-a, 0.0)]
    th0, th1 = math.pi + phi, -phi
    for i in range(65):
        th = th0 + (th1 - th0) * i / 64
        pts.append((rx * math.cos(th), c + ry * math.sin(th)))
    pts.append((a, 0.0))
    return pts


KNOBS = {
    "tab_round": _ellipse_knob(0.2, 0.12, 0.12, math.radians(55), 0.075),
    "tab_wide": _ellipse_knob(0.17, 0.17, 0.11, math.radians(45), 0.1),
    "tab_small": _ellipse_knob(0.16, 0.09, 0.09, math.radians(50), 0.06),
    "tab_dovetail": [(-0.07, 0.0), (-0.13, 0.22), (-0.1, 0.25), (0.1, 0.25), (0.13, 0.22), (0.07, 0.0)],
}


def _mask(draw):
    surf = cairo.ImageSurface(cairo.FORMAT_A8, S, S)
    ctx = cairo.Context(surf)
    ctx.set_antialias(cairo.ANTIALIAS_GRAY)
    draw(ctx)
    surf.flush()
    buf = np.frombuffer(surf.get_data(), np.uint8).reshape(S, surf.get_stride())[:, :S]
    return buf.astype(np.int32)


def _boundary(knob):
    return [(-1.0, 0.0)] + (knob or []) + [(1.0, 0.0)]


def side_sprite(knob, outline=True):
    """RGB sprite: R = coverage of the tab side (inner half plus bulge), G = outline band inside it,
    B = outline band just outside it."""
    line = _boundary(knob)
    region = line + [(1.0, -1.0), (-1.0, -1.0)]

    def fill(ctx):
        ctx.move_to(*_to_px(*region[0]))
        for q in region[1:]:
            ctx.line_to(*_to_px(*q))
        ctx.close_path()
        ctx.fill()

    def stroke(ctx):
        ctx.move_to(*_to_px(*line[0]))
        for q in line[1:]:
            ctx.line_to(*_to_px(*q))
        ctx.set_line_width(2 * BAND)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke()

    cov = _mask(fill)
    band = _mask(stroke) if outline else np.zeros_like(cov)
    g = np.minimum(band, cov)
    b = np.minimum(band, 255 - cov)
    return np.dstack([cov, g, b]).astype(np.uint8)


def sprites():
    out = {name: side_sprite(knob) for name, knob in KNOBS.items()}
    out["piece_border"] = side_sprite(None)
    out["piece_complete"] = side_sprite(None, outline=False)
    return out
