"""Colouring pages: one big subject per page in a simple setting, drawn as outlines only.

A page is a dict:
  set:   setting pieces drawn first, as (piece, options); every piece is a closed or edge-to-edge
         outline (ground lines, hills, sea, walls, windows, tables, rooftops, bunting ...);
  items: motifs that are always drawn, as (name, x, y, size[, options]) in fractions of the page,
         the first being the page's subject;
  extra: motifs added after them in order while the page stays within its region budget.
Motifs are drawn in the order given, so later ones sit in front of earlier ones.
"""
import math

import cairo

from . import motifs
from .paint import INK, rrect_path, star_path


# -- setting pieces (line mode: white inside, dark outline) -----------------------------------------
def _ink(p, width=1.0):
    ctx = p.ctx
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(p.lw * width)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()


def _closed(p, build):
    ctx = p.ctx
    ctx.new_path()
    build(ctx)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill_preserve()
    _ink(p)


def _wave_path(ctx, S, y, amp, n, phase, x0=-0.05, x1=1.05, steps=64):
    for i in range(steps + 1):
        t = i / steps
        x = x0 + (x1 - x0) * t
        yy = y + amp * math.sin(2 * math.pi * n * t + phase)
        (ctx.line_to if i else ctx.move_to)(x * S, yy * S)


def ground(p, S, y=0.82, amp=0.015, n=1.0, phase=0.0):
    """A gently rolling line from edge to edge; the band below it is filled white."""
    def b(ctx):
        _wave_path(ctx, S, y, amp, n, phase)
        ctx.line_to(S * 1.05, S * 1.05)
        ctx.line_to(-S * 0.05, S * 1.05)
        ctx.close_path()
    _closed(p, b)


def hill(p, S, x=0.5, y=0.7, w=0.6, h=0.16):
    """A round hill standing on a line at height y."""
    def b(ctx):
        ctx.move_to((x - w / 2) * S, (y + 0.1) * S)
        ctx.line_to((x - w / 2) * S, y * S)
        ctx.curve_to((x - w * 0.3) * S, (y - h * 1.3) * S, (x + w * 0.3) * S, (y - h * 1.3) * S, (x + w / 2) * S, y * S)
        ctx.line_to((x + w / 2) * S, (y + 0.1) * S)
        ctx.close_path()
    _closed(p, b)


def sea(p, S, y=0.62, amp=0.012, n=5.0, waves=()):
    ground(p, S, y, amp, n, 0.0)
    for wx, wy in waves:  # little wave curls (open lines, they close nothing)
        ctx = p.ctx
        ctx.new_path()
        ctx.arc(wx * S, wy * S, 0.025 * S, math.pi * 1.1, math.pi * 1.9)
        _ink(p, 0.9)


def wall(p, S, y=0.74):
    """A room: the wall meets the floor at height y, with a skirting board."""
    def b(ctx):
        ctx.rectangle(-S * 0.05, y * S, S * 1.1, S)
    _closed(p, b)
    def k(ctx):
        ctx.rectangle(-S * 0.05, y * S, S * 1.1, 0.075 * S)
    _closed(p, k)


def window(p, S, x=0.1, y=0.1, w=0.24, h=0.26, panes=True):
    def b(ctx):
        rrect_path(ctx, x * S, y * S, w * S, h * S, 0.03 * S)
    _closed(p, b)
    if panes:
        ctx = p.ctx
        ctx.new_path()
        ctx.move_to((x + w / 2) * S, y * S)
        ctx.line_to((x + w / 2) * S, (y + h) * S)
        ctx.move_to(x * S, (y + h / 2) * S)
        ctx.line_to((x + w) * S, (y + h / 2) * S)
        _ink(p)


def table(p, S, y=0.74, h=0.06, x0=-0.05, x1=1.05, cloth=False, panels=0):
    """A table top running across the page; with a cloth, a scalloped hem below it, split into panels."""
    def b(ctx):
        rrect_path(ctx, x0 * S, y * S, (x1 - x0) * S, h * S, 0.02 * S)
    _closed(p, b)
    if cloth:
        def c(ctx):
            n = 8
            ctx.move_to(x0 * S, (y + h) * S)
            ctx.line_to(x1 * S, (y + h) * S)
            ctx.line_to(x1 * S, (y + h + 0.08) * S)
            for i in range(n, 0, -1):
                xa = x0 + (x1 - x0) * i / n
                xb = x0 + (x1 - x0) * (i - 1) / n
                ctx.curve_to(xa * S, (y + h + 0.13) * S, xb * S, (y + h + 0.13) * S, xb * S, (y + h + 0.08) * S)
            ctx.close_path()
        _closed(p, c)
        ctx = p.ctx
        ctx.new_path()
        for i in range(1, panels):
            x = x0 + (x1 - x0) * i / panels
            ctx.move_to(x * S, (y + h) * S)
            ctx.line_to(x * S, (y + h + 0.1) * S)
        _ink(p)


