"""The puzzle options screen's piece-count buttons: a card showing the picture cut into its grid
(2x2, 3x2, 4x3 or 5x4 little jigsaw pieces, so a child sees "few big" or "many small" without
reading), and the ring that marks the chosen one."""
import math

import cairo

from .paint import Painter, new_surface, rrect_path, star_path, CREAM, GOLD, WHITE, RAINBOW
from .png import surface_to_rgba

B = 256
GRIDS = {4: (2, 2), 6: (3, 2), 12: (4, 3), 20: (5, 4)}


def _piece_path(ctx, x, y, w, h, col, row, cols, rows):
    """One cell with a knob out of its right and lower sides and a socket in its left and upper
    ones wherever a neighbour meets it (cairo's y runs down)."""
    r = 0.2 * min(w, h)
    cx, cy = x + w / 2, y + h / 2
    ctx.move_to(x, y)
    if row > 0:
        ctx.line_to(cx - r, y)
        ctx.arc_negative(cx, y, r, math.pi, 0)
    ctx.line_to(x + w, y)
    if col < cols - 1:
        ctx.line_to(x + w, cy - r)
        ctx.arc(x + w, cy, r, -math.pi / 2, math.pi / 2)
    ctx.line_to(x + w, y + h)
    if row < rows - 1:
        ctx.line_to(cx + r, y + h)
        ctx.arc(cx, y + h, r, 0, math.pi)
    ctx.line_to(x, y + h)
    if col > 0:
        ctx.line_to(x, cy + r)
        ctx.arc_negative(x, cy, r, math.pi / 2, -math.pi / 2)
    ctx.close_path()


def size_button(pieces, size=B):
    cols, rows = GRIDS[pieces]
    surf, ctx = new_surface(size, size)
    ctx.set_source_rgba(0.1, 0.05, 0.25, 0.25)
    rrect_path(ctx, size * 0.1, size * 0.12, size * 0.84, size * 0.84, size * 0.18)
    ctx.fill()
    p = Painter(ctx, "colour", lw=size * 0.035)
    p.rrect(size * 0.07, size * 0.06, size * 0.84, size * 0.84, size * 0.18, CREAM, shade=False)
    # The picture's 4:3, cut into the grid.
    gw, gh = size * 0.66, size * 0.495
    gx, gy = size * 0.49 - gw / 2, size * 0.48 - gh / 2
    w, h = gw / cols, gh / rows
    pieces = Painter(ctx, "colour", lw=max(2.5, size * 0.022 * (4 / max(cols, 4)) ** 0.5))
    for row in range(rows):
        for col in range(cols):
            pieces.shape(lambda c, col=col, row=row: _piece_path(c, gx + col * w, gy + row * h, w, h, col, row, cols, rows),
                         RAINBOW[(col + 2 * row) % len(RAINBOW)], shade=False)
    return surface_to_rgba(surf)


def size_chosen(size=B):
    """A gold rounded square with sparkles, drawn behind the chosen button so it rings it."""
    surf, ctx = new_surface(size, size)
    p = Painter(ctx, "colour", lw=size * 0.03)
    p.rrect(size * 0.03, size * 0.03, size * 0.94, size * 0.94, size * 0.22, GOLD, shade=False)
    sparkles = Painter(ctx, "colour", lw=size * 0.012)
    for fx, fy in ((0.1, 0.1), (0.9, 0.1), (0.1, 0.9), (0.9, 0.9)):
        sparkles.shape(lambda c, fx=fx, fy=fy: star_path(c, size * fx, size * fy, size * 0.075, 4, 0.35), WHITE, shade=False)
    return surface_to_rgba(surf)


def piece_glow(size=B):
    """The soft golden glow behind a puzzle piece lifted by a tap: brightest in the middle, where
    the piece covers it, fading out well beyond the piece's tabs."""
    surf, ctx = new_surface(size, size)
    c = size / 2
    g = cairo.RadialGradient(c, c, size * 0.18, c, c, size * 0.5)
    g.add_color_stop_rgba(0.0, 1.0, 0.93, 0.45, 1.0)
    g.add_color_stop_rgba(0.45, 1.0, 0.80, 0.20, 0.75)
    g.add_color_stop_rgba(1.0, 1.0, 0.75, 0.10, 0.0)
    ctx.set_source(g)
    ctx.arc(c, c, size * 0.5, 0, 2 * math.pi)
    ctx.fill()
    return surface_to_rgba(surf)


def jobs():
    out = [(f"puzzle/size_{n}", lambda n=n: size_button(n)) for n in GRIDS]
    out.append(("puzzle/size_chosen", size_chosen))
    out.append(("puzzle/piece_glow", piece_glow))
    return out
