"""Food motifs: fruit, vegetables, pizza, cheese, bread, milk."""
import math

from . import motif
from ..paint import (RED, ORANGE, YELLOW, PINK, MAGENTA, GREEN, DKGREEN, BLUE, PURPLE, BROWN, TAN,
                     WHITE, CREAM, LIME, SKY, lighter)


def _leaf(p, x, y, a=0.5):
    p.ellipse(x, y, 0.12, 0.055, GREEN, angle=a)


@motif("apple")
def apple(p, col=None):
    c = col or RED
    p.stroke([(0, -0.26), (0.04, -0.44)], 1.4, BROWN)
    _leaf(p, 0.14, -0.38, -0.4)
    p.shape(lambda ctx: (ctx.move_to(0, -0.24), ctx.curve_to(0.3, -0.4, 0.5, -0.14, 0.4, 0.14),
                         ctx.curve_to(0.32, 0.42, 0.12, 0.46, 0, 0.38), ctx.curve_to(-0.12, 0.46, -0.32, 0.42, -0.4, 0.14),
                         ctx.curve_to(-0.5, -0.14, -0.3, -0.4, 0, -0.24), ctx.close_path()), c)
    p.shine(-0.2, -0.08, 0.06, 0.11, 0.3)


@motif("pear")
def pear(p, col=None):
    c = col or LIME
    p.stroke([(0, -0.34), (0.02, -0.48)], 1.4, BROWN)
    _leaf(p, 0.12, -0.42, -0.4)
    p.shape(lambda ctx: (ctx.move_to(0, -0.36), ctx.curve_to(0.14, -0.36, 0.14, -0.12, 0.26, 0.02),
                         ctx.curve_to(0.46, 0.26, 0.3, 0.48, 0, 0.48), ctx.curve_to(-0.3, 0.48, -0.46, 0.26, -0.26, 0.02),
                         ctx.curve_to(-0.14, -0.12, -0.14, -0.36, 0, -0.36), ctx.close_path()), c)
    p.shine(-0.14, 0.12, 0.05, 0.1, 0.3)


@motif("banana")
def banana(p, col=None):
    c = col or YELLOW
    p.shape(lambda ctx: (ctx.move_to(-0.4, -0.26), ctx.curve_to(-0.36, 0.24, 0.2, 0.4, 0.46, 0.04),
                         ctx.curve_to(0.2, 0.18, -0.2, 0.1, -0.28, -0.3), ctx.close_path()), c)
    p.rrect(-0.42, -0.36, 0.1, 0.1, 0.02, BROWN)
    p.detail_stroke([(-0.28, -0.1), (-0.1, 0.14), (0.2, 0.2)], 0.6, (0.85, 0.6, 0.1))


@motif("orange")
def orange(p, col=None):
    c = col or ORANGE
    p.circle(0, 0.06, 0.4, c)
    _leaf(p, 0.12, -0.36, -0.3)
    p.dot(0, -0.3, 0.03, BROWN)
    for x, y in ((0.1, 0.1), (-0.16, 0.2), (0.2, -0.08), (-0.05, 0.28)):
        p.dot(x, y, 0.018, lighter(c, -0.2) if False else (0.9, 0.45, 0.05))
    p.shine(-0.18, -0.1, 0.07, 0.1, 0.5)


@motif("strawberry")
def strawberry(p, col=None):
    c = col or RED
    p.shape(lambda ctx: (ctx.move_to(0, 0.46), ctx.curve_to(-0.3, 0.3, -0.44, 0.0, -0.36, -0.16),
                         ctx.curve_to(-0.26, -0.34, 0.26, -0.34, 0.36, -0.16), ctx.curve_to(0.44, 0.0, 0.3, 0.3, 0, 0.46),
                         ctx.close_path()), c)
    for x, y in ((-0.18, -0.06), (0.0, -0.1), (0.18, -0.06), (-0.1, 0.1), (0.1, 0.1), (0.0, 0.26), (-0.22, 0.1), (0.22, 0.1)):
        p.ellipse(x, y, 0.02, 0.03, YELLOW, outline=False, shade=False) if not p.line else None
    p.star(0, -0.3, 0.2, GREEN, n=5, inner=0.45, rot=math.pi)
    p.stroke([(0, -0.34), (0.02, -0.46)], 1.4, DKGREEN)


@motif("cherries")
def cherries(p, col=None):
    c = col or RED
    p.stroke([(-0.2, 0.14), (0.0, -0.24), (0.06, -0.42)], 1.3, DKGREEN, curve=False)
    p.stroke([(0.22, 0.1), (0.06, -0.42)], 1.3, DKGREEN)
    _leaf(p, 0.18, -0.38, -0.3)
    p.circle(-0.2, 0.24, 0.18, c)
    p.circle(0.22, 0.2, 0.18, c)
    p.shine(-0.26, 0.18, 0.04, 0.05)
    p.shine(0.16, 0.14, 0.04, 0.05)


