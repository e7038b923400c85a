"""Summer and beach motifs: ice cream, parasol, pail, starfish, shell, sunglasses, palm, boats."""
import math

from . import motif
from ..paint import (RED, ORANGE, YELLOW, PINK, GREEN, DKGREEN, BROWN, TAN, WHITE, BLUE, SKY, TEAL,
                     PURPLE, CREAM, BLACK, LIME, lighter, INK)


@motif("ice_cream")
def ice_cream(p, col=None):
    c = col or PINK
    p.poly([(-0.2, -0.02), (0.2, -0.02), (0, 0.5)], TAN)
    p.detail_stroke([(-0.12, 0.06), (0.06, 0.34)], 0.6, BROWN)
    p.detail_stroke([(0.12, 0.06), (-0.06, 0.34)], 0.6, BROWN)
    p.circle(0, -0.2, 0.2, lighter(YELLOW, 0.3) if col is None else lighter(c, 0.4))
    p.shape(lambda ctx: (ctx.move_to(-0.24, 0.0), ctx.curve_to(-0.3, -0.2, -0.14, -0.34, 0, -0.22),
                         ctx.curve_to(0.14, -0.34, 0.3, -0.2, 0.24, 0.0), ctx.curve_to(0.1, 0.06, -0.1, 0.06, -0.24, 0.0),
                         ctx.close_path()), c)
    p.circle(0.04, -0.46, 0.06, RED)
    p.shine(-0.1, -0.14, 0.05, 0.03)


@motif("ice_lolly")
def ice_lolly(p, col=None):
    c = col or ORANGE
    p.rrect(-0.05, 0.2, 0.1, 0.3, 0.04, TAN)
    p.rrect(-0.2, -0.45, 0.4, 0.7, 0.2, c)
    p.rrect(-0.2, -0.45, 0.4, 0.2, 0.2, PINK) if not p.line else None
    p.shine(-0.1, -0.2, 0.03, 0.12, 0)


@motif("parasol")
def parasol(p, col=None):
    c = col or RED
    p.stroke([(0, -0.2), (0.05, 0.5)], 1.8, BROWN)
    for i in range(4):
        a0 = math.pi + i * math.pi / 4
        a1 = a0 + math.pi / 4
        cc = c if i % 2 == 0 else WHITE
        p.shape(lambda ctx, a0=a0, a1=a1: (ctx.move_to(0, -0.1), ctx.arc(0, -0.1, 0.5, a0, a1), ctx.close_path()), cc, shade=False)
    p.circle(0, -0.6 + 0.0, 0.0001, c, outline=False)


@motif("pail")
def pail(p, col=None):
    c = col or BLUE
    p.arcline(0, -0.08, 0.3, math.pi, 2 * math.pi, 1.4)
    p.poly([(-0.32, -0.1), (0.32, -0.1), (0.24, 0.42), (-0.24, 0.42)], c)
    p.rrect(-0.35, -0.14, 0.7, 0.1, 0.04, YELLOW)
    p.star(0, 0.16, 0.12, YELLOW)
    p.poly([(0.3, -0.44), (0.38, -0.4), (0.2, 0.0), (0.14, -0.02)], RED)


@motif("starfish")
def starfish(p, col=None):
    p.star(0, 0.04, 0.5, col or ORANGE, inner=0.45)
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        p.dot(0.26 * math.cos(a), 0.04 + 0.26 * math.sin(a), 0.03, lighter(ORANGE, 0.6))
    p.face(0, 0.06, 0.16)


@motif("shell")
def shell(p, col=None):
    c = col or PINK
    def b(ctx):
        ctx.move_to(0, 0.36)
        ctx.curve_to(-0.62, 0.0, -0.4, -0.44, 0, -0.44)
        ctx.curve_to(0.4, -0.44, 0.62, 0.0, 0, 0.36)
        ctx.close_path()
    p.shape(b, c)
    for x in (-0.26, -0.13, 0.0, 0.13, 0.26):
        p.stroke([(0, 0.34), (x * 1.2, -0.36)], 0.9, darker_(c))
    p.rrect(-0.13, 0.3, 0.26, 0.14, 0.05, c)


def darker_(c):
    return tuple(x * 0.7 for x in c)


