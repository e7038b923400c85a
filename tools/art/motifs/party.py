"""Birthday motifs: cakes, cupcakes, party hats, sweets, donuts, confetti."""
import math

from . import motif
from ..paint import (RED, ORANGE, YELLOW, PINK, MAGENTA, GREEN, BLUE, SKY, PURPLE, BROWN, TAN, WHITE,
                     CREAM, GOLD, TEAL, LIME, lighter)


@motif("cake")
def cake(p, col=None):
    c = col or PINK
    p.ellipse(0, 0.42, 0.46, 0.08, WHITE)
    p.rrect(-0.38, 0.06, 0.76, 0.34, 0.06, lighter(c, 0.35))
    p.rrect(-0.28, -0.2, 0.56, 0.28, 0.06, c)
    p.shape(lambda ctx: (ctx.move_to(-0.28, -0.12), ctx.curve_to(-0.2, -0.02, -0.14, -0.02, -0.1, -0.1),
                         ctx.curve_to(-0.04, 0.0, 0.04, 0.0, 0.1, -0.1), ctx.curve_to(0.14, -0.02, 0.2, -0.02, 0.28, -0.12),
                         ctx.line_to(0.28, -0.2), ctx.line_to(-0.28, -0.2), ctx.close_path()), WHITE, shade=False)
    for i, x in enumerate((-0.14, 0.0, 0.14)):
        p.rrect(x - 0.03, -0.38, 0.06, 0.18, 0.02, [BLUE, YELLOW, GREEN][i])
        p.ellipse(x, -0.44, 0.03, 0.05, ORANGE, shade=False)
    for x in (-0.26, -0.08, 0.1, 0.26):
        p.circle(x, 0.24, 0.035, [RED, YELLOW, BLUE, GREEN][int((x + 0.3) * 5) % 4], shade=False)


@motif("cupcake")
def cupcake(p, col=None):
    c = col or PINK
    p.poly([(-0.3, 0.02), (0.3, 0.02), (0.22, 0.46), (-0.22, 0.46)], SKY)
    for x in (-0.12, 0.0, 0.12):
        p.detail_stroke([(x * 1.6, 0.06), (x * 1.2, 0.42)], 0.6, BLUE)
    p.shape(lambda ctx: (ctx.move_to(-0.36, 0.04), ctx.curve_to(-0.46, -0.14, -0.26, -0.22, -0.2, -0.18),
                         ctx.curve_to(-0.2, -0.38, 0.2, -0.38, 0.2, -0.18), ctx.curve_to(0.26, -0.22, 0.46, -0.14, 0.36, 0.04),
                         ctx.close_path()), c)
    p.circle(0, -0.38, 0.08, RED)
    p.stroke([(0.02, -0.44), (0.08, -0.52)], 0.8, GREEN)
    for x, y, cc in ((-0.16, -0.08, YELLOW), (0.12, -0.14, BLUE), (0.2, -0.02, GREEN), (-0.02, -0.02, WHITE)):
        p.detail_stroke([(x, y), (x + 0.04, y - 0.02)], 1.2, cc)


@motif("party_hat")
def party_hat(p, col=None):
    c = col or BLUE
    p.poly([(-0.32, 0.38), (0, -0.38), (0.32, 0.38)], c)
    if not p.line:
        for y in (-0.1, 0.15):
            p.detail_stroke([(-0.1 - (y + 0.1) * 0.4, y + 0.04), (0.12 + (y + 0.1) * 0.4, y - 0.06)], 2.0, YELLOW)
    for i, x in enumerate((-0.1, 0.12, -0.02)):
        pass
    p.rrect(-0.36, 0.32, 0.72, 0.12, 0.06, YELLOW)
    p.circle(0, -0.42, 0.08, PINK)


@motif("lollipop")
def lollipop(p, col=None):
    c = col or MAGENTA
    p.rrect(-0.03, 0.02, 0.06, 0.48, 0.03, WHITE)
    p.circle(0, -0.16, 0.3, c)
    if not p.line:
        ctx = p.ctx
        ctx.new_path()
        for i in range(60):
            t = i / 59
            a = t * 5 * math.pi
            r = 0.27 * t
            (ctx.line_to if i else ctx.move_to)(r * math.cos(a), -0.16 + r * math.sin(a))
        ctx.set_line_width(0.05)
        ctx.set_source_rgb(1, 1, 1)
        ctx.stroke()
    p.shine(-0.12, -0.28, 0.06, 0.04)


@motif("candy")
def candy(p, col=None):
    c = col or ORANGE
    p.poly([(-0.22, 0), (-0.48, -0.18), (-0.44, 0), (-0.48, 0.18)], lighter(c, 0.2))
    p.poly([(0.22, 0), (0.48, -0.18), (0.44, 0), (0.48, 0.18)], lighter(c, 0.2))
    p.ellipse(0, 0, 0.26, 0.2, c)
    p.detail_stroke([(-0.08, -0.16), (0.04, 0.18)], 1.6, WHITE)
    p.detail_stroke([(0.1, -0.16), (0.18, 0.08)], 1.6, WHITE)


@motif("donut")
def donut(p, col=None):
    c = col or PINK
    p.circle(0, 0.03, 0.44, TAN)
    p.shape(lambda ctx: (ctx.move_to(-0.4, 0.0), ctx.curve_to(-0.42, -0.3, -0.2, -0.4, 0, -0.4),
                         ctx.curve_to(0.3, -0.4, 0.44, -0.2, 0.4, 0.04), ctx.curve_to(0.36, 0.2, 0.3, 0.14, 0.22, 0.26),
                         ctx.curve_to(0.1, 0.38, -0.06, 0.3, -0.16, 0.3), ctx.curve_to(-0.3, 0.3, -0.38, 0.2, -0.4, 0.0),
                         ctx.close_path()), c, shade=False)
    p.circle(0, 0.0, 0.13, WHITE) if p.line else None
    if not p.line:
        p.circle(0, 0.0, 0.13, CREAM)
        for i, (x, y) in enumerate(((-0.26, -0.12), (0.2, -0.24), (0.26, 0.02), (-0.1, -0.28), (-0.2, 0.14), (0.08, 0.2))):
            p.detail_stroke([(x, y), (x + 0.05, y + 0.03)], 1.3, [YELLOW, BLUE, GREEN, WHITE, SKY, ORANGE][i])


@motif("party_horn")
def party_horn(p, col=None):
    c = col or YELLOW
    p.poly([(-0.44, 0.04), (0.2, -0.2), (0.2, 0.2)], c)
    p.ellipse(0.22, 0, 0.06, 0.2, lighter(c, 0.3))
    for i, a in enumerate((-0.5, 0.0, 0.5)):
        p.stroke([(0.32, a * 0.3), (0.46, a * 0.6)], 1.0, [RED, BLUE, GREEN][i])
