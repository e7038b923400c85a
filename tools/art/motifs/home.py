"""Everyday motifs: house, clock, mug, book, bed, toothbrush, duck, backpack, umbrella, lamp."""
import math

from . import motif
from ..paint import (RED, ORANGE, YELLOW, PINK, GREEN, DKGREEN, BLUE, SKY, PURPLE, BROWN, TAN, WHITE,
                     CREAM, GREY, TEAL, BLACK, NAVY, lighter)


@motif("house")
def house(p, col=None):
    c = col or YELLOW
    p.rrect(0.18, -0.4, 0.12, 0.2, 0.02, RED)
    p.rrect(-0.36, -0.06, 0.72, 0.52, 0.03, c)
    p.poly([(-0.46, -0.02), (0, -0.44), (0.46, -0.02)], RED)
    p.rrect(-0.09, 0.14, 0.18, 0.32, 0.06, BROWN)
    p.dot(0.05, 0.3, 0.02, YELLOW)
    for x in (-0.25, 0.25):
        p.rrect(x - 0.08, 0.04, 0.16, 0.15, 0.03, SKY)
        p.detail_stroke([(x, 0.04), (x, 0.19)], 0.6)


@motif("clock")
def clock(p, col=None):
    c = col or RED
    for sx in (-1, 1):
        p.circle(sx * 0.28, -0.36, 0.12, YELLOW)
    p.circle(0, 0.04, 0.42, c)
    p.circle(0, 0.04, 0.32, WHITE)
    for i in range(12):
        a = i * math.pi / 6
        p.dot(0.26 * math.cos(a), 0.04 + 0.26 * math.sin(a), 0.018)
    p.stroke([(0, 0.04), (0, -0.18)], 1.4)
    p.stroke([(0, 0.04), (0.14, 0.1)], 1.4)
    p.stroke([(-0.22, 0.42), (-0.3, 0.5)], 1.6)
    p.stroke([(0.22, 0.42), (0.3, 0.5)], 1.6)


@motif("mug")
def mug(p, col=None):
    c = col or BLUE
    p.arcline(0.28, 0.08, 0.14, -1.6, 1.6, 2.6)
    p.arcline(0.28, 0.08, 0.14, -1.6, 1.6, 0.9, c)
    p.rrect(-0.32, -0.2, 0.6, 0.6, 0.1, c)
    p.heart(-0.02, 0.1, 0.12, WHITE)
    for x in (-0.12, 0.06):
        p.detail_stroke([(x, -0.28), (x + 0.05, -0.36), (x - 0.02, -0.44)], 0.8, GREY)


@motif("book")
def book(p, col=None):
    c = col or RED
    p.rrect(-0.4, -0.32, 0.8, 0.64, 0.05, c)
    p.rrect(-0.34, -0.28, 0.32, 0.52, 0.03, WHITE)
    p.rrect(0.02, -0.28, 0.32, 0.52, 0.03, WHITE)
    for y in (-0.16, -0.06, 0.04, 0.14):
        p.detail_stroke([(-0.28, y), (-0.08, y)], 0.6, GREY)
        p.detail_stroke([(0.08, y), (0.28, y)], 0.6, GREY)


@motif("bed")
def bed(p, col=None):
    c = col or BLUE
    p.rrect(-0.46, -0.3, 0.12, 0.7, 0.04, BROWN)
    p.rrect(-0.4, 0.0, 0.86, 0.22, 0.05, c)
    p.rrect(-0.34, -0.12, 0.22, 0.14, 0.07, WHITE)
    p.rrect(0.36, -0.04, 0.1, 0.44, 0.04, BROWN)
    p.circle(-0.2, 0.11, 0.03, YELLOW) if not p.line else None


@motif("toothbrush")
def toothbrush(p, col=None):
    c = col or TEAL
    p.rrect(-0.46, -0.06, 0.74, 0.12, 0.06, c)
    p.rrect(0.12, -0.24, 0.3, 0.14, 0.03, WHITE)
    p.shape(lambda ctx: (ctx.move_to(0.12, -0.32), ctx.curve_to(0.2, -0.44, 0.34, -0.3, 0.44, -0.38),
                         ctx.line_to(0.44, -0.26), ctx.line_to(0.12, -0.24), ctx.close_path()), SKY, shade=False)