def road(p, S, y=0.8, h=0.1):
    def b(ctx):
        ctx.rectangle(-S * 0.05, y * S, S * 1.1, h * S)
    _closed(p, b)
    ctx = p.ctx
    ctx.new_path()
    for i in range(6):
        x = 0.04 + i * 0.18
        ctx.move_to(x * S, (y + h / 2) * S)
        ctx.line_to((x + 0.08) * S, (y + h / 2) * S)
    _ink(p, 0.9)


def rails(p, S, y=0.82):
    ctx = p.ctx
    def b(ctx):
        ctx.rectangle(-S * 0.05, y * S, S * 1.1, 0.05 * S)
    _closed(p, b)
    ctx.new_path()
    for i in range(11):
        x = 0.02 + i * 0.1
        ctx.move_to(x * S, (y + 0.05) * S)
        ctx.line_to((x - 0.02) * S, (y + 0.1) * S)
    _ink(p, 1.1)


def rooftops(p, S, y=0.8, snow=True):
    """A row of house roofs along the bottom, with a window in each house."""
    xs = [(-0.04, 0.26), (0.24, 0.5), (0.48, 0.76), (0.74, 1.04)]
    for i, (a, b_) in enumerate(xs):
        top = y - (0.08 if i % 2 else 0.12)
        def b(ctx, a=a, b_=b_, top=top):
            ctx.move_to(a * S, 1.05 * S)
            ctx.line_to(a * S, (top + 0.06) * S)
            ctx.line_to((a + b_) / 2 * S, (top - 0.04) * S)
            ctx.line_to(b_ * S, (top + 0.06) * S)
            ctx.line_to(b_ * S, 1.05 * S)
            ctx.close_path()
        _closed(p, b)
        if snow:
            def s(ctx, a=a, b_=b_, top=top):
                m = (a + b_) / 2
                ctx.move_to((a + 0.01) * S, (top + 0.055) * S)
                ctx.line_to(m * S, (top - 0.035) * S)
                ctx.line_to((b_ - 0.01) * S, (top + 0.055) * S)
                ctx.curve_to((b_ - 0.06) * S, (top + 0.1) * S, (m + 0.04) * S, (top + 0.04) * S, m * S, (top + 0.05) * S)
                ctx.curve_to((m - 0.04) * S, (top + 0.06) * S, (a + 0.06) * S, (top + 0.1) * S, (a + 0.01) * S, (top + 0.055) * S)
                ctx.close_path()
            _closed(p, s)
        window(p, S, (a + b_) / 2 - 0.05, top + 0.1, 0.1, 0.08, panes=False)


def bunting(p, S, y=0.06, sag=0.05, n=7):
    ctx = p.ctx
    pts = []
    for i in range(n):
        t = (i + 0.5) / n
        pts.append((t, y + sag * 4 * t * (1 - t)))
    for t, yy in pts:
        def b(ctx, t=t, yy=yy):
            ctx.move_to((t - 0.05) * S, (yy - 0.008) * S)
            ctx.line_to((t + 0.05) * S, (yy - 0.008) * S)
            ctx.line_to(t * S, (yy + 0.085) * S)
            ctx.close_path()
        _closed(p, b)
    ctx.new_path()
    ctx.move_to(-0.02 * S, y * S)
    ctx.curve_to(0.3 * S, (y + sag * 1.35) * S, 0.7 * S, (y + sag * 1.35) * S, 1.02 * S, y * S)
    _ink(p)


def garland(p, S, y=0.05, sag=0.05, n=6):
    ctx = p.ctx
    ctx.new_path()
    ctx.move_to(-0.02 * S, y * S)
    ctx.curve_to(0.3 * S, (y + sag * 1.35) * S, 0.7 * S, (y + sag * 1.35) * S, 1.02 * S, y * S)
    _ink(p, 1.2)
    for i in range(n):
        t = (i + 0.5) / n
        yy = y + sag * 4 * t * (1 - t) + 0.035
        def b(ctx, t=t, yy=yy):
            ctx.arc(t * S, yy * S, 0.028 * S, 0, 2 * math.pi)
        _closed(p, b)


def podium(p, S, y=0.84):
    """Three winner's blocks, the middle one highest."""
    for x, h in ((0.12, 0.12), (0.62, 0.08), (0.37, 0.18)):
        def b(ctx, x=x, h=h):
            rrect_path(ctx, x * S, (y - h) * S, 0.26 * S, (h + 0.2) * S, 0.02 * S)
        _closed(p, b)


def puddle(p, S, x=0.2, y=0.9, w=0.22, h=0.05):
    def b(ctx):
        ctx.save()
        ctx.translate(x * S, y * S)
        ctx.scale(w / 2 * S, h / 2 * S)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
    _closed(p, b)


