"""Sky and weather motifs: stars, sun, moon, clouds, rainbows, drops, snowflakes, hearts."""
import math

from . import motif
from ..paint import YELLOW, ORANGE, WHITE, SKY, BLUE, RAINBOW, PINK, RED, GOLD, lighter


@motif("star")
def star(p, col=None):
    p.star(0, 0.03, 0.5, col or YELLOW, inner=0.5)
    p.shine(-0.12, -0.1, 0.1, 0.05)
    if not p.line:
        p.face(0, 0.07, 0.22)


@motif("heart")
def heart(p, col=None):
    p.heart(0, 0.02, 0.52, col or RED)
    p.shine(-0.22, -0.2, 0.1, 0.06)


@motif("sun")
def sun(p, col=None):
    c = col or YELLOW
    n = 12
    for i in range(n):
        a = i * 2 * math.pi / n
        x, y = 0.36 * math.cos(a), 0.36 * math.sin(a)
        p.poly([(x + 0.07 * math.cos(a + 1.57), y + 0.07 * math.sin(a + 1.57)),
                (0.5 * math.cos(a), 0.5 * math.sin(a)),
                (x - 0.07 * math.cos(a + 1.57), y - 0.07 * math.sin(a + 1.57))], ORANGE, shade=False)
    p.circle(0, 0, 0.34, c)
    p.face(0, 0.02, 0.25)


@motif("moon")
def moon(p, col=None):
    def b(ctx):
        ctx.arc(0, 0, 0.45, 0.5, 2 * math.pi - 0.5 + 0.0)
        ctx.arc_negative(0.22, -0.08, 0.36, 2 * math.pi - 0.9, 0.9)
        ctx.close_path()
    p.shape(b, col or hexcream())
    p.dot(-0.22, -0.05, 0.04)
    p.arcline(-0.2, 0.05, 0.08, 0.3, 2.6, 0.7)


def hexcream():
    return (1.0, 0.9, 0.45)


@motif("cloud")
def cloud(p, col=None):
    c = col or WHITE
    def b(ctx):
        ctx.arc(-0.22, 0.08, 0.2, math.pi * 0.5, math.pi * 1.5)
        ctx.arc(-0.05, -0.1, 0.22, math.pi * 1.0, math.pi * 1.85)
        ctx.arc(0.2, -0.02, 0.2, math.pi * 1.3, math.pi * 0.5 + 2 * math.pi)
        ctx.close_path()
    p.shape(b, c)


@motif("rainbow")
def rainbow(p, col=None):
    cols = RAINBOW if col is None else [col, lighter(col, 0.3)] * 3
    w = 0.07
    for i, c in enumerate(cols):
        r0 = 0.48 - i * w
        def b(ctx, r0=r0):
            ctx.arc(0, 0.2, r0, math.pi, 2 * math.pi)
            ctx.arc_negative(0, 0.2, r0 - w, 2 * math.pi, math.pi)
            ctx.close_path()
        p.shape(b, c, shade=False)
    p.motif(cloud, -0.36, 0.2, 0.34, shadow=False)
    p.motif(cloud, 0.36, 0.2, 0.34, shadow=False, flip=True)


@motif("raindrop")
def raindrop(p, col=None):
    def b(ctx):
        ctx.move_to(0, -0.48)
        ctx.curve_to(0.12, -0.25, 0.34, -0.05, 0.34, 0.16)
        ctx.arc(0, 0.16, 0.34, 0, math.pi)
        ctx.curve_to(-0.34, -0.05, -0.12, -0.25, 0, -0.48)
        ctx.close_path()
    p.shape(b, col or SKY)
    p.shine(-0.12, 0.05, 0.06, 0.12, 0.3)
    p.face(0, 0.18, 0.2)


@motif("snowflake")
def snowflake(p, col=None):
    c = col or WHITE
    for i in range(6):
        a = i * math.pi / 3
        ca, sa = math.cos(a), math.sin(a)
        rot = lambda x, y: (x * ca - y * sa, x * sa + y * ca)
        p.poly([rot(-0.05, 0), rot(-0.05, -0.42), rot(0, -0.5), rot(0.05, -0.42), rot(0.05, 0)], c, shade=False, outline=False)
    if p.line:
        p.circle(0, 0, 0.16, c)
    for i in range(6):
        a = i * math.pi / 3
        ca, sa = math.cos(a), math.sin(a)
        rot = lambda x, y: (x * ca - y * sa, x * sa + y * ca)
        p.stroke([rot(0, 0), rot(0, -0.45)], 2.6, c)
        p.stroke([rot(-0.13, -0.38), rot(0, -0.28), rot(0.13, -0.38)], 2.2, c)
    for i in range(6):
        a = i * math.pi / 3
        ca, sa = math.cos(a), math.sin(a)
        rot = lambda x, y: (x * ca - y * sa, x * sa + y * ca)
        p.stroke([rot(0, 0), rot(0, -0.45)], 1.2, SKY)
    p.circle(0, 0, 0.1, c)


@motif("sparkle")
def sparkle(p, col=None):
    p.star(0, 0, 0.5, col or GOLD, n=4, inner=0.28)
    p.shine(-0.08, -0.1, 0.05, 0.1, 0.0)


@motif("balloon")
def balloon(p, col=None):
    c = col or RED
    p.stroke([(0, 0.16), (-0.06, 0.28), (0.06, 0.38), (0, 0.5)], 0.8, curve=True)
    def b(ctx):
        ctx.move_to(0, 0.18)
        ctx.curve_to(-0.42, 0.02, -0.34, -0.5, 0, -0.5)
        ctx.curve_to(0.34, -0.5, 0.42, 0.02, 0, 0.18)
        ctx.close_path()
    p.shape(b, c)
    p.poly([(0, 0.16), (-0.05, 0.23), (0.05, 0.23)], c, shade=False)
    p.shine(-0.13, -0.25, 0.06, 0.11, 0.4)


@motif("kite")
def kite(p, col=None):
    c = col or PINK
    p.stroke([(0.05, 0.3), (0.15, 0.38), (0.02, 0.44), (0.12, 0.5)], 0.8)
    p.poly([(0.05, -0.48), (0.35, -0.12), (0.05, 0.3), (-0.25, -0.12)], c)
    p.poly([(0.05, -0.48), (0.35, -0.12), (0.05, -0.12)], YELLOW, shade=False)
    p.poly([(0.05, 0.3), (-0.25, -0.12), (0.05, -0.12)], BLUE, shade=False)
    for y in (0.36, 0.46):
        p.poly([(0.08, y), (0.16, y - 0.05), (0.16, y + 0.05)], RED, shade=False)
