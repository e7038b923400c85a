"""Travel motifs: plane, car, bus, train, suitcase, globe, camera, hot-air balloon, map, compass."""
import math

from . import motif
from ..paint import (RED, ORANGE, YELLOW, PINK, GREEN, DKGREEN, BLUE, SKY, PURPLE, BROWN, TAN, WHITE,
                     GREY, BLACK, TEAL, NAVY, CREAM, lighter)


def _wheel(p, x, y, r):
    p.circle(x, y, r, BLACK)
    p.circle(x, y, r * 0.45, GREY, shade=False)


@motif("plane")
def plane(p, col=None):
    c = col or RED
    p.poly([(-0.02, -0.02), (0.18, -0.44), (0.3, -0.44), (0.2, -0.02)], lighter(c, 0.15))
    p.poly([(-0.36, -0.04), (-0.46, -0.3), (-0.36, -0.3), (-0.22, -0.06)], lighter(c, 0.15))
    p.shape(lambda ctx: (ctx.move_to(-0.46, -0.06), ctx.curve_to(-0.2, -0.16, 0.3, -0.14, 0.42, -0.04),
                         ctx.curve_to(0.5, 0.04, 0.44, 0.12, 0.34, 0.12), ctx.line_to(-0.36, 0.1), ctx.close_path()), WHITE)
    for x in (-0.2, -0.06, 0.08):
        p.circle(x, -0.02, 0.035, SKY, shade=False)
    p.poly([(-0.04, 0.04), (0.12, 0.38), (0.24, 0.38), (0.18, 0.06)], c)
    p.rrect(-0.46, -0.06, 0.22, 0.06, 0.02, c, shade=False) if not p.line else None


@motif("car")
def car(p, col=None):
    c = col or RED
    p.shape(lambda ctx: (ctx.move_to(-0.24, -0.06), ctx.curve_to(-0.2, -0.3, 0.2, -0.3, 0.26, -0.06), ctx.close_path()), c)
    p.rrect(-0.46, -0.08, 0.92, 0.28, 0.1, c)
    p.shape(lambda ctx: (ctx.move_to(-0.16, -0.08), ctx.curve_to(-0.14, -0.22, -0.04, -0.22, -0.02, -0.22),
                         ctx.line_to(-0.02, -0.08), ctx.close_path()), SKY, shade=False)
    p.shape(lambda ctx: (ctx.move_to(0.04, -0.22), ctx.curve_to(0.1, -0.22, 0.16, -0.2, 0.18, -0.08),
                         ctx.line_to(0.04, -0.08), ctx.close_path()), SKY, shade=False)
    p.circle(0.4, 0.0, 0.04, YELLOW, shade=False)
    _wheel(p, -0.26, 0.22, 0.12)
    _wheel(p, 0.26, 0.22, 0.12)


@motif("bus")
def bus(p, col=None):
    c = col or YELLOW
    p.rrect(-0.46, -0.3, 0.92, 0.52, 0.08, c)
    for i in range(4):
        p.rrect(-0.4 + i * 0.2, -0.22, 0.15, 0.16, 0.03, SKY, shade=False)
    p.stroke([(-0.46, 0.04), (0.46, 0.04)], 1.4, ORANGE)
    _wheel(p, -0.26, 0.24, 0.11)
    _wheel(p, 0.26, 0.24, 0.11)


@motif("train")
def train(p, col=None):
    c = col or GREEN
    p.rrect(0.12, -0.46, 0.12, 0.16, 0.02, BLACK)
    p.rrect(-0.46, -0.32, 0.3, 0.5, 0.04, c)
    p.rrect(-0.4, -0.26, 0.18, 0.16, 0.03, SKY, shade=False)
    p.rrect(-0.16, -0.14, 0.56, 0.32, 0.1, lighter(c, 0.1))
    p.poly([(0.4, 0.1), (0.5, 0.26), (0.36, 0.26)], RED)
    p.rrect(-0.5, -0.38, 0.38, 0.08, 0.03, RED)
    for x, r in ((-0.32, 0.12), (0.02, 0.09), (0.24, 0.09)):
        _wheel(p, x, 0.24, r)


@motif("suitcase")
def suitcase(p, col=None):
    c = col or ORANGE
    p.arcline(0, -0.24, 0.12, math.pi, 2 * math.pi, 1.8)
    p.rrect(-0.42, -0.24, 0.84, 0.62, 0.08, c)
    for x in (-0.24, 0.24):
        p.rrect(x - 0.04, -0.24, 0.08, 0.62, 0.02, BROWN, shade=False)
    p.circle(-0.04, 0.1, 0.1, YELLOW)
    p.star(-0.04, 0.1, 0.06, RED) if not p.line else None
    p.rrect(0.04, -0.02, 0.14, 0.1, 0.02, WHITE)