def rug(p, S, x=0.5, y=0.9, w=0.7, h=0.1):
    puddle(p, S, x, y, w, max(h, 0.1))


def stars_bg(p, S, pts=()):
    """Little five-point stars, each one region."""
    for x, y, r in pts:
        def b(ctx, x=x, y=y, r=r):
            star_path(ctx, x * S, y * S, r * S, 5, 0.5)
        _closed(p, b)


def dots(p, S, pts=(), r=0.04):
    """Round spots (balls of wool, bubbles, polka dots), each one region."""
    for x, y in pts:
        def b(ctx, x=x, y=y):
            ctx.arc(x * S, y * S, r * S, 0, 2 * math.pi)
        _closed(p, b)


def goal(p, S, x=0.5, y=0.8, w=0.8, h=0.42, cols=4, rows=3):
    """A football goal: posts and crossbar around a net of big squares."""
    x0, y0 = (x - w / 2) * S, (y - h) * S
    def b(ctx):
        ctx.rectangle(x0, y0, w * S, h * S)
    _closed(p, b)
    ctx = p.ctx
    ctx.new_path()
    for i in range(1, cols):
        ctx.move_to(x0 + w * S * i / cols, y0)
        ctx.line_to(x0 + w * S * i / cols, y * S)
    for j in range(1, rows):
        ctx.move_to(x0, y0 + h * S * j / rows)
        ctx.line_to(x0 + w * S, y0 + h * S * j / rows)
    _ink(p, 0.8)
    ctx.new_path()
    ctx.move_to(x0, y * S)
    ctx.line_to(x0, y0)
    ctx.line_to(x0 + w * S, y0)
    ctx.line_to(x0 + w * S, y * S)
    _ink(p, 2.2)


def backboard(p, S, x=0.68, y=0.08, w=0.44, h=0.3):
    """A basketball board on a pole with its ring."""
    def pole(ctx):
        ctx.rectangle((x - 0.03) * S, (y + h) * S, 0.06 * S, (0.86 - y - h) * S)
    _closed(p, pole)
    def b(ctx):
        rrect_path(ctx, (x - w / 2) * S, y * S, w * S, h * S, 0.02 * S)
    _closed(p, b)
    def sq(ctx):
        ctx.rectangle((x - w * 0.2) * S, (y + h * 0.4) * S, w * 0.4 * S, h * 0.45 * S)
    _closed(p, sq)
    def net(ctx):
        ctx.move_to((x - 0.1) * S, (y + h) * S)
        ctx.line_to((x + 0.1) * S, (y + h) * S)
        ctx.line_to((x + 0.07) * S, (y + h + 0.12) * S)
        ctx.line_to((x - 0.07) * S, (y + h + 0.12) * S)
        ctx.close_path()
    _closed(p, net)
    ctx = p.ctx
    ctx.new_path()
    ctx.move_to((x - 0.03) * S, (y + h) * S)
    ctx.line_to((x - 0.02) * S, (y + h + 0.12) * S)
    ctx.move_to((x + 0.03) * S, (y + h) * S)
    ctx.line_to((x + 0.02) * S, (y + h + 0.12) * S)
    _ink(p, 0.8)
    ctx.new_path()
    ctx.move_to((x - 0.11) * S, (y + h) * S)
    ctx.line_to((x + 0.11) * S, (y + h) * S)
    _ink(p, 1.6)


PIECES = dict(dots=dots, goal=goal, backboard=backboard, ground=ground, hill=hill, sea=sea, wall=wall, window=window, table=table, road=road, rails=rails,
              rooftops=rooftops, bunting=bunting, garland=garland, podium=podium, puddle=puddle, rug=rug,
              stars=stars_bg)


def draw_page(p, page, S, n_extra):
    """Draw the frame, the setting, the items and the first n_extra extras."""
    for piece, kw in page.get("set", []):
        PIECES[piece](p, S, **kw)
    for entry in list(page["items"]) + list(page.get("extra", []))[:n_extra]:
        name, x, y, s = entry[:4]
        kw = dict(entry[4]) if len(entry) > 4 else {}
        p.motif(motifs.get(name), x * S, y * S, s * S, angle=kw.pop("angle", 0.0), flip=kw.pop("flip", False), **kw)
    ctx = p.ctx
    ctx.new_path()
    rrect_path(ctx, 8, 8, S - 16, S - 16, 36)
    ctx.set_line_width(p.lw)
    ctx.set_source_rgb(*INK)
    ctx.stroke()
    # outside the rounded frame is outline too
    ctx.new_path()
    ctx.rectangle(0, 0, S, S)
    rrect_path(ctx, 8, 8, S - 16, S - 16, 36)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    ctx.fill()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
