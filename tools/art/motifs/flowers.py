"""Garden motifs: daisies, tulips, sunflowers, roses, pots, bugs, leaves, watering can."""
import math

from . import motif
from ..paint import (RED, ORANGE, YELLOW, PINK, MAGENTA, GREEN, DKGREEN, BLUE, SKY, PURPLE, BROWN, TAN,
                     WHITE, BLACK, LIME, GREY, TEAL, lighter)


def _stem(p, y0=0.0, y1=0.5, leaf=True):
    p.stroke([(0, y0), (0, y1)], 2.0, DKGREEN)
    if leaf:
        p.ellipse(0.12, (y0 + y1) / 2 + 0.04, 0.12, 0.05, GREEN, angle=-0.5)
        p.ellipse(-0.12, (y0 + y1) / 2 + 0.12, 0.12, 0.05, GREEN, angle=0.5)


@motif("daisy")
def daisy(p, col=None, stem=True):
    c = col or WHITE
    if stem:
        _stem(p, -0.1, 0.5)
    cy = -0.14 if stem else 0
    r = 0.32 if stem else 0.44
    for i in range(8):
        a = i * math.pi / 4
        p.ellipse(r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a), r * 0.42, r * 0.2, c, angle=a)
    p.circle(0, cy, r * 0.34, YELLOW)
    p.face(0, cy + 0.01, r * 0.26)


@motif("flower_head")
def flower_head(p, col=None):
    daisy(p, col or PINK, stem=False)


@motif("tulip")
def tulip(p, col=None):
    c = col or RED
    _stem(p, -0.05, 0.5)
    p.shape(lambda ctx: (ctx.move_to(-0.22, -0.4), ctx.line_to(-0.1, -0.28), ctx.line_to(0, -0.42), ctx.line_to(0.1, -0.28),
                         ctx.line_to(0.22, -0.4), ctx.curve_to(0.26, -0.16, 0.2, 0.02, 0, 0.02),
                         ctx.curve_to(-0.2, 0.02, -0.26, -0.16, -0.22, -0.4), ctx.close_path()), c)
    p.shine(-0.1, -0.18, 0.03, 0.08, 0.2)


@motif("sunflower")
def sunflower(p, col=None):
    c = col or YELLOW
    _stem(p, 0.0, 0.5)
    for i in range(12):
        a = i * math.pi / 6
        p.ellipse(0.22 * math.cos(a), -0.14 + 0.22 * math.sin(a), 0.13, 0.06, c, angle=a)
    p.circle(0, -0.14, 0.16, BROWN)
    for i in range(6):
        a = i * math.pi / 3 + 0.3
        p.dot(0.08 * math.cos(a), -0.14 + 0.08 * math.sin(a), 0.02, darker(BROWN))


def darker(c):
    return tuple(x * 0.6 for x in c)


@motif("rose")
def rose(p, col=None):
    c = col or MAGENTA
    _stem(p, 0.0, 0.5)
    p.circle(0, -0.16, 0.26, c)
    p.arcline(0, -0.16, 0.16, 0.6, 4.6, 1.0)
    p.arcline(0.02, -0.17, 0.07, 3.5, 8.5, 1.0)
    p.ellipse(-0.18, -0.02, 0.12, 0.06, lighter(c, 0.2), angle=0.4)


@motif("flowerpot")
def flowerpot(p, col=None):
    c = col or ORANGE
    p.motif(tulip, -0.14, -0.18, 0.56, shadow=False, col=PINK)
    p.motif(daisy, 0.14, -0.22, 0.6, shadow=False, col=WHITE)
    p.poly([(-0.32, 0.08), (0.32, 0.08), (0.24, 0.48), (-0.24, 0.48)], c)
    p.rrect(-0.36, 0.02, 0.72, 0.12, 0.04, lighter(c, 0.2))


@motif("butterfly")
def butterfly(p, col=None):
    c = col or PURPLE
    for sx in (-1, 1):
        p.ellipse(sx * 0.22, -0.14, 0.22, 0.2, c, angle=sx * 0.4)
        p.ellipse(sx * 0.18, 0.18, 0.15, 0.13, lighter(c, 0.25), angle=-sx * 0.4)
        p.circle(sx * 0.24, -0.16, 0.07, YELLOW, shade=False)
    p.ellipse(0, 0.02, 0.06, 0.3, BROWN)
    p.stroke([(-0.03, -0.26), (-0.14, -0.44)], 0.9)
    p.stroke([(0.03, -0.26), (0.14, -0.44)], 0.9)


