"""Sport and gym motifs: balls, dumbbell, medal, trophy, sneaker, whistle, racket, stopwatch, cone."""
import math

from . import motif
from ..paint import (RED, ORANGE, YELLOW, PINK, GREEN, BLUE, SKY, PURPLE, BROWN, TAN, WHITE, GREY,
                     GOLD, BLACK, NAVY, TEAL, lighter, INK)


@motif("soccer_ball")
def soccer_ball(p, col=None):
    c = col or BLACK
    p.circle(0, 0, 0.44, WHITE)
    p.star(0, 0, 0.16, c, n=5, inner=0.81, shade=False)
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        p.stroke([(0.14 * math.cos(a), 0.14 * math.sin(a)), (0.3 * math.cos(a), 0.3 * math.sin(a))], 1.0)
        p.ctx.save()
        p.ctx.new_path()
        p.ctx.arc(0, 0, 0.44, 0, 2 * math.pi)
        p.ctx.clip()
        p.star(0.44 * math.cos(a), 0.44 * math.sin(a), 0.15, c, n=5, inner=0.81, rot=a + math.pi / 2, shade=False)
        p.ctx.restore()
    p.shine(-0.2, -0.22, 0.08, 0.05)


@motif("basketball")
def basketball(p, col=None):
    c = col or ORANGE
    p.circle(0, 0, 0.44, c)
    p.stroke([(-0.44, 0), (0.44, 0)], 1.0)
    p.stroke([(0, -0.44), (0, 0.44)], 1.0)
    p.arcline(-0.56, 0, 0.36, -0.9, 0.9, 1.0)
    p.arcline(0.56, 0, 0.36, math.pi - 0.9, math.pi + 0.9, 1.0)


@motif("dumbbell")
def dumbbell(p, col=None):
    c = col or BLUE
    p.rrect(-0.3, -0.05, 0.6, 0.1, 0.04, GREY)
    for sx in (-1, 1):
        p.rrect(sx * 0.3 - 0.08, -0.26, 0.16, 0.52, 0.06, c)
        p.rrect(sx * 0.42 - 0.05, -0.18, 0.1, 0.36, 0.04, lighter(c, 0.2))


@motif("medal")
def medal(p, col=None):
    c = col or GOLD
    p.poly([(-0.28, -0.48), (-0.08, -0.48), (0.08, -0.06), (-0.1, -0.02)], BLUE)
    p.poly([(0.28, -0.48), (0.08, -0.48), (-0.08, -0.06), (0.1, -0.02)], RED)
    p.circle(0, 0.18, 0.28, c)
    p.star(0, 0.19, 0.14, lighter(c, 0.4))


@motif("trophy")
def trophy(p, col=None):
    c = col or GOLD
    for sx in (-1, 1):
        p.arcline(sx * 0.28, -0.2, 0.13, -math.pi / 2 if sx > 0 else math.pi / 2, math.pi / 2 if sx > 0 else 3 * math.pi / 2, 2.6)
        p.arcline(sx * 0.28, -0.2, 0.13, -math.pi / 2 if sx > 0 else math.pi / 2, math.pi / 2 if sx > 0 else 3 * math.pi / 2, 0.9, c)
    p.rrect(-0.24, 0.36, 0.48, 0.12, 0.03, BROWN)
    p.rrect(-0.06, 0.1, 0.12, 0.28, 0.02, c)
    p.shape(lambda ctx: (ctx.move_to(-0.3, -0.4), ctx.line_to(0.3, -0.4), ctx.curve_to(0.3, 0.0, 0.16, 0.16, 0, 0.16),
                         ctx.curve_to(-0.16, 0.16, -0.3, 0.0, -0.3, -0.4), ctx.close_path()), c)
    p.star(0, -0.14, 0.1, lighter(c, 0.45))


@motif("sneaker")
def sneaker(p, col=None):
    c = col or RED
    p.shape(lambda ctx: (ctx.move_to(-0.46, 0.22), ctx.line_to(-0.42, -0.22), ctx.line_to(-0.14, -0.22),
                         ctx.curve_to(-0.04, -0.04, 0.2, 0.0, 0.38, 0.04), ctx.curve_to(0.5, 0.08, 0.5, 0.22, 0.46, 0.22),
                         ctx.close_path()), c)
    p.rrect(-0.48, 0.18, 0.98, 0.12, 0.06, WHITE)
    for x in (-0.12, -0.02, 0.08):
        p.detail_stroke([(x, -0.08 + (x + 0.12) * 0.3), (x + 0.08, -0.02 + (x + 0.12) * 0.3)], 0.8, WHITE)
    p.shape(lambda ctx: (ctx.move_to(-0.3, 0.08), ctx.curve_to(-0.1, 0.12, 0.1, 0.04, 0.2, 0.12), ctx.line_to(0.3, 0.16),
                         ctx.curve_to(0.1, 0.16, -0.1, 0.2, -0.3, 0.16), ctx.close_path()), WHITE, shade=False)


