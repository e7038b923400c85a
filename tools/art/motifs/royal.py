"""Princess motifs: crown, castle, wand, gem, mirror, ring, slipper, carriage, necklace."""
import math

from . import motif
from ..paint import (RED, ORANGE, YELLOW, PINK, MAGENTA, GREEN, BLUE, SKY, PURPLE, BROWN, WHITE, GREY,
                     GOLD, TEAL, CREAM, lighter)


@motif("crown")
def crown(p, col=None):
    c = col or GOLD
    p.poly([(-0.42, 0.3), (-0.46, -0.24), (-0.22, 0.02), (0, -0.36), (0.22, 0.02), (0.46, -0.24), (0.42, 0.3)], c)
    p.rrect(-0.44, 0.22, 0.88, 0.16, 0.04, lighter(c, 0.2))
    for x, cc in ((-0.24, RED), (0.0, BLUE), (0.24, GREEN)):
        p.circle(x, 0.3, 0.05, cc, shade=False)
    for x, y in ((-0.46, -0.26), (0, -0.38), (0.46, -0.26)):
        p.circle(x, y, 0.06, PINK)


@motif("castle")
def castle(p, col=None):
    c = col or PINK
    for x in (-0.34, 0.34):
        p.rrect(x - 0.12, -0.16, 0.24, 0.62, 0.02, c)
        p.poly([(x - 0.15, -0.14), (x, -0.46), (x + 0.15, -0.14)], PURPLE)
        p.poly([(x, -0.46), (x, -0.56), (x + 0.1, -0.51)], YELLOW, shade=False) if False else None
    p.rrect(-0.24, 0.0, 0.48, 0.46, 0.02, lighter(c, 0.25))
    for i in range(4):
        p.rrect(-0.24 + i * 0.13, -0.06, 0.09, 0.08, 0.01, lighter(c, 0.25))
    p.rrect(-0.14, -0.36, 0.28, 0.4, 0.02, c)
    p.poly([(-0.17, -0.34), (0, -0.56), (0.17, -0.34)], PURPLE)
    p.shape(lambda ctx: (ctx.move_to(-0.1, 0.46), ctx.line_to(-0.1, 0.26), ctx.arc(0, 0.26, 0.1, math.pi, 2 * math.pi),
                         ctx.line_to(0.1, 0.46), ctx.close_path()), BROWN)
    p.heart(0, -0.18, 0.06, RED)
    for x in (-0.34, 0.34):
        p.rrect(x - 0.05, 0.0, 0.1, 0.12, 0.05, SKY)


@motif("wand")
def wand(p, col=None):
    c = col or PINK
    p.stroke([(-0.38, 0.46), (0.06, -0.02)], 2.2, c)
    p.star(0.14, -0.14, 0.3, YELLOW)
    p.star(-0.32, -0.34, 0.08, GOLD, n=4, inner=0.35)
    p.star(0.38, 0.2, 0.07, GOLD, n=4, inner=0.35)


@motif("gem")
def gem(p, col=None):
    c = col or TEAL
    p.poly([(-0.44, -0.12), (-0.22, -0.38), (0.22, -0.38), (0.44, -0.12), (0, 0.42)], c)
    p.poly([(-0.44, -0.12), (0.44, -0.12), (0.22, -0.38), (-0.22, -0.38)], lighter(c, 0.35), shade=False)
    p.stroke([(-0.12, -0.12), (0, 0.42), (0.12, -0.12)], 0.8)
    p.stroke([(-0.12, -0.12), (0, -0.38), (0.12, -0.12)], 0.8)


@motif("mirror")
def mirror(p, col=None):
    c = col or GOLD
    p.rrect(-0.07, 0.14, 0.14, 0.36, 0.05, c)
    p.ellipse(0, -0.12, 0.3, 0.36, c)
    p.ellipse(0, -0.12, 0.22, 0.28, lighter(SKY, 0.4))
    p.shine(-0.08, -0.2, 0.04, 0.12, 0.4)
    p.heart(0, 0.24, 0.05, RED)


@motif("ring")
def ring(p, col=None):
    c = col or GOLD
    ctx = p.ctx
    for w, cc in ((0.1 + 2 * p.lw / p.k, (0.16, 0.12, 0.24)), (0.1, (1, 1, 1) if p.line else c)):
        ctx.new_path(); ctx.arc(0, 0.16, 0.28, 0, 2 * math.pi); ctx.set_line_width(w); ctx.set_source_rgb(*cc); ctx.stroke()
    p.motif(gem, 0, -0.26, 0.42, shadow=False, col=col and lighter(col, 0.1) or PINK)


@motif("slipper")
def slipper(p, col=None):
    c = col or SKY
    p.shape(lambda ctx: (ctx.move_to(-0.46, 0.0), ctx.curve_to(-0.3, -0.16, 0.0, -0.06, 0.2, 0.02),
                         ctx.curve_to(0.4, 0.08, 0.48, 0.2, 0.4, 0.26), ctx.line_to(-0.3, 0.26),
                         ctx.curve_to(-0.44, 0.24, -0.5, 0.1, -0.46, 0.0), ctx.close_path()), c)
    p.poly([(-0.36, 0.24), (-0.3, 0.46), (-0.22, 0.46), (-0.22, 0.24)], c)
    p.heart(0.06, 0.08, 0.07, PINK)
    p.shine(-0.28, 0.08, 0.08, 0.03, 0.0)


@motif("necklace")
def necklace(p, col=None):
    c = col or PINK
    for i in range(11):
        a = math.pi * (0.05 + 0.9 * i / 10)
        p.circle(0.36 * math.cos(a), -0.2 + 0.4 * math.sin(a), 0.06, WHITE)
    p.heart(0, 0.32, 0.14, c)


@motif("carriage")
def carriage(p, col=None):
    c = col or PINK
    for x in (-0.26, 0.26):
        p.circle(x, 0.32, 0.14, YELLOW)
        p.dot(x, 0.32, 0.04, BROWN)
    p.shape(lambda ctx: (ctx.move_to(-0.42, 0.18), ctx.curve_to(-0.46, -0.3, 0.46, -0.3, 0.42, 0.18), ctx.close_path()), c)
    p.rrect(-0.12, -0.1, 0.24, 0.2, 0.08, lighter(SKY, 0.3))
    p.crown_top = True
    p.poly([(-0.08, -0.3), (-0.08, -0.42), (-0.02, -0.36), (0.04, -0.44), (0.08, -0.3)], GOLD)


@motif("unicorn")
def unicorn(p, col=None):
    c = col or WHITE
    p.shape(lambda ctx: (ctx.move_to(-0.1, 0.48), ctx.curve_to(-0.3, 0.2, -0.34, -0.2, -0.04, -0.28),
                         ctx.curve_to(0.2, -0.34, 0.44, -0.1, 0.42, 0.06), ctx.curve_to(0.42, 0.16, 0.3, 0.2, 0.2, 0.12),
                         ctx.curve_to(0.12, 0.2, 0.2, 0.36, 0.22, 0.48), ctx.close_path()), c)
    for i, (x, y) in enumerate(((-0.22, -0.2), (-0.3, -0.02), (-0.3, 0.18))):
        p.circle(x, y, 0.11, [PINK, PURPLE, SKY][i])
    p.poly([(0.02, -0.28), (0.12, -0.54), (0.16, -0.26)], GOLD)
    p.ellipse(-0.04, -0.3, 0.05, 0.09, c, angle=-0.4)
    p.dot(0.16, -0.1, 0.035)
    p.dot(0.36, 0.06, 0.02)
