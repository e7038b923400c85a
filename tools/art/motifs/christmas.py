"""Christmas motifs: trees, gifts, snowman, candy cane, bells, stockings, ornaments."""
import math

from . import motif
from ..paint import (GREEN, DKGREEN, BROWN, RED, YELLOW, GOLD, WHITE, SNOW, ORANGE, BLUE, PINK,
                     PURPLE, TAN, BLACK, SKY, lighter)


@motif("xmas_tree")
def xmas_tree(p, col=None):
    c = col or DKGREEN
    p.rrect(-0.08, 0.3, 0.16, 0.17, 0.03, BROWN)
    for i, (y, w) in enumerate([(0.34, 0.42), (0.12, 0.34), (-0.1, 0.26)]):
        p.shape(lambda ctx, y=y, w=w: (ctx.move_to(-w, y), ctx.curve_to(-w * 0.4, y + 0.05, w * 0.4, y + 0.05, w, y),
                                        ctx.line_to(0, y - 0.32), ctx.close_path()), c)
    if not p.line:
        p.detail_stroke([(-0.3, 0.22), (-0.1, 0.28), (0.12, 0.22), (0.26, 0.14)], 0.8, GOLD)
        p.detail_stroke([(-0.2, 0.0), (0.0, 0.06), (0.2, -0.02)], 0.8, GOLD)
    for x, y, cc in [(-0.22, 0.3, RED), (0.12, 0.3, BLUE), (-0.13, 0.1, YELLOW), (0.16, 0.08, RED), (0.02, -0.1, PINK), (-0.02, 0.2, PURPLE)]:
        p.circle(x, y, 0.045, cc, shade=False)
    p.star(0, -0.42, 0.1, GOLD)


@motif("gift")
def gift(p, col=None, ribbon=None):
    c = col or RED
    r = ribbon or YELLOW
    p.rrect(-0.36, -0.1, 0.72, 0.56, 0.04, c)
    p.rrect(-0.42, -0.22, 0.84, 0.16, 0.04, lighter(c, 0.15))
    p.rrect(-0.07, -0.22, 0.14, 0.68, 0.02, r, shade=False)
    p.ellipse(-0.15, -0.32, 0.15, 0.09, r, angle=0.4)
    p.ellipse(0.15, -0.32, 0.15, 0.09, r, angle=-0.4)
    p.circle(0, -0.26, 0.06, r)


@motif("snowman")
def snowman(p, col=None):
    scarf = col or RED
    p.circle(0, 0.24, 0.25, SNOW)
    p.circle(0, -0.13, 0.18, SNOW)
    for y in (0.14, 0.28):
        p.circle(0, y, 0.03, BLACK, shade=False)
    p.rrect(-0.17, -0.07, 0.34, 0.08, 0.04, scarf)
    p.rrect(0.06, -0.04, 0.08, 0.18, 0.03, scarf)
    p.rrect(-0.16, -0.36, 0.32, 0.06, 0.02, BLACK)
    p.rrect(-0.1, -0.5, 0.2, 0.16, 0.02, BLACK)
    p.poly([(0, -0.13), (0.14, -0.1), (0, -0.09)], ORANGE, shade=False)
    p.dot(-0.06, -0.18, 0.022)
    p.dot(0.06, -0.18, 0.022)
    p.stroke([(-0.22, 0.1), (-0.42, -0.05)], 1.6, BROWN)
    p.stroke([(0.22, 0.1), (0.42, -0.05)], 1.6, BROWN)


@motif("candy_cane")
def candy_cane(p, col=None):
    c = col or RED

    def path(ctx):
        ctx.move_to(0.1, 0.44)
        ctx.line_to(0.1, -0.18)
        ctx.arc(-0.08, -0.18, 0.18, 0, math.pi)
        ctx.line_to(-0.26, -0.04)
    p.tube(path, 0.2, WHITE)
    if p.line:
        # stripes as lines across the stick and the hook: closed bands a finger can fill
        for y in (0.26, 0.06):
            p.stroke([(0.0, y + 0.05), (0.2, y - 0.05)], 0.8)
        p.stroke([(-0.08, -0.28), (-0.08, -0.46)], 0.8)
    else:
        ctx = p.ctx
        ctx.new_path()
        path(ctx)
        ctx.set_line_width(0.2)
        ctx.set_line_cap(0)
        ctx.set_dash([0.08, 0.08])
        ctx.set_source_rgb(*c)
        ctx.stroke()
        ctx.set_dash([])
        p.shine(0.04, 0.1, 0.02, 0.12, 0)