@motif("duck")
def duck(p, col=None):
    c = col or YELLOW
    p.shape(lambda ctx: (ctx.move_to(-0.44, -0.02), ctx.curve_to(-0.4, 0.3, -0.2, 0.4, 0.06, 0.4),
                         ctx.curve_to(0.34, 0.4, 0.46, 0.2, 0.38, 0.0), ctx.curve_to(0.2, 0.08, 0.0, 0.06, -0.2, 0.06),
                         ctx.close_path()), c)
    p.circle(0.16, -0.18, 0.2, c)
    p.shape(lambda ctx: (ctx.move_to(0.32, -0.2), ctx.curve_to(0.44, -0.22, 0.5, -0.16, 0.46, -0.1),
                         ctx.curve_to(0.4, -0.08, 0.34, -0.1, 0.32, -0.12), ctx.close_path()), ORANGE)
    p.ellipse(-0.06, 0.16, 0.18, 0.08, lighter(c, 0.4) if col is None else lighter(c, 0.3), angle=-0.2)
    p.dot(0.2, -0.22, 0.035)


@motif("backpack")
def backpack(p, col=None):
    c = col or ORANGE
    p.arcline(0, -0.32, 0.12, math.pi, 2 * math.pi, 1.8)
    p.rrect(-0.32, -0.34, 0.64, 0.8, 0.2, c)
    p.rrect(-0.22, 0.06, 0.44, 0.3, 0.08, lighter(c, 0.25))
    p.stroke([(-0.12, 0.14), (0.12, 0.14)], 0.8)
    p.circle(0, -0.14, 0.05, YELLOW)


@motif("umbrella")
def umbrella(p, col=None):
    c = col or BLUE
    p.stroke([(0, -0.3), (0, 0.34)], 1.6)
    p.arcline(0.08, 0.34, 0.08, 0, math.pi, 1.6)
    p.shape(lambda ctx: (ctx.move_to(-0.48, 0.0), ctx.curve_to(-0.46, -0.44, 0.46, -0.44, 0.48, 0.0),
                         ctx.curve_to(0.4, -0.06, 0.3, -0.06, 0.24, 0.0), ctx.curve_to(0.16, -0.06, 0.08, -0.06, 0.0, 0.0),
                         ctx.curve_to(-0.08, -0.06, -0.16, -0.06, -0.24, 0.0), ctx.curve_to(-0.3, -0.06, -0.4, -0.06, -0.48, 0.0),
                         ctx.close_path()), c)
    p.detail_stroke([(0, -0.32), (-0.12, -0.02)], 0.6)
    p.detail_stroke([(0, -0.32), (0.12, -0.02)], 0.6)


@motif("lamp")
def lamp(p, col=None):
    c = col or YELLOW
    p.rrect(-0.2, 0.38, 0.4, 0.08, 0.03, BROWN)
    p.rrect(-0.04, -0.06, 0.08, 0.46, 0.03, BROWN)
    p.poly([(-0.3, 0.0), (0.3, 0.0), (0.18, -0.4), (-0.18, -0.4)], c)


@motif("sock")
def sock(p, col=None):
    c = col or GREEN
    p.shape(lambda ctx: (ctx.move_to(-0.14, -0.44), ctx.line_to(0.16, -0.44), ctx.line_to(0.16, 0.1),
                         ctx.curve_to(0.16, 0.3, 0.06, 0.46, -0.2, 0.44), ctx.curve_to(-0.44, 0.42, -0.4, 0.18, -0.2, 0.14),
                         ctx.line_to(-0.14, 0.1), ctx.close_path()), c)
    p.rrect(-0.16, -0.46, 0.34, 0.12, 0.04, WHITE)
    p.stroke([(-0.14, -0.14), (0.16, -0.14)], 1.6, YELLOW)


@motif("teddy")
def teddy(p, col=None):
    c = col or BROWN
    for sx in (-1, 1):
        p.circle(sx * 0.24, -0.34, 0.1, c)
        p.circle(sx * 0.26, 0.36, 0.11, c)
        p.circle(sx * 0.3, 0.06, 0.09, c)
    p.ellipse(0, 0.18, 0.24, 0.26, c)
    p.ellipse(0, 0.22, 0.13, 0.14, TAN)
    p.circle(0, -0.18, 0.24, c)
    p.ellipse(0, -0.1, 0.1, 0.07, TAN)
    p.dot(0, -0.12, 0.03)
    p.dot(-0.1, -0.22, 0.03)
    p.dot(0.1, -0.22, 0.03)
    p.rrect(-0.12, -0.0, 0.24, 0.06, 0.03, RED)


@motif("toothpaste")
def toothpaste(p, col=None):
    toothbrush(p, col)