@motif("globe")
def globe(p, col=None):
    c = col or BLUE
    p.rrect(-0.18, 0.42, 0.36, 0.07, 0.03, BROWN)
    p.stroke([(0, 0.3), (0, 0.44)], 1.6, BROWN)
    p.arcline(0, -0.04, 0.42, 0.6, 2.54, 1.6, GREY)
    p.circle(0, -0.04, 0.34, c)
    p.shape(lambda ctx: (ctx.move_to(-0.24, -0.24), ctx.curve_to(-0.1, -0.32, 0.0, -0.2, -0.06, -0.08),
                         ctx.curve_to(-0.12, 0.04, -0.24, 0.0, -0.3, -0.08), ctx.close_path()), GREEN, shade=False)
    p.shape(lambda ctx: (ctx.move_to(0.06, 0.02), ctx.curve_to(0.22, -0.04, 0.3, 0.06, 0.2, 0.18),
                         ctx.curve_to(0.12, 0.24, 0.04, 0.16, 0.06, 0.02), ctx.close_path()), GREEN, shade=False)


@motif("camera")
def camera(p, col=None):
    c = col or BLACK
    p.rrect(-0.2, -0.3, 0.24, 0.12, 0.03, GREY)
    p.rrect(-0.44, -0.2, 0.88, 0.54, 0.08, c)
    p.circle(0.04, 0.06, 0.2, GREY)
    p.circle(0.04, 0.06, 0.12, NAVY)
    p.shine(0.0, 0.02, 0.04, 0.03)
    p.circle(0.34, -0.1, 0.04, RED, shade=False)


@motif("hot_air_balloon")
def hot_air_balloon(p, col=None):
    c = col or RED
    p.stroke([(-0.14, 0.18), (-0.08, 0.34)], 0.8)
    p.stroke([(0.14, 0.18), (0.08, 0.34)], 0.8)
    p.rrect(-0.1, 0.32, 0.2, 0.16, 0.03, BROWN)
    p.shape(lambda ctx: (ctx.move_to(-0.14, 0.2), ctx.curve_to(-0.5, -0.06, -0.42, -0.48, 0, -0.48),
                         ctx.curve_to(0.42, -0.48, 0.5, -0.06, 0.14, 0.2), ctx.close_path()), c)
    p.shape(lambda ctx: (ctx.move_to(-0.06, 0.2), ctx.curve_to(-0.2, -0.06, -0.18, -0.46, 0, -0.48),
                         ctx.curve_to(0.18, -0.46, 0.2, -0.06, 0.06, 0.2), ctx.close_path()), YELLOW, shade=False)


@motif("map")
def map_(p, col=None):
    c = col or CREAM
    p.poly([(-0.44, -0.3), (-0.16, -0.38), (0.16, -0.3), (0.44, -0.38), (0.44, 0.3), (0.16, 0.38), (-0.16, 0.3), (-0.44, 0.38)], c)
    p.stroke([(-0.16, -0.38), (-0.16, 0.3)], 0.7)
    p.stroke([(0.16, -0.3), (0.16, 0.38)], 0.7)
    p.detail_stroke([(-0.34, 0.2), (-0.2, 0.0), (0.0, 0.1), (0.2, -0.1), (0.28, -0.2)], 0.8, RED)
    p.stroke([(0.24, -0.26), (0.34, -0.16)], 1.2, RED)
    p.stroke([(0.34, -0.26), (0.24, -0.16)], 1.2, RED)


@motif("compass")
def compass(p, col=None):
    c = col or TEAL
    p.circle(0, 0, 0.44, c)
    p.circle(0, 0, 0.34, WHITE)
    p.poly([(0, -0.3), (0.08, 0), (-0.08, 0)], RED)
    p.poly([(0, 0.3), (0.08, 0), (-0.08, 0)], GREY)
    p.dot(0, 0, 0.035)


@motif("mountain")
def mountain(p, col=None):
    c = col or PURPLE
    p.poly([(-0.5, 0.36), (-0.16, -0.3), (0.04, 0.06), (0.22, -0.12), (0.5, 0.36)], c)
    p.poly([(-0.16, -0.3), (-0.26, -0.1), (-0.18, -0.14), (-0.1, -0.08), (-0.04, -0.16)], WHITE, shade=False)
    p.poly([(0.22, -0.12), (0.14, 0.0), (0.2, -0.02), (0.3, 0.02)], WHITE, shade=False)


@motif("ticket")
def ticket(p, col=None):
    c = col or PINK
    p.rrect(-0.44, -0.22, 0.88, 0.44, 0.06, c)
    p.star(-0.16, 0, 0.14, YELLOW)
    for y in (-0.16, -0.06, 0.04, 0.14):
        p.dot(0.2, y + 0.02, 0.025, WHITE)