@motif("bell")
def bell(p, col=None):
    c = col or GOLD
    p.circle(0, 0.34, 0.09, c)
    def b(ctx):
        ctx.move_to(-0.38, 0.28)
        ctx.curve_to(-0.26, 0.15, -0.3, -0.36, 0, -0.38)
        ctx.curve_to(0.3, -0.36, 0.26, 0.15, 0.38, 0.28)
        ctx.close_path()
    p.shape(b, c)
    p.ellipse(0.0, -0.42, 0.12, 0.08, RED)
    p.ellipse(-0.15, -0.45, 0.12, 0.07, RED, angle=0.5)
    p.ellipse(0.15, -0.45, 0.12, 0.07, RED, angle=-0.5)
    p.shine(-0.12, -0.12, 0.05, 0.14, 0.3)


@motif("stocking")
def stocking(p, col=None):
    c = col or RED
    def b(ctx):
        ctx.move_to(-0.16, -0.3)
        ctx.line_to(0.16, -0.3)
        ctx.line_to(0.16, 0.12)
        ctx.curve_to(0.16, 0.3, 0.06, 0.48, -0.2, 0.46)
        ctx.curve_to(-0.42, 0.44, -0.4, 0.2, -0.2, 0.16)
        ctx.line_to(-0.16, 0.12)
        ctx.close_path()
    p.shape(b, c)
    p.rrect(-0.22, -0.46, 0.44, 0.18, 0.08, WHITE)
    p.star(0, 0.02, 0.09, GOLD)


@motif("ornament")
def ornament(p, col=None):
    c = col or PURPLE
    p.rrect(-0.09, -0.44, 0.18, 0.1, 0.02, GOLD)
    p.circle(0, 0.06, 0.4, c)
    p.shape(lambda ctx: (ctx.move_to(-0.39, 0.0), ctx.curve_to(-0.15, 0.1, 0.15, -0.06, 0.39, 0.04),
                         ctx.line_to(0.38, 0.16), ctx.curve_to(0.15, 0.06, -0.15, 0.22, -0.38, 0.12), ctx.close_path()), GOLD, shade=False)
    p.shine(-0.16, -0.12, 0.07, 0.12, 0.6)


@motif("gingerbread")
def gingerbread(p, col=None):
    c = col or TAN
    p.rrect(-0.42, -0.12, 0.84, 0.16, 0.08, c)
    p.rrect(-0.26, 0.1, 0.18, 0.38, 0.09, c)
    p.rrect(0.08, 0.1, 0.18, 0.38, 0.09, c)
    p.rrect(-0.18, -0.18, 0.36, 0.42, 0.12, c)
    p.circle(0, -0.3, 0.18, c)
    p.face(0, -0.3, 0.15)
    for y in (-0.04, 0.08):
        p.circle(0, y, 0.035, RED, shade=False)
    p.detail_stroke([(-0.4, -0.06), (-0.32, -0.02), (-0.4, 0.02)], 0.6, WHITE)
    p.detail_stroke([(0.4, -0.06), (0.32, -0.02), (0.4, 0.02)], 0.6, WHITE)


@motif("santa_hat")
def santa_hat(p, col=None):
    c = col or RED
    p.shape(lambda ctx: (ctx.move_to(-0.38, 0.22), ctx.curve_to(-0.3, -0.2, 0.0, -0.42, 0.34, -0.3),
                         ctx.curve_to(0.2, -0.1, 0.3, 0.1, 0.36, 0.22), ctx.close_path()), c)
    p.rrect(-0.44, 0.16, 0.88, 0.2, 0.1, WHITE)
    p.circle(0.36, -0.3, 0.1, WHITE)


@motif("candle")
def candle(p, col=None):
    c = col or RED
    p.ellipse(0, 0.42, 0.34, 0.08, GOLD)
    p.rrect(-0.13, -0.18, 0.26, 0.6, 0.04, c)
    p.shape(lambda ctx: (ctx.move_to(0, -0.5), ctx.curve_to(0.14, -0.36, 0.1, -0.24, 0, -0.24),
                         ctx.curve_to(-0.1, -0.24, -0.14, -0.36, 0, -0.5), ctx.close_path()), ORANGE, shade=False)
    p.ellipse(0, -0.31, 0.035, 0.05, YELLOW, outline=False)
    p.shine(-0.07, 0.05, 0.025, 0.15, 0)


@motif("present_stack")
def present_stack(p, col=None):
    p.motif(gift, -0.15, 0.18, 0.62, shadow=False, col=col or GREEN, ribbon=RED)
    p.motif(gift, 0.22, 0.24, 0.5, shadow=False, col=PURPLE, ribbon=YELLOW)
    p.motif(gift, 0.02, -0.22, 0.44, shadow=False, col=RED, ribbon=GOLD)


