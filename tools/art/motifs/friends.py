"""Friends motifs: children's faces, pets, holding hands, a swing."""
import math

from . import motif
from ..paint import (RED, ORANGE, YELLOW, PINK, MAGENTA, GREEN, BLUE, SKY, PURPLE, BROWN, TAN, WHITE,
                     GREY, BLACK, SKIN, SKIN2, SKIN3, TEAL, lighter)

HAIR = {"brown": (0.45, 0.27, 0.14), "black": (0.2, 0.16, 0.2), "blond": (1.0, 0.8, 0.3), "red": (0.9, 0.38, 0.12)}


def kid(p, skin=SKIN, hair="brown", style=0, shirt=BLUE):
    h = HAIR[hair]
    p.shape(lambda ctx: (ctx.move_to(-0.36, 0.5), ctx.curve_to(-0.36, 0.24, -0.2, 0.2, 0, 0.2),
                         ctx.curve_to(0.2, 0.2, 0.36, 0.24, 0.36, 0.5), ctx.close_path()), shirt)
    if style == 1:  # long hair behind the face
        p.rrect(-0.34, -0.3, 0.68, 0.62, 0.2, h)
    if style == 2:  # pigtails
        p.circle(-0.36, -0.02, 0.12, h)
        p.circle(0.36, -0.02, 0.12, h)
    if style == 3:  # puffs
        p.circle(-0.24, -0.34, 0.14, h)
        p.circle(0.24, -0.34, 0.14, h)
    for sx in (-1, 1):
        p.circle(sx * 0.29, 0.0, 0.06, skin)
    p.circle(0, -0.02, 0.28, skin)
    p.shape(lambda ctx: (ctx.move_to(-0.29, -0.02), ctx.curve_to(-0.32, -0.36, 0.32, -0.4, 0.29, -0.02),
                         ctx.curve_to(0.16, -0.12, 0.0, -0.18, -0.1, -0.14), ctx.curve_to(-0.16, -0.1, -0.24, -0.06, -0.29, -0.02),
                         ctx.close_path()), h)
    if style == 0:  # spiky tuft
        p.poly([(-0.04, -0.3), (0.04, -0.42), (0.1, -0.28)], h)
    p.face(0, 0.02, 0.2)
    if p.line:
        p.arcline(0, 0.05, 0.1, 0.4, math.pi - 0.4, 1.0)


@motif("kid_a")
def kid_a(p, col=None):
    kid(p, SKIN, "brown", 0, col or BLUE)


@motif("kid_b")
def kid_b(p, col=None):
    kid(p, SKIN2, "black", 2, col or PINK)


@motif("kid_c")
def kid_c(p, col=None):
    kid(p, SKIN3, "black", 3, col or YELLOW)


@motif("kid_d")
def kid_d(p, col=None):
    kid(p, SKIN, "red", 1, col or GREEN)


@motif("cat")
def cat(p, col=None):
    c = col or ORANGE
    p.tube(lambda ctx: (ctx.move_to(0.28, 0.36), ctx.curve_to(0.52, 0.3, 0.5, 0.0, 0.4, -0.06)), 0.08, c)
    p.ellipse(0, 0.26, 0.3, 0.22, c)
    for sx in (-1, 1):
        p.poly([(sx * 0.3, -0.16), (sx * 0.28, -0.46), (sx * 0.08, -0.3)], c)
    p.ellipse(0, -0.12, 0.32, 0.26, c)
    p.poly([(-0.04, -0.06), (0.04, -0.06), (0, -0.02)], PINK, shade=False)
    p.face(0, -0.1, 0.22, smile=False)
    p.detail_stroke([(0, -0.02), (-0.06, 0.04)], 0.6)
    p.detail_stroke([(0, -0.02), (0.06, 0.04)], 0.6)
    for sx in (-1, 1):
        p.detail_stroke([(sx * 0.14, -0.04), (sx * 0.34, -0.08)], 0.5)
        p.detail_stroke([(sx * 0.14, 0.0), (sx * 0.34, 0.02)], 0.5)


@motif("dog")
def dog(p, col=None):
    c = col or TAN
    p.ellipse(0, 0.28, 0.28, 0.2, c)
    p.circle(0, -0.1, 0.3, c)
    for sx in (-1, 1):
        p.ellipse(sx * 0.3, -0.08, 0.1, 0.22, BROWN, angle=-sx * 0.3)
    p.ellipse(0, 0.04, 0.14, 0.1, lighter(c, 0.5))
    p.ellipse(0, -0.02, 0.06, 0.04, BLACK, shade=False)
    p.dot(-0.12, -0.16, 0.04)
    p.dot(0.12, -0.16, 0.04)
    p.shape(lambda ctx: (ctx.move_to(-0.04, 0.08), ctx.curve_to(-0.04, 0.18, 0.04, 0.18, 0.04, 0.08), ctx.close_path()), PINK, shade=False)
    p.rrect(-0.16, 0.16, 0.32, 0.06, 0.03, RED)


@motif("hands_heart")
def hands_heart(p, col=None):
    p.heart(0, 0.02, 0.46, col or PINK)
    p.motif(kid_a, -0.16, 0.08, 0.36, shadow=False)
    p.motif(kid_b, 0.16, 0.08, 0.36, shadow=False)


@motif("swing")
def swing(p, col=None):
    c = col or RED
    p.stroke([(-0.44, -0.46), (0.44, -0.46)], 2.2, BROWN)
    p.stroke([(-0.2, -0.46), (-0.2, 0.2)], 0.9)
    p.stroke([(0.2, -0.46), (0.2, 0.2)], 0.9)
    p.rrect(-0.28, 0.18, 0.56, 0.08, 0.03, c)
    p.motif(kid_c, 0, -0.02, 0.42, shadow=False)


@motif("toy_blocks")
def toy_blocks(p, col=None):
    for (x, y, cc, ch) in ((-0.22, 0.22, col or RED, 0), (0.22, 0.22, BLUE, 1), (0.0, -0.2, YELLOW, 2)):
        p.rrect(x - 0.2, y - 0.2, 0.4, 0.4, 0.05, cc)
        if ch == 0:
            p.star(x, y, 0.11, WHITE)
        elif ch == 1:
            p.heart(x, y, 0.11, WHITE)
        else:
            p.circle(x, y, 0.1, WHITE)