@motif("sunglasses")
def sunglasses(p, col=None):
    c = col or RED
    p.stroke([(-0.46, -0.1), (-0.32, -0.06)], 1.4)
    p.stroke([(0.46, -0.1), (0.32, -0.06)], 1.4)
    p.rrect(-0.48, -0.16, 0.96, 0.08, 0.04, c)
    for sx in (-1, 1):
        p.rrect(sx * 0.24 - 0.2, -0.14, 0.4, 0.3, 0.14, c)
        p.rrect(sx * 0.24 - 0.15, -0.1, 0.3, 0.21, 0.1, BLACK, shade=False)
        p.shine(sx * 0.24 - 0.06, -0.04, 0.05, 0.025)


@motif("palm")
def palm(p, col=None):
    c = col or GREEN
    p.shape(lambda ctx: (ctx.move_to(-0.02, 0.5), ctx.curve_to(0.0, 0.1, 0.06, -0.1, 0.06, -0.24),
                         ctx.line_to(0.14, -0.24), ctx.curve_to(0.16, -0.1, 0.12, 0.1, 0.14, 0.5), ctx.close_path()), BROWN)
    for a, l in ((-2.6, 0.42), (-1.9, 0.36), (-1.2, 0.36), (-0.5, 0.42), (-3.2, 0.34), (0.1, 0.34)):
        tx, ty = 0.1 + l * math.cos(a), -0.26 + l * math.sin(a) + 0.12
        mx, my = 0.1 + l * 0.5 * math.cos(a), -0.26 + l * 0.5 * math.sin(a) - 0.05
        nx, ny = -math.sin(a) * 0.07, math.cos(a) * 0.07
        p.shape(lambda ctx, tx=tx, ty=ty, mx=mx, my=my, nx=nx, ny=ny: (
            ctx.move_to(0.1, -0.26), ctx.curve_to(mx + nx, my + ny, mx + nx, my + ny, tx, ty),
            ctx.curve_to(mx - nx, my - ny, mx - nx, my - ny, 0.1, -0.26), ctx.close_path()), c)
    p.circle(0.04, -0.22, 0.05, BROWN)
    p.circle(0.16, -0.21, 0.05, BROWN)


@motif("watermelon")
def watermelon(p, col=None):
    c = col or RED
    p.shape(lambda ctx: (ctx.arc(0, -0.16, 0.5, 0, math.pi), ctx.close_path()), GREEN)
    p.shape(lambda ctx: (ctx.arc(0, -0.16, 0.4, 0, math.pi), ctx.close_path()), c)
    for x, y in ((-0.2, -0.02), (0.0, 0.06), (0.2, -0.02), (-0.1, 0.14), (0.1, 0.14)):
        p.ellipse(x, y, 0.025, 0.04, BLACK, shade=False, outline=False) if not p.line else None


@motif("sailboat")
def sailboat(p, col=None):
    c = col or RED
    p.stroke([(0, 0.22), (0, -0.48)], 1.4, BROWN)
    p.poly([(0.04, -0.46), (0.36, 0.14), (0.04, 0.14)], WHITE)
    p.poly([(-0.04, -0.34), (-0.04, 0.14), (-0.3, 0.14)], YELLOW)
    p.shape(lambda ctx: (ctx.move_to(-0.46, 0.2), ctx.line_to(0.46, 0.2), ctx.curve_to(0.36, 0.42, 0.2, 0.44, 0, 0.44),
                         ctx.curve_to(-0.2, 0.44, -0.36, 0.42, -0.46, 0.2), ctx.close_path()), c)
    p.poly([(0.0, -0.48), (0.16, -0.42), (0.0, -0.36)], RED if c != RED else BLUE, shade=False)