@motif("sleigh")
def sleigh(p, col=None):
    c = col or RED
    p.tube(lambda ctx: (ctx.move_to(-0.46, 0.26), ctx.line_to(0.3, 0.26), ctx.curve_to(0.46, 0.26, 0.48, 0.1, 0.38, 0.06)),
           0.05, GOLD)
    for x in (-0.28, 0.16):
        p.rrect(x, 0.1, 0.05, 0.16, 0.02, GOLD, shade=False)
    p.motif(present_stack, -0.08, -0.2, 0.5, shadow=False)
    p.shape(lambda ctx: (ctx.move_to(-0.44, -0.16), ctx.line_to(-0.3, -0.16), ctx.curve_to(-0.26, 0.0, 0.1, 0.0, 0.2, -0.04),
                         ctx.curve_to(0.3, -0.1, 0.36, -0.2, 0.44, -0.18), ctx.curve_to(0.44, 0.02, 0.36, 0.12, 0.2, 0.12),
                         ctx.line_to(-0.34, 0.12), ctx.curve_to(-0.42, 0.12, -0.44, 0.0, -0.44, -0.16), ctx.close_path()), c)
    p.detail_stroke([(-0.34, 0.04), (0.2, 0.04)], 0.8, GOLD)
    p.shine(-0.3, -0.06, 0.05, 0.03, 0.0)


@motif("cookie")
def cookie(p, col=None):
    """A star biscuit with icing and sprinkles."""
    p.star(0, 0.02, 0.48, TAN, n=5, inner=0.58)
    p.star(0, 0.02, 0.3, col or PINK, n=5, inner=0.62, shade=False)
    for x, y, cc in [(-0.08, -0.04, YELLOW), (0.08, 0.06, BLUE), (0.0, 0.12, WHITE), (0.1, -0.06, GREEN)]:
        p.dot(x, y, 0.03, cc)


@motif("reindeer")
def reindeer(p, col=None):
    c = col or BROWN
    for x in (-0.28, -0.16, 0.14, 0.26):
        p.rrect(x - 0.04, 0.12, 0.08, 0.34, 0.04, c)
    p.ellipse(0, 0.08, 0.36, 0.16, c)
    p.stroke([(0.3, -0.2), (0.34, -0.42), (0.26, -0.5)], 1.8, TAN)
    p.stroke([(0.34, -0.34), (0.44, -0.42)], 1.8, TAN)
    p.stroke([(0.16, -0.2), (0.1, -0.42), (0.02, -0.46)], 1.8, TAN)
    p.stroke([(0.11, -0.34), (0.0, -0.36)], 1.8, TAN)
    p.rrect(0.14, -0.16, 0.14, 0.26, 0.06, c)
    p.ellipse(0.3, -0.16, 0.16, 0.12, c)
    p.circle(0.46, -0.14, 0.05, RED, shade=False)
    p.dot(0.3, -0.2, 0.025)
    p.ellipse(-0.38, 0.02, 0.05, 0.04, lighter(c, 0.5), shade=False)


@motif("gingerbread_house")
def gingerbread_house(p, col=None):
    """A biscuit cottage: icing on the roof, sweets on the walls, a round door and a chimney."""
    c = col or TAN
    p.rrect(0.16, -0.44, 0.12, 0.2, 0.02, BROWN)
    p.rrect(0.14, -0.48, 0.16, 0.07, 0.03, WHITE)
    p.rrect(-0.36, -0.08, 0.72, 0.54, 0.04, c)
    p.poly([(-0.5, 0.0), (0, -0.42), (0.5, 0.0)], BROWN)
    p.shape(lambda ctx: (ctx.move_to(-0.5, 0.0), ctx.line_to(0, -0.42), ctx.line_to(0.5, 0.0),
                         ctx.curve_to(0.44, 0.09, 0.38, 0.09, 0.333, 0.02), ctx.curve_to(0.29, 0.09, 0.22, 0.09, 0.167, 0.02),
                         ctx.curve_to(0.12, 0.09, 0.05, 0.09, 0.0, 0.02), ctx.curve_to(-0.05, 0.09, -0.12, 0.09, -0.167, 0.02),
                         ctx.curve_to(-0.22, 0.09, -0.29, 0.09, -0.333, 0.02), ctx.curve_to(-0.38, 0.09, -0.44, 0.09, -0.5, 0.0),
                         ctx.close_path()), WHITE, shade=False)
    p.poly([(-0.36, -0.05), (0, -0.34), (0.36, -0.05)], BROWN, shade=False)
    p.shape(lambda ctx: (ctx.move_to(-0.1, 0.46), ctx.line_to(-0.1, 0.26), ctx.arc(0, 0.26, 0.1, math.pi, 2 * math.pi),
                         ctx.line_to(0.1, 0.46), ctx.close_path()), RED)
    for x in (-0.22, 0.22):
        p.rrect(x - 0.08, 0.1, 0.16, 0.14, 0.03, YELLOW)
    for x, y, cc in ((-0.26, 0.36, PINK), (0.26, 0.36, GREEN), (0.0, -0.16, RED)):
        p.circle(x, y, 0.05, cc)
    p.circle(0.06, 0.36, 0.018, GOLD, shade=False)