@motif("grapes")
def grapes(p, col=None):
    c = col or PURPLE
    p.stroke([(0, -0.32), (0.04, -0.48)], 1.4, BROWN)
    _leaf(p, 0.16, -0.36, -0.2)
    for row, n in enumerate((4, 3, 2, 1)):
        for i in range(n):
            x = (i - (n - 1) / 2) * 0.2
            p.circle(x, -0.2 + row * 0.18, 0.11, c)


@motif("carrot")
def carrot(p, col=None):
    c = col or ORANGE
    for a in (-0.4, 0.0, 0.4):
        p.ellipse(0.26 + 0.1 * math.sin(a), -0.3 - 0.1 * math.cos(a), 0.05, 0.14, GREEN, angle=a)
    p.shape(lambda ctx: (ctx.move_to(0.34, -0.3), ctx.curve_to(0.4, -0.1, 0.0, 0.3, -0.44, 0.44),
                         ctx.curve_to(-0.3, 0.0, 0.1, -0.36, 0.34, -0.3), ctx.close_path()), c)
    for t in (0.3, 0.5, 0.7):
        x, y = 0.34 - 0.7 * t, -0.3 + 0.72 * t
        p.detail_stroke([(x - 0.05, y - 0.04), (x + 0.03, y + 0.03)], 0.6)


@motif("pizza")
def pizza(p, col=None):
    c = col or YELLOW
    p.shape(lambda ctx: (ctx.move_to(0, 0.46), ctx.line_to(-0.4, -0.28), ctx.curve_to(-0.16, -0.4, 0.16, -0.4, 0.4, -0.28),
                         ctx.close_path()), c)
    p.shape(lambda ctx: (ctx.move_to(-0.42, -0.26), ctx.curve_to(-0.16, -0.42, 0.16, -0.42, 0.42, -0.26),
                         ctx.line_to(0.38, -0.2), ctx.curve_to(0.16, -0.32, -0.16, -0.32, -0.38, -0.2), ctx.close_path()), TAN, shade=False)
    for x, y in ((-0.14, -0.14), (0.12, -0.12), (0.0, 0.06), (0.0, 0.26) if False else (-0.04, 0.22)):
        p.circle(x, y, 0.07, RED)


@motif("cheese")
def cheese(p, col=None):
    c = col or YELLOW
    p.poly([(-0.44, 0.3), (0.44, 0.3), (0.44, -0.1), (-0.44, 0.0)], c)
    p.poly([(-0.44, 0.0), (0.44, -0.1), (0.2, -0.34)], lighter(c, 0.3))
    for x, y, r in ((-0.2, 0.16, 0.07), (0.14, 0.08, 0.09), (0.3, 0.22, 0.05)):
        p.circle(x, y, r, (0.95, 0.7, 0.1))


@motif("broccoli")
def broccoli(p, col=None):
    c = col or GREEN
    p.poly([(-0.1, 0.0), (0.1, 0.0), (0.14, 0.46), (-0.14, 0.46)], LIME)
    for x, y, r in ((-0.2, -0.06, 0.18), (0.2, -0.06, 0.18), (0.0, -0.26, 0.2), (0.0, 0.0, 0.16)):
        p.circle(x, y, r, c)


@motif("bread")
def bread(p, col=None):
    c = col or TAN
    p.shape(lambda ctx: (ctx.move_to(-0.4, 0.36), ctx.line_to(-0.4, -0.06), ctx.curve_to(-0.52, -0.34, -0.2, -0.42, 0, -0.36),
                         ctx.curve_to(0.2, -0.42, 0.52, -0.34, 0.4, -0.06), ctx.line_to(0.4, 0.36), ctx.close_path()), c)
    p.shape(lambda ctx: (ctx.move_to(-0.3, 0.3), ctx.line_to(-0.3, -0.04), ctx.curve_to(-0.38, -0.26, -0.16, -0.3, 0, -0.26),
                         ctx.curve_to(0.16, -0.3, 0.38, -0.26, 0.3, -0.04), ctx.line_to(0.3, 0.3), ctx.close_path()), CREAM, shade=False)


@motif("milk")
def milk(p, col=None):
    c = col or SKY
    p.poly([(-0.24, -0.2), (0.24, -0.2), (0.24, 0.46), (-0.24, 0.46)], WHITE)
    p.poly([(-0.24, -0.2), (-0.14, -0.42), (0.14, -0.42), (0.24, -0.2)], c)
    p.rrect(-0.24, 0.02, 0.48, 0.24, 0.02, c, shade=False)
    p.heart(0, 0.14, 0.08, WHITE)