@motif("beach_ball")
def beach_ball(p, col=None):
    c = col or RED
    p.circle(0, 0, 0.44, WHITE)
    cols = [c, YELLOW, BLUE]
    for i in range(3):
        a = -math.pi / 2 + i * 2 * math.pi / 3
        p.shape(lambda ctx, a=a: (ctx.move_to(0, 0), ctx.arc(0, 0, 0.44, a - 0.55, a + 0.55), ctx.close_path()), cols[i], shade=False)
    p.circle(0, 0, 0.44, WHITE, shade=False) if False else None
    p.ctx.new_path()
    p.ctx.arc(0, 0, 0.44, 0, 2 * math.pi)
    p.ctx.set_line_width(p.lw / p.k)
    p.ctx.set_source_rgb(*INK)
    p.ctx.stroke()
    p.circle(0, 0, 0.08, WHITE)
    p.shine(-0.18, -0.2, 0.1, 0.06)


@motif("fish")
def fish(p, col=None):
    c = col or ORANGE
    p.poly([(0.2, 0), (0.48, -0.2), (0.44, 0.0), (0.48, 0.2)], lighter(c, 0.2))
    p.ellipse(-0.06, 0, 0.34, 0.24, c)
    p.poly([(-0.08, -0.2), (0.08, -0.34), (0.12, -0.18)], lighter(c, 0.2))
    p.arcline(-0.04, 0, 0.16, -1.1, 1.1, 0.8)
    p.dot(-0.24, -0.05, 0.045)
    p.dot(-0.25, -0.065, 0.015, WHITE)


@motif("crab")
def crab(p, col=None):
    c = col or RED
    for sx in (-1, 1):
        for i in range(3):
            p.stroke([(sx * 0.2, 0.1 + i * 0.06), (sx * 0.42, 0.18 + i * 0.09)], 1.4, c)
        p.stroke([(sx * 0.22, -0.02), (sx * 0.34, -0.24)], 1.4, c)
        p.shape(lambda ctx, sx=sx: (ctx.arc(sx * 0.36, -0.32, 0.12, 0, 2 * math.pi),), c)
    p.ellipse(0, 0.08, 0.3, 0.2, c)
    for sx in (-1, 1):
        p.stroke([(sx * 0.08, -0.1), (sx * 0.1, -0.22)], 1.0)
        p.circle(sx * 0.1, -0.24, 0.06, WHITE)
        p.dot(sx * 0.1, -0.24, 0.03)
    p.arcline(0, 0.08, 0.1, 0.4, 2.7, 0.8)


@motif("sandcastle")
def sandcastle(p, col=None):
    """A sand castle with two towers, battlements, a gate and a flag."""
    c = col or TAN

    def tower(ctx, x0, x1, y0):
        n = 3
        w = (x1 - x0) / (2 * n - 1)
        ctx.move_to(x0, 0.44)
        ctx.line_to(x0, y0)
        for i in range(2 * n - 1):
            xa = x0 + i * w
            if i % 2 == 0:
                ctx.line_to(xa + w, y0)
            else:
                ctx.line_to(xa, y0 + 0.06)
                ctx.line_to(xa + w, y0 + 0.06)
                ctx.line_to(xa + w, y0)
        ctx.line_to(x1, 0.44)
        ctx.close_path()
    p.stroke([(0, -0.3), (0, -0.5)], 1.0)
    p.poly([(0.0, -0.5), (0.16, -0.44), (0.0, -0.38)], RED, shade=False)
    p.shape(lambda ctx: tower(ctx, -0.46, -0.2, -0.14), c)
    p.shape(lambda ctx: tower(ctx, 0.2, 0.46, -0.14), c)
    p.shape(lambda ctx: tower(ctx, -0.22, 0.22, -0.3), c)
    p.shape(lambda ctx: (ctx.move_to(-0.1, 0.44), ctx.line_to(-0.1, 0.26), ctx.arc(0, 0.26, 0.1, math.pi, 2 * math.pi),
                         ctx.line_to(0.1, 0.44), ctx.close_path()), BROWN)
    for x in (-0.33, 0.33):
        p.shape(lambda ctx, x=x: (ctx.move_to(x - 0.05, 0.16), ctx.line_to(x - 0.05, 0.08), ctx.arc(x, 0.08, 0.05, math.pi, 2 * math.pi),
                                  ctx.line_to(x + 0.05, 0.16), ctx.close_path()), BLUE)
    p.rrect(-0.07, -0.12, 0.14, 0.14, 0.07, BLUE)
    p.rrect(-0.5, 0.42, 1.0, 0.06, 0.03, lighter(c, 0.2))