@motif("bee")
def bee(p, col=None):
    c = col or YELLOW
    for sx in (-1, 1):
        p.ellipse(sx * 0.1, -0.26, 0.12, 0.16, lighter(SKY, 0.5), angle=sx * 0.5)
    p.ellipse(0, 0.04, 0.36, 0.26, c)
    if not p.line:
        for x in (-0.06, 0.1):
            p.detail_stroke([(x, -0.2), (x + 0.02, 0.28)], 2.6, BLACK)
    p.poly([(0.34, 0.02), (0.48, 0.05), (0.34, 0.1)], BLACK, shade=False)
    p.dot(-0.2, -0.02, 0.04)
    p.arcline(-0.2, 0.06, 0.06, 0.3, 2.8, 0.7)


@motif("ladybug")
def ladybug(p, col=None):
    c = col or RED
    p.circle(0, -0.28, 0.16, BLACK)
    p.circle(0, 0.06, 0.38, c)
    p.stroke([(0, -0.3), (0, 0.42)], 1.0)
    for x, y in ((-0.18, -0.04), (0.18, -0.04), (-0.2, 0.2), (0.2, 0.2), (-0.08, 0.3), (0.08, 0.3)):
        p.circle(x, y, 0.06, BLACK, shade=False)
    p.dot(-0.06, -0.32, 0.03, WHITE)
    p.dot(0.06, -0.32, 0.03, WHITE)


@motif("leaf")
def leaf(p, col=None):
    c = col or GREEN
    p.shape(lambda ctx: (ctx.move_to(-0.36, 0.36), ctx.curve_to(-0.4, -0.2, 0.0, -0.42, 0.42, -0.42),
                         ctx.curve_to(0.42, 0.0, 0.2, 0.4, -0.36, 0.36), ctx.close_path()), c)
    p.stroke([(-0.44, 0.46), (-0.2, 0.2), (0.3, -0.3)], 1.0, DKGREEN)


@motif("watering_can")
def watering_can(p, col=None):
    c = col or TEAL
    p.arcline(-0.04, -0.12, 0.2, math.pi * 1.05, math.pi * 1.95, 1.8)
    p.poly([(0.2, 0.1), (0.48, -0.26), (0.5, -0.2), (0.26, 0.24)], c)
    p.rrect(-0.3, -0.14, 0.5, 0.56, 0.1, c)
    p.ellipse(0.5, -0.24, 0.05, 0.08, lighter(c, 0.3), angle=0.6)
    p.daisy_ok = True
    p.circle(-0.05, 0.16, 0.1, YELLOW, shade=False)


@motif("snail")
def snail(p, col=None):
    c = col or ORANGE
    p.shape(lambda ctx: (ctx.move_to(-0.48, 0.36), ctx.line_to(0.36, 0.36), ctx.curve_to(0.46, 0.36, 0.46, 0.2, 0.4, 0.1),
                         ctx.line_to(0.32, -0.12), ctx.line_to(0.24, 0.2), ctx.line_to(-0.4, 0.24), ctx.close_path()), TAN)
    p.circle(-0.06, 0.0, 0.3, c)
    p.arcline(-0.06, 0.0, 0.17, 0.0, 5.0, 1.0)
    p.arcline(-0.06, 0.0, 0.07, 2.0, 6.5, 1.0)
    p.stroke([(0.32, -0.1), (0.3, -0.3)], 0.8)
    p.stroke([(0.38, -0.06), (0.44, -0.26)], 0.8)
    p.dot(0.38, 0.14, 0.035)


@motif("mushroom")
def mushroom(p, col=None):
    c = col or RED
    p.rrect(-0.13, -0.02, 0.26, 0.46, 0.1, CREAM_)
    p.shape(lambda ctx: (ctx.move_to(-0.46, 0.06), ctx.curve_to(-0.46, -0.5, 0.46, -0.5, 0.46, 0.06), ctx.close_path()), c)
    for x, y, r in ((-0.2, -0.12, 0.07), (0.12, -0.26, 0.06), (0.26, -0.04, 0.05)):
        p.circle(x, y, r, WHITE, shade=False)


CREAM_ = (1.0, 0.95, 0.85)