@motif("whistle")
def whistle(p, col=None):
    c = col or SKY
    p.arcline(-0.3, -0.16, 0.12, 0, 6.28, 1.0)
    p.rrect(-0.1, -0.22, 0.54, 0.18, 0.04, c)
    p.circle(-0.06, 0.08, 0.26, c)
    p.circle(-0.06, 0.08, 0.09, BLACK, shade=False)


@motif("racket")
def racket(p, col=None):
    c = col or PURPLE
    p.rrect(-0.05, 0.12, 0.1, 0.38, 0.04, BROWN)
    p.ellipse(0, -0.16, 0.28, 0.32, c)
    p.ellipse(0, -0.16, 0.2, 0.24, WHITE)
    if not p.line:
        for i in range(-3, 4):
            p.detail_stroke([(i * 0.05, -0.38), (i * 0.05, 0.06)], 0.4, GREY)
            p.detail_stroke([(-0.2, -0.16 + i * 0.06), (0.2, -0.16 + i * 0.06)], 0.4, GREY)
        p.ctx.new_path()
        p.ctx.save(); p.ctx.translate(0, -0.16); p.ctx.scale(0.2, 0.24); p.ctx.arc(0, 0, 1, 0, 6.3); p.ctx.restore()
        p.ctx.set_line_width(p.lw / p.k); p.ctx.set_source_rgb(*INK); p.ctx.stroke()
    p.circle(0.3, 0.24, 0.1, YELLOW)


@motif("stopwatch")
def stopwatch(p, col=None):
    c = col or GREEN
    p.rrect(-0.07, -0.48, 0.14, 0.1, 0.02, GREY)
    p.rrect(0.24, -0.36, 0.1, 0.08, 0.02, GREY)
    p.circle(0, 0.06, 0.42, c)
    p.circle(0, 0.06, 0.32, WHITE)
    p.stroke([(0, 0.06), (0.12, -0.12)], 1.4, RED)
    p.dot(0, 0.06, 0.04)


@motif("cone")
def cone(p, col=None):
    c = col or ORANGE
    p.rrect(-0.4, 0.36, 0.8, 0.1, 0.03, c)
    p.poly([(-0.3, 0.38), (-0.06, -0.44), (0.06, -0.44), (0.3, 0.38)], c)
    p.poly([(-0.2, 0.04), (0.2, 0.04), (0.24, 0.18), (-0.24, 0.18)], WHITE, shade=False)


@motif("jump_rope")
def jump_rope(p, col=None):
    c = col or PINK
    p.tube(lambda ctx: (ctx.move_to(-0.3, -0.14), ctx.curve_to(-0.3, 0.7, 0.3, 0.7, 0.3, -0.14)), 0.04, c)
    for sx in (-1, 1):
        p.rrect(sx * 0.3 - 0.07, -0.46, 0.14, 0.34, 0.07, BLUE)


@motif("hoop")
def hoop(p, col=None):
    c = col or PURPLE
    p.ctx.new_path()
    ctx = p.ctx
    for w, cc in ((0.1 + 2 * p.lw / p.k, INK), (0.1, (1, 1, 1) if p.line else c)):
        ctx.new_path(); ctx.arc(0, 0, 0.38, 0, 2 * math.pi); ctx.set_line_width(w); ctx.set_source_rgb(*cc); ctx.stroke()
    if not p.line:
        for i in range(8):
            a = i * math.pi / 4
            p.detail_stroke([(0.34 * math.cos(a), 0.34 * math.sin(a)), (0.42 * math.cos(a + 0.1), 0.42 * math.sin(a + 0.1))], 1.4, YELLOW)


@motif("skateboard")
def skateboard(p, col=None):
    c = col or TEAL
    p.rrect(-0.48, -0.08, 0.96, 0.14, 0.07, c)
    for x in (-0.28, 0.28):
        p.circle(x, 0.16, 0.08, YELLOW)
    p.star(0, -0.01, 0.05, YELLOW) if not p.line else None
