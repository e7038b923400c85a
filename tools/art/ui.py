"""The app's shared artwork under content/ui/<screen>/."""
import math
import os

import numpy as np

from . import difference_counts, motifs, puzzle_sizes, tabs
from .paint import (Painter, new_surface, rrect_path, star_path, heart_path, hexrgb, lighter, darker, mix, INK, SKIN,
                    WHITE, RED, ORANGE, YELLOW, GREEN, DKGREEN, BLUE, SKY, PURPLE, PINK, MAGENTA, TEAL, GREY,
                    BROWN, TAN, GOLD, LIME, NAVY, CREAM)
from .png import surface_to_rgba, write_png

B = 256


# -- glyphs drawn in white with dark outlines, in the unit box ---------------------------------
def g_back(p):
    p.poly([(-0.36, 0), (0.02, -0.32), (0.02, -0.14), (0.34, -0.14), (0.34, 0.14), (0.02, 0.14), (0.02, 0.32)], WHITE, shade=False)


def g_play(p):
    p.poly([(-0.2, -0.32), (0.34, 0), (-0.2, 0.32)], WHITE, shade=False)


def g_settings(p):
    def b(ctx):
        n = 8
        for i in range(n * 4):
            a = i * 2 * math.pi / (n * 4)
            r = 0.36 if (i % 4) in (0, 1) else 0.27
            (ctx.line_to if i else ctx.move_to)(r * math.cos(a), r * math.sin(a))
        ctx.close_path()
        ctx.new_sub_path()
        ctx.arc_negative(0, 0, 0.12, 2 * math.pi, 0)
    p.ctx.set_fill_rule(0)
    p.shape(b, WHITE, shade=False)


def g_close(p):
    for a in (math.pi / 4, -math.pi / 4):
        ca, sa = math.cos(a), math.sin(a)
        pts = [(-0.36, -0.08), (0.36, -0.08), (0.36, 0.08), (-0.36, 0.08)]
        p.poly([(x * ca - y * sa, x * sa + y * ca) for x, y in pts], WHITE, shade=False)
    p.ctx.new_path()


def g_quit(p):
    p.tube(lambda ctx: ctx.arc(0, 0.04, 0.28, -math.pi / 2 + 0.7, 1.5 * math.pi - 0.7), 0.1, WHITE)
    p.tube(lambda ctx: (ctx.move_to(0, -0.36), ctx.line_to(0, 0.0)), 0.1, WHITE)


def g_home(p):
    p.poly([(-0.38, 0.0), (0, -0.36), (0.38, 0.0), (0.26, 0.0), (0.26, 0.34), (-0.26, 0.34), (-0.26, 0.0)], WHITE, shade=False)
    p.rrect(-0.08, 0.12, 0.16, 0.22, 0.04, YELLOW, shade=False)


def g_replay(p):
    p.tube(lambda ctx: ctx.arc(0, 0.02, 0.26, -0.4, math.pi * 1.5), 0.1, WHITE)
    p.poly([(0.12, -0.42), (0.34, -0.24), (0.08, -0.12)], WHITE, shade=False)


def _note(p):
    p.rrect(-0.02, -0.36, 0.08, 0.56, 0.03, WHITE, shade=False)
    p.poly([(0.02, -0.36), (0.3, -0.26), (0.3, -0.12), (0.02, -0.22)], WHITE, shade=False)
    p.ellipse(-0.1, 0.22, 0.14, 0.1, WHITE, angle=-0.4, shade=False)


def _speaker(p):
    p.poly([(-0.36, -0.12), (-0.18, -0.12), (0.04, -0.32), (0.04, 0.32), (-0.18, 0.12), (-0.36, 0.12)], WHITE, shade=False)


def _slash(p):
    p.tube(lambda ctx: (ctx.move_to(-0.34, 0.34), ctx.line_to(0.34, -0.34)), 0.1, RED)


def g_music_on(p):
    _note(p)


def g_music_off(p):
    _note(p)
    _slash(p)


def g_sound_on(p):
    _speaker(p)
    p.tube(lambda ctx: ctx.arc(0.04, 0, 0.16, -0.8, 0.8), 0.06, WHITE)
    p.tube(lambda ctx: ctx.arc(0.04, 0, 0.3, -0.8, 0.8), 0.06, WHITE)


def g_sound_off(p):
    _speaker(p)
    for a in (1, -1):
        p.tube(lambda ctx, a=a: (ctx.move_to(0.16, -0.12 * a), ctx.line_to(0.38, 0.12 * a)), 0.06, RED)


def _crescent(c, ax, ay, ar, bx, by, br):
    """The part of circle A outside circle B, as one closed path of two arcs."""
    dx, dy = bx - ax, by - ay
    d = math.hypot(dx, dy)
    a = (ar * ar - br * br + d * d) / (2 * d)
    h = math.sqrt(max(ar * ar - a * a, 0.0))
    mx, my = ax + a * dx / d, ay + a * dy / d
    p1 = (mx + h * dy / d, my - h * dx / d)
    p2 = (mx - h * dy / d, my + h * dx / d)
    ang = lambda cx, cy, q: math.atan2(q[1] - cy, q[0] - cx)
    c.arc(ax, ay, ar, ang(ax, ay, p2), ang(ax, ay, p1))
    c.arc_negative(bx, by, br, ang(bx, by, p1), ang(bx, by, p2))
    c.close_path()


def _moon(p):
    # A crescent with a little star beside it: things at rest.
    p.shape(lambda c: _crescent(c, -0.08, 0.02, 0.32, 0.12, -0.12, 0.22), WHITE, shade=False)
    p.star(0.2, 0.2, 0.15, YELLOW, shade=False)


def g_sunset(p):
    # The sun going down behind a hill: a little play is left today.
    p.circle(0.0, 0.02, 0.27, YELLOW)
    p.shape(lambda c: (c.move_to(-0.44, 0.38), c.curve_to(-0.22, 0.04, 0.22, 0.04, 0.44, 0.38),
                       c.close_path()), GREEN)


def sleeping_moon(size=2 * B):
    """The rest screen's moon: a crescent with a closed eye, and two stars beside it."""
    surf, ctx = new_surface(size, size)
    p = Painter(ctx, "colour", lw=size * 0.02)

    def moon(pp):
        pp.shape(lambda c: _crescent(c, -0.06, 0.02, 0.42, 0.16, -0.14, 0.32), lighter(YELLOW, 0.35))
        pp.tube(lambda c: c.arc(-0.27, 0.04, 0.07, 0.25, math.pi - 0.25), 0.02, INK)
        pp.circle(-0.2, 0.2, 0.05, lighter(PINK, 0.3), shade=False)
        pp.star(0.3, -0.32, 0.1, YELLOW)
        pp.star(0.38, 0.16, 0.07, WHITE)
    p.motif(moon, size / 2, size / 2, size * 0.86)
    return surface_to_rgba(surf)


def g_calm_on(p):
    _moon(p)


def g_calm_off(p):
    _moon(p)
    _slash(p)


def _hand(pp):
    """A pointing hand in a sleeve, its fingertip up and to the left."""
    pp.rrect(-0.2, 0.3, 0.42, 0.2, 0.06, BLUE)                    # the sleeve
    for x in (0.1, -0.02):                                        # folded fingers
        pp.rrect(x, -0.12, 0.13, 0.24, 0.065, SKIN)
    pp.rrect(-0.2, -0.06, 0.42, 0.4, 0.15, SKIN)                  # the palm
    pp.ellipse(0.26, 0.12, 0.07, 0.13, SKIN, angle=-0.5)          # the thumb
    pp.rrect(-0.19, -0.44, 0.16, 0.52, 0.08, SKIN)                # the pointing finger
    pp.rrect(-0.15, -0.41, 0.08, 0.08, 0.04, lighter(SKIN, 0.5), shade=False, outline=False)


def g_hand_on(p):
    ctx = p.ctx
    ctx.save()
    ctx.rotate(-0.45)
    ctx.scale(0.8, 0.8)
    _hand(p)
    ctx.restore()


def g_hand_off(p):
    g_hand_on(p)
    _slash(p)


def _switch(p, x, r, cap):
    """A big round press switch, as children use: a dark base with a bright cap on it."""
    p.rrect(x - r * 1.15, 0.05, r * 2.3, r * 0.9, r * 0.35, NAVY)
    p.circle(x, 0.02, r, cap)
    p.circle(x - r * 0.35, -r * 0.35, r * 0.25, lighter(cap, 0.5), shade=False, outline=False)


def g_switch_one_on(p):
    _switch(p, 0, 0.27, YELLOW)


def g_switch_one_off(p):
    g_switch_one_on(p)
    _slash(p)


def g_switch_two_on(p):
    _switch(p, -0.22, 0.19, YELLOW)
    _switch(p, 0.22, 0.19, LIME)


def g_switch_two_off(p):
    g_switch_two_on(p)
    _slash(p)


def g_save(p):
    p.poly([(-0.34, 0.0), (-0.2, -0.14), (-0.08, -0.02), (0.22, -0.32), (0.36, -0.18), (-0.08, 0.26)], WHITE, shade=False)


def g_save_failed(p):
    # The tick with a red "no" badge in the free lower-right corner.
    g_save(p)
    p.circle(0.22, 0.22, 0.24, RED, shade=False)
    for a in (math.pi / 4, -math.pi / 4):
        ca, sa = math.cos(a), math.sin(a)
        pts = [(-0.13, -0.04), (0.13, -0.04), (0.13, 0.04), (-0.13, 0.04)]
        p.poly([(0.22 + x * ca - y * sa, 0.22 + x * sa + y * ca) for x, y in pts], WHITE, shade=False)
    p.ctx.new_path()


def g_eraser(p):
    ctx = p.ctx
    ctx.save()
    ctx.rotate(-0.6)
    p.rrect(-0.34, -0.16, 0.36, 0.32, 0.06, PINK, shade=False)
    p.rrect(0.0, -0.16, 0.34, 0.32, 0.06, SKY, shade=False)
    ctx.restore()


def g_gallery(p):
    # A picture in its frame: a hill and a sun on white inside a golden border.
    p.rrect(-0.36, -0.3, 0.72, 0.6, 0.05, YELLOW, shade=False)
    p.rrect(-0.26, -0.2, 0.52, 0.4, 0.02, WHITE, shade=False)
    p.poly([(-0.26, 0.2), (-0.08, -0.02), (0.06, 0.1), (0.16, 0.02), (0.26, 0.12), (0.26, 0.2)], GREEN, shade=False)
    p.circle(0.12, -0.08, 0.07, ORANGE, shade=False)


def g_clear(p):
    # A bin: the whole picture goes.
    p.rrect(-0.1, -0.4, 0.2, 0.12, 0.04, WHITE, shade=False)
    p.rrect(-0.32, -0.3, 0.64, 0.12, 0.05, WHITE, shade=False)
    p.poly([(-0.25, -0.15), (0.25, -0.15), (0.2, 0.38), (-0.2, 0.38)], WHITE, shade=False)
    for x in (-0.1, 0.0, 0.1):
        p.rrect(x - 0.025, -0.06, 0.05, 0.34, 0.025, RED, shade=False)


def ring(size=B):
    """The bold ring round a chosen tool or colour: yellow, outlined dark inside and out (the focus
    ring of keys and switches is the white one)."""
    surf, ctx = new_surface(size, size)
    c = size / 2
    ctx.set_line_width(size * 0.11)
    ctx.set_source_rgb(*INK)
    ctx.arc(c, c, size * 0.43, 0, 2 * math.pi)
    ctx.stroke()
    ctx.set_line_width(size * 0.07)
    ctx.set_source_rgb(*YELLOW)
    ctx.arc(c, c, size * 0.43, 0, 2 * math.pi)
    ctx.stroke()
    return surface_to_rgba(surf)


def g_brush(p):
    ctx = p.ctx
    ctx.save()
    ctx.rotate(0.7)
    p.rrect(-0.06, -0.02, 0.12, 0.44, 0.05, BROWN, shade=False)
    p.rrect(-0.08, -0.12, 0.16, 0.12, 0.02, GREY, shade=False)
    p.shape(lambda c: (c.move_to(-0.1, -0.12), c.curve_to(-0.12, -0.3, 0, -0.42, 0.02, -0.44),
                       c.curve_to(0.06, -0.3, 0.12, -0.24, 0.1, -0.12), c.close_path()), RED, shade=False)
    ctx.restore()


def g_fill(p):
    # A tipped paint pot pouring a drop: a tap fills a whole region.
    ctx = p.ctx
    ctx.save()
    ctx.translate(-0.08, -0.06)
    ctx.rotate(1.0)
    p.poly([(-0.23, -0.22), (0.23, -0.22), (0.19, 0.24), (-0.19, 0.24)], SKY, shade=False)
    p.ellipse(0, -0.22, 0.23, 0.07, YELLOW, shade=False)
    ctx.restore()
    p.shape(lambda c: (c.move_to(0.28, 0.06), c.curve_to(0.2, 0.2, 0.2, 0.3, 0.28, 0.32),
                       c.curve_to(0.36, 0.3, 0.36, 0.2, 0.28, 0.06), c.close_path()), YELLOW, shade=False)


def g_width(r):
    # A white dot of radius r: the brush's width, shown as the line it draws.
    return lambda p: p.circle(0, 0, r, WHITE, shade=False)


def g_stamp(p):
    p.circle(0, -0.26, 0.12, RED, shade=False)
    p.rrect(-0.06, -0.18, 0.12, 0.2, 0.03, BROWN, shade=False)
    p.rrect(-0.3, 0.0, 0.6, 0.14, 0.05, RED, shade=False)
    p.rrect(-0.26, 0.14, 0.52, 0.1, 0.02, WHITE, shade=False)
    p.star(0, 0.32, 0.08, YELLOW, shade=False)


def g_undo(p):
    # A curved arrow turning back to the left: the last step goes away.
    p.tube(lambda ctx: ctx.arc_negative(0.02, 0.06, 0.26, math.pi * 0.05, -math.pi * 0.95), 0.1, WHITE)
    p.poly([(-0.42, -0.06), (-0.2, 0.16), (-0.06, -0.1)], WHITE, shade=False)


def g_grownups(p):
    # A grown-up beside a child.
    p.circle(-0.12, -0.22, 0.12, WHITE, shade=False)
    p.rrect(-0.27, -0.08, 0.3, 0.44, 0.1, WHITE, shade=False)
    p.circle(0.2, -0.02, 0.09, YELLOW, shade=False)
    p.rrect(0.09, 0.09, 0.22, 0.27, 0.08, YELLOW, shade=False)


def mark_done(size=B // 2):
    """The progress mark: a green disc with a white tick."""
    surf, ctx = new_surface(size, size)
    p = Painter(ctx, "colour", lw=size * 0.07)
    c = size / 2
    p.circle(c, c, size * 0.4, GREEN)
    p.tube(lambda cx: (cx.move_to(c - size * 0.2, c), cx.line_to(c - size * 0.05, c + size * 0.16),
                       cx.line_to(c + size * 0.22, c - size * 0.16)), size * 0.1, WHITE)
    return surface_to_rgba(surf)


def g_cloud_cross(p):
    """A cloud with a red cross: the pictures could not come. Each puff is outlined first and
    all are filled after, so only the cloud's outer edge keeps its line."""
    puffs = [(-0.22, 0.04, 0.2), (0.0, -0.1, 0.27), (0.24, 0.02, 0.2), (0.02, 0.1, 0.22)]
    for x, y, r in puffs:
        p.circle(x, y, r, WHITE, shade=False)
    p.rrect(-0.4, 0.0, 0.8, 0.26, 0.13, WHITE, shade=False)
    for x, y, r in puffs:
        p.circle(x, y, r, WHITE, shade=False, outline=False)
    p.rrect(-0.4, 0.0, 0.8, 0.26, 0.13, WHITE, shade=False, outline=False)
    p.circle(0.26, 0.24, 0.17, RED)
    p.motif(g_close, 0.26, 0.24, 0.3, shadow=False)


def pack_unreachable(size=B):
    """Shown where a pack's pictures could not be fetched; a tap tries again."""
    surf, ctx = new_surface(size, size)
    p = Painter(ctx, "colour", lw=size * 0.035)
    p.motif(g_cloud_cross, size / 2, size / 2, size * 0.92)
    return surface_to_rgba(surf)


def mark_offline(size=B // 2):
    """The mark of a pack kept for offline play: an arrow down into a tray, on a blue disc."""
    surf, ctx = new_surface(size, size)
    p = Painter(ctx, "colour", lw=size * 0.06)
    c = size / 2
    p.circle(c, c, size * 0.4, BLUE)
    p.tube(lambda cx: (cx.move_to(c, c - size * 0.22), cx.line_to(c, c + size * 0.06)), size * 0.09, WHITE)
    p.poly([(c - size * 0.14, c - size * 0.02), (c + size * 0.14, c - size * 0.02), (c, c + size * 0.14)],
           WHITE, shade=False)
    p.tube(lambda cx: (cx.move_to(c - size * 0.2, c + size * 0.2), cx.line_to(c + size * 0.2, c + size * 0.2)),
           size * 0.07, WHITE)
    return surface_to_rgba(surf)


def g_loading(p):
    for i in range(8):
        a = i * math.pi / 4
        p.circle(0.3 * math.cos(a), 0.3 * math.sin(a), 0.05 + 0.008 * i, WHITE, shade=False)


GLYPH_COLOURS = dict(back=ORANGE, play=GREEN, settings=BLUE, close=RED, quit=RED, home=TEAL,
                     replay=GREEN, music_on=PINK, music_off=GREY, sound_on=SKY, sound_off=GREY, save=GREEN,
                     clear=RED, eraser=ORANGE, brush=BLUE, stamp=MAGENTA, undo=PURPLE, grownups=PURPLE,
                     fill=TEAL, width_thin=NAVY, width_medium=NAVY, width_thick=NAVY, calm_on=NAVY, calm_off=GREY,
                     gallery=PURPLE, hand_on=ORANGE, hand_off=GREY, switch_one_on=TEAL,
                     switch_one_off=GREY, switch_two_on=TEAL, switch_two_off=GREY)
GLYPHS = dict(back=g_back, play=g_play, settings=g_settings, close=g_close, quit=g_quit, home=g_home,
              replay=g_replay, music_on=g_music_on, music_off=g_music_off, sound_on=g_sound_on, sound_off=g_sound_off,
              save=g_save, clear=g_clear, eraser=g_eraser, brush=g_brush, stamp=g_stamp, undo=g_undo,
              grownups=g_grownups, fill=g_fill, width_thin=g_width(0.07), width_medium=g_width(0.15),
              width_thick=g_width(0.27), calm_on=g_calm_on, calm_off=g_calm_off,
              gallery=g_gallery, hand_on=g_hand_on, hand_off=g_hand_off,
              switch_one_on=g_switch_one_on, switch_one_off=g_switch_one_off,
              switch_two_on=g_switch_two_on, switch_two_off=g_switch_two_off)


def round_button(col, glyph=None, size=B):
    surf, ctx = new_surface(size, size)
    c, r = size / 2, size * 0.42
    ctx.arc(c + size * 0.02, c + size * 0.04, r, 0, 2 * math.pi)
    ctx.set_source_rgba(0.1, 0.05, 0.25, 0.25)
    ctx.fill()
    p = Painter(ctx, "colour", lw=size * 0.04)
    p.circle(c, c, r, col)
    ctx.save()
    ctx.arc(c, c, r * 0.86, math.pi * 1.1, math.pi * 1.6)
    ctx.set_line_width(size * 0.035)
    ctx.set_line_cap(1)
    ctx.set_source_rgba(1, 1, 1, 0.55)
    ctx.stroke()
    ctx.restore()
    if glyph:
        p.motif(lambda pp: glyph(pp), c, c, size * 0.62, shadow=False)
    return surface_to_rgba(surf)


def digit_key(d, size=B):
    surf, ctx = new_surface(size, size)
    ctx.set_source_rgba(0.1, 0.05, 0.25, 0.25)
    rrect_path(ctx, size * 0.1, size * 0.12, size * 0.84, size * 0.84, size * 0.2)
    ctx.fill()
    p = Painter(ctx, "colour", lw=size * 0.04)
    p.rrect(size * 0.07, size * 0.06, size * 0.84, size * 0.84, size * 0.2, [BLUE, GREEN, ORANGE, PURPLE, PINK][d % 5])
    ctx.select_font_face("DejaVu Sans", 0, 1)
    ctx.set_font_size(size * 0.56)
    txt = str(d)
    ext = ctx.text_extents(txt)
    ctx.move_to(size * 0.49 - ext.x_bearing - ext.width / 2, size * 0.48 - ext.y_bearing - ext.height / 2)
    ctx.text_path(txt)
    ctx.set_source_rgb(*WHITE)
    ctx.fill_preserve()
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(size * 0.03)
    ctx.stroke()
    return surface_to_rgba(surf)


def toggle(on, w=B, h=B // 2):
    surf, ctx = new_surface(w, h)
    p = Painter(ctx, "colour", lw=9)
    p.rrect(12, 12, w - 24, h - 24, (h - 24) / 2, GREEN if on else GREY, shade=False)
    x = w - h / 2 if on else h / 2
    p.circle(x, h / 2, h / 2 - 22, WHITE)
    return surface_to_rgba(surf)


def motif_sprite(name, size, col=None, lw=None, shadow=True):
    surf, ctx = new_surface(size, size)
    p = Painter(ctx, "colour", lw=lw or max(3, size * 0.035))
    p.motif(motifs.get(name), size / 2, size / 2 - size * 0.02, size * 0.86, col=col, shadow=shadow)
    return surface_to_rgba(surf)


def _deco_shape(ctx, deco, x, y, r, a):
    ctx.new_path()
    if deco == "stars":
        star_path(ctx, x, y, r, 5, 0.5, a)
    elif deco == "hearts":
        heart_path(ctx, x, y, r)
    elif deco == "clouds":
        for dx, dy, k in ((-0.7, 0.15, 0.55), (0, -0.1, 0.75), (0.7, 0.15, 0.55)):
            ctx.new_sub_path()
            ctx.arc(x + dx * r, y + dy * r, k * r, 0, 2 * math.pi)
    elif deco == "pieces":
        s = r * 0.8
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(a)
        ctx.move_to(-s, -s)
        ctx.line_to(-s * 0.3, -s)
        ctx.arc(0, -s, s * 0.32, math.pi, 2 * math.pi)
        ctx.line_to(s, -s)
        ctx.line_to(s, -s * 0.3)
        ctx.arc(s, 0, s * 0.32, -math.pi / 2, math.pi / 2)
        ctx.line_to(s, s)
        ctx.line_to(-s, s)
        ctx.close_path()
        ctx.restore()
    elif deco == "cards":
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(a * 0.5 - 0.25)
        rrect_path(ctx, -r * 0.7, -r, r * 1.4, r * 2, r * 0.25)
        ctx.restore()
    elif deco == "splats":
        n = 9
        for i in range(n + 1):
            t = i * 2 * math.pi / n
            rr = r * (1.0 if i % 2 == 0 else 0.72)
            (ctx.line_to if i else ctx.move_to)(x + rr * math.cos(t + a), y + rr * math.sin(t + a))
        ctx.close_path()
    elif deco == "rings":
        ctx.arc(x, y, r, 0, 2 * math.pi)
        ctx.arc_negative(x, y, r * 0.62, 2 * math.pi, 0)
    else:
        ctx.arc(x, y, r, 0, 2 * math.pi)


def background(top, bottom, deco, W=1024, H=768, seed=0, accents=()):
    """A soft screen background: a gentle vertical blend, large pale themed shapes towards the edges
    (the middle stays calm for the UI), a few small bright accents and a soft wave along the bottom."""
    import random
    rng = random.Random(seed)
    surf, ctx = new_surface(W, H)
    n = 12
    for i in range(n):
        ctx.rectangle(0, H * i / n, W, H / n + 1)
        ctx.set_source_rgb(*mix(top, bottom, i / (n - 1)))
        ctx.fill()
    # a large soft glow in the middle
    for k, al in ((0.62, 0.12), (0.46, 0.12), (0.3, 0.12)):
        ctx.new_path()
        ctx.save()
        ctx.translate(W / 2, H * 0.45)
        ctx.scale(W * k, H * k)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgba(1, 1, 1, al)
        ctx.fill()
    shapes = []
    tries = 0
    while len(shapes) < 22 and tries < 3000:
        tries += 1
        x, y, r = rng.uniform(0, W), rng.uniform(0, H * 0.9), rng.uniform(22, 58)
        # keep the middle of the screen quiet
        if abs(x - W / 2) < W * 0.3 and abs(y - H * 0.45) < H * 0.3:
            continue
        if any(math.hypot(x - sx, y - sy) < r + sr + 18 for sx, sy, sr in shapes):
            continue
        shapes.append((x, y, r))
    for i, (x, y, r) in enumerate(shapes):
        _deco_shape(ctx, deco, x, y, r, rng.uniform(0, 1.2))
        if accents and i % 4 == 0:
            ctx.set_source_rgba(*accents[(i // 4) % len(accents)], 0.38)
        else:
            ctx.set_source_rgba(1, 1, 1, 0.42)
        ctx.set_fill_rule(1)
        ctx.fill()
        ctx.set_fill_rule(0)
    for i in range(30):
        x, y = rng.uniform(0, W), rng.uniform(0, H * 0.85)
        ctx.new_path()
        ctx.arc(x, y, rng.uniform(3, 7), 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, 0.55)
        ctx.fill()
    for k, (y0, amp, al) in enumerate(((0.84, 22, 0.3), (0.9, 16, 0.45))):
        ctx.new_path()
        ctx.move_to(0, H)
        for i in range(65):
            x = W * i / 64
            ctx.line_to(x, H * y0 - amp * math.sin(i / 64 * 2 * math.pi * (1.2 + k * 0.7) + seed + k))
        ctx.line_to(W, H)
        ctx.close_path()
        ctx.set_source_rgba(1, 1, 1, al)
        ctx.fill()
    return surface_to_rgba(surf)[..., :3]


def badge_new(size=B):
    surf, ctx = new_surface(size, size)
    p = Painter(ctx, "colour", lw=size * 0.035)
    p.motif(lambda pp: (pp.star(0, 0, 0.48, RED, n=12, inner=0.78), pp.star(0, 0, 0.26, YELLOW, n=5, inner=0.5)),
            size / 2, size / 2, size * 0.9)
    return surface_to_rgba(surf)


def missing(size=B):
    surf, ctx = new_surface(size, size)
    p = Painter(ctx, "colour", lw=size * 0.035)
    p.rrect(size * 0.08, size * 0.08, size * 0.84, size * 0.84, size * 0.14, lighter(PURPLE, 0.6))
    ctx.save()
    rrect_path(ctx, size * 0.08, size * 0.08, size * 0.84, size * 0.84, size * 0.14)
    ctx.clip()
    for i in range(-8, 8):
        ctx.move_to(i * size / 8, 0)
        ctx.line_to(i * size / 8 + size, size)
    ctx.set_source_rgba(1, 1, 1, 0.5)
    ctx.set_line_width(size * 0.04)
    ctx.stroke()
    ctx.restore()
    p.motif(lambda pp: (pp.circle(0, -0.05, 0.32, WHITE), pp.face(0, -0.03, 0.24)), size / 2, size / 2, size * 0.8)
    return surface_to_rgba(surf)


def picture_broken(size=2 * B):
    """A colouring page torn in two, its halves apart: the picture cannot be painted today."""
    surf, ctx = new_surface(size, size)
    p = Painter(ctx, "colour", lw=size * 0.022)
    x0, y0, w, h = size * 0.16, size * 0.2, size * 0.68, size * 0.6
    # A jagged tear from the top edge to the bottom edge, a little right of the middle.
    teeth = 7
    tear = [(x0 + w * (0.52 + (0.07 if i % 2 else -0.07)), y0 + h * i / teeth) for i in range(teeth + 1)]

    def page(c):
        rrect_path(c, x0, y0, w, h, size * 0.03)

    def scene():
        p.shape(page, WHITE, shade=False)
        ctx.save()
        page(ctx)
        ctx.clip()
        p.rrect(x0, y0, w, h, 0, lighter(SKY, 0.35), shade=False, outline=False)
        p.ellipse(x0 + w * 0.38, y0 + h * 1.02, w * 0.62, h * 0.46, GREEN)
        p.ellipse(x0 + w * 0.92, y0 + h * 1.06, w * 0.5, h * 0.4, DKGREEN)
        ctx.restore()
        p.circle(x0 + w * 0.24, y0 + h * 0.26, h * 0.13, YELLOW)
        ctx.new_path()  # the page's outline over the scene
        page(ctx)
        ctx.set_source_rgb(*INK)
        ctx.set_line_width(p.lw)
        ctx.stroke()

    def half(left, dx, dy, angle):
        ctx.save()
        ctx.translate(size / 2 + dx, size / 2 + dy)
        ctx.rotate(angle)
        ctx.translate(-size / 2, -size / 2)
        ctx.new_path()
        edge = x0 - size * 0.05 if left else x0 + w + size * 0.05
        ctx.move_to(edge, y0 - size * 0.05)
        for q in tear:
            ctx.line_to(*q)
        ctx.line_to(edge, y0 + h + size * 0.05)
        ctx.close_path()
        ctx.clip()
        ctx.push_group()
        scene()
        pattern = ctx.pop_group()
        ctx.set_source(pattern)
        ctx.paint()
        # The torn edge in the outline's ink, so each half reads as a piece of paper.
        ctx.new_path()
        ctx.move_to(*tear[0])
        for q in tear[1:]:
            ctx.line_to(*q)
        ctx.set_source_rgb(*INK)
        ctx.set_line_width(p.lw * 2)
        ctx.set_line_join(1)
        ctx.stroke()
        ctx.restore()

    half(True, -size * 0.06, size * 0.02, -0.09)
    half(False, size * 0.06, -size * 0.01, 0.1)
    return surface_to_rgba(surf)


def mark_found(size=B):
    surf, ctx = new_surface(size, size)
    ctx.arc(size / 2, size / 2, size * 0.4, 0, 2 * math.pi)
    ctx.set_line_width(size * 0.11)
    ctx.set_source_rgb(*INK)
    ctx.stroke()
    ctx.arc(size / 2, size / 2, size * 0.4, 0, 2 * math.pi)
    ctx.set_line_width(size * 0.06)
    ctx.set_source_rgb(*GREEN)
    ctx.stroke()
    p = Painter(ctx, "colour", lw=size * 0.025)
    p.motif(lambda pp: g_save(pp), size * 0.78, size * 0.22, size * 0.34)
    return surface_to_rgba(surf)


def mark_miss(size=B // 2):
    surf, ctx = new_surface(size, size)
    p = Painter(ctx, "colour", lw=size * 0.05)
    p.motif(lambda pp: (pp.circle(0, 0, 0.46, RED), g_close(pp)), size / 2, size / 2, size * 0.86)
    return surface_to_rgba(surf)


def magnifier(size=B):
    surf, ctx = new_surface(size, size)
    p = Painter(ctx, "colour", lw=size * 0.035)

    def m(pp):
        pp.tube(lambda c: (c.move_to(0.12, 0.12), c.line_to(0.4, 0.4)), 0.12, BROWN)
        pp.circle(-0.1, -0.1, 0.3, GOLD)
        pp.circle(-0.1, -0.1, 0.22, lighter(SKY, 0.5), shade=False)
        pp.shine(-0.18, -0.2, 0.05, 0.09, 0.7)
    p.motif(m, size / 2, size / 2, size * 0.9)
    return surface_to_rgba(surf)


def helping_hand(size=B):
    """The friendly hand that shows a child the next move, its fingertip near the picture's
    top-left corner so the hand never covers what it points at."""
    surf, ctx = new_surface(size, size)
    p = Painter(ctx, "colour", lw=size * 0.03)
    p.motif(_hand, size * 0.56, size * 0.5, size * 0.86, angle=-0.45)
    return surface_to_rgba(surf)


def marker(size=B // 2):
    """A progress marker drawn white so the app can tint it."""
    surf, ctx = new_surface(size, size)
    p = Painter(ctx, "colour", lw=size * 0.06)
    p.motif(lambda pp: pp.star(0, 0.03, 0.48, WHITE, shade=False), size / 2, size / 2, size * 0.86)
    return surface_to_rgba(surf)


def swatch(size=B, selected=False):
    surf, ctx = new_surface(size, size)
    p = Painter(ctx, "colour", lw=size * 0.045)
    if selected:
        ctx.arc(size / 2, size / 2, size * 0.46, 0, 2 * math.pi)
        ctx.set_source_rgb(*YELLOW)
        ctx.fill_preserve()
        ctx.set_source_rgb(*INK)
        ctx.set_line_width(size * 0.03)
        ctx.stroke()
    else:
        p.motif(lambda pp: pp.shape(lambda c: (c.move_to(0, -0.42), c.curve_to(0.5, -0.42, 0.46, 0.36, 0.06, 0.4),
                                                c.curve_to(-0.4, 0.44, -0.5, -0.42, 0, -0.42), c.close_path()), WHITE, shade=False),
                size / 2, size / 2, size * 0.82)
    return surface_to_rgba(surf)


def popup_card(W=768, H=576):
    surf, ctx = new_surface(W, H)
    rrect_path(ctx, 24, 34, W - 40, H - 46, 60)
    ctx.set_source_rgba(0.1, 0.05, 0.25, 0.25)
    ctx.fill()
    p = Painter(ctx, "colour", lw=12)
    p.rrect(14, 14, W - 40, H - 46, 60, CREAM, shade=False)
    p.rrect(14, 14, W - 40, 110, 54, ORANGE, shade=False)
    return surface_to_rgba(surf)


def particle(kind, size):
    surf, ctx = new_surface(size, size)
    if kind == "sparkle":
        ctx.set_source_rgb(1, 1, 1)
        star_path(ctx, size / 2, size / 2, size * 0.48, 4, 0.22)
        ctx.fill()
        ctx.arc(size / 2, size / 2, size * 0.12, 0, 2 * math.pi)
        ctx.fill()
        return surface_to_rgba(surf)
    if kind == "snowflake":
        return snowflake_particle(size)
    p = Painter(ctx, "colour", lw=max(2.5, size * 0.05))
    name = {"heart": "heart", "star": "star"}[kind]
    p.motif(motifs.get(name), size / 2, size / 2, size * 0.9, shadow=False)
    return surface_to_rgba(surf)


def snowflake_particle(size):
    """A flake that stays readable at 96 px: six thick arms with two branches each, an outline and a centre."""
    surf, ctx = new_surface(size, size)
    c = size / 2
    R = size * 0.44

    def arms():
        for i in range(6):
            a = i * math.pi / 3 - math.pi / 2
            ca, sa = math.cos(a), math.sin(a)
            pt = lambda u, v: (c + u * ca - v * sa, c + u * sa + v * ca)
            ctx.move_to(*pt(0, 0))
            ctx.line_to(*pt(R, 0))
            for u, l in ((0.45, 0.28), (0.72, 0.2)):
                ctx.move_to(*pt(R * u, 0))
                ctx.line_to(*pt(R * (u + l * 0.75), R * l))
                ctx.move_to(*pt(R * u, 0))
                ctx.line_to(*pt(R * (u + l * 0.75), -R * l))
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    for w, col in ((size * 0.15, INK), (size * 0.075, WHITE)):
        ctx.new_path()
        arms()
        ctx.set_line_width(w)
        ctx.set_source_rgb(*col)
        ctx.stroke()
    ctx.new_path()
    star_path(ctx, c, c, size * 0.15, 6, 0.62, math.pi / 6)
    ctx.set_source_rgb(*lighter(SKY, 0.25))
    ctx.fill_preserve()
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(size * 0.035)
    ctx.stroke()
    ctx.arc(c - size * 0.03, c - size * 0.03, size * 0.025, 0, 2 * math.pi)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    return surface_to_rgba(surf)


STAMPS = ["heart", "star", "sun", "flower_head", "butterfly", "fish", "car", "balloon", "cupcake", "crown", "rainbow",
          "ice_cream", "cat", "ladybug", "apple", "snowflake", "duck", "kite"]

BGS = {
    "home/bg_home": (hexrgb("#7fd3ff"), hexrgb("#e3f7ff"), "clouds", (YELLOW, PINK)),
    "selection/bg_selection": (hexrgb("#ffd36b"), hexrgb("#fff4cf"), "stars", (ORANGE, PINK)),
    "puzzle/bg_puzzle": (hexrgb("#9ad86b"), hexrgb("#e8f9d2"), "pieces", (YELLOW, SKY)),
    "paint/bg_paint": (hexrgb("#ffb3d1"), hexrgb("#ffeaf3"), "splats", (YELLOW, SKY, PURPLE)),
    "memory/bg_memory": (hexrgb("#b69cff"), hexrgb("#efe8ff"), "cards", (PINK, YELLOW)),
    "differences/bg_differences": (hexrgb("#6fe0d2"), hexrgb("#dcfbf6"), "rings", (YELLOW, PINK)),
    "end/bg_end": (hexrgb("#ff9f6b"), hexrgb("#ffe8d9"), "hearts", (RED, YELLOW)),
    "popups/bg_popup": (hexrgb("#a6c8ff"), hexrgb("#e9f1ff"), "circles", (PINK,)),
    # The calm night of the rest screen, after the day's play time.
    "rest/bg_rest": (hexrgb("#27306b"), hexrgb("#6b5fb5"), "stars", (YELLOW, lighter(SKY, 0.4))),
}


def _jobs():
    jobs = []
    for name, glyph in GLYPHS.items():
        paint_tools = ("save", "clear", "eraser", "brush", "stamp", "undo", "fill", "width_thin", "width_medium", "width_thick",
                       "gallery")
        folder = "paint" if name in paint_tools else "common"
        jobs.append((f"{folder}/btn_{name}", lambda g=glyph, n=name: round_button(GLYPH_COLOURS[n], g)))
    jobs.append(("common/btn_blank", lambda: round_button(ORANGE)))
    # The save button when a save did not reach the disk: greyed, its tick struck through.
    jobs.append(("paint/btn_save_failed", lambda: round_button(GREY, g_save_failed)))
    jobs += [(f"common/toggle_{s}", lambda s=s: toggle(s == "on")) for s in ("on", "off")]
    jobs.append(("common/missing_sprite", missing))
    jobs.append(("common/loading", lambda: round_button(BLUE, g_loading)))
    jobs += [(f"popups/key_{d}", lambda d=d: digit_key(d)) for d in range(10)]
    jobs.append(("popups/popup_card", popup_card))
    jobs.append(("home/badge_new", badge_new))
    jobs.append(("common/mark_done", mark_done))
    jobs.append(("common/pack_unreachable", pack_unreachable))
    jobs.append(("common/mark_offline", mark_offline))
    jobs.append(("common/helping_hand", helping_hand))
    jobs.append(("common/nearly_time", lambda: round_button(ORANGE, g_sunset)))
    jobs.append(("common/moon_sleeping", sleeping_moon))
    for g, m, c in (("puzzle", "star", None), ("paint", "flower_head", None), ("memory", "heart", None), ("errors", None, None)):
        pass
    jobs += [("selection/game_puzzle", lambda: _game_icon(GREEN, "puzzle")), ("selection/game_paint", lambda: _game_icon(PINK, "paint")),
             ("selection/game_memory", lambda: _game_icon(PURPLE, "memory")), ("selection/game_errors", lambda: _game_icon(TEAL, "errors"))]
    jobs += [(k, lambda v=v, i=i: background(*v[:3], seed=i, accents=v[3])) for i, (k, v) in enumerate(BGS.items())]
    for name, img in []:
        pass
    jobs += [(f"puzzle/{n}", lambda n=n: tabs.sprites()[n]) for n in list(tabs.KNOBS) + ["piece_border", "piece_complete"]]
    jobs += puzzle_sizes.jobs()
    jobs += difference_counts.jobs()
    jobs += [(f"paint/stamps/stamp_{n}", lambda n=n: motif_sprite(n, B)) for n in STAMPS]
    jobs += [("paint/swatch", lambda: swatch()), ("paint/swatch_selected", lambda: swatch(selected=True))]
    # Shown on the paint screen when its colouring page cannot be read.
    jobs.append(("paint/picture_broken", picture_broken))
    jobs.append(("paint/ring", ring))
    jobs += [("differences/mark_found", mark_found), ("differences/mark_miss", mark_miss),
             ("differences/magnifier", magnifier), ("differences/marker", marker)]
    jobs += [("particles/heart", lambda: particle("heart", 96)), ("particles/snowflake", lambda: particle("snowflake", 96)),
             ("particles/sparkle", lambda: particle("sparkle", 64)), ("particles/star", lambda: particle("star", 96))]
    return jobs


def _game_icon(col, game, size=B):
    img_surf, ctx = new_surface(size, size)
    p = Painter(ctx, "colour", lw=size * 0.035)
    p.rrect(size * 0.06, size * 0.06, size * 0.86, size * 0.86, size * 0.2, col)

    def puzzle_piece(pp):
        pp.shape(lambda c: (c.move_to(-0.3, -0.3), c.line_to(-0.08, -0.3), c.arc(0, -0.34, 0.1, math.pi * 0.8, math.pi * 2.2),
                            c.line_to(0.3, -0.3), c.line_to(0.3, -0.08), c.arc(0.34, 0, 0.1, -math.pi * 0.7, math.pi * 0.7),
                            c.line_to(0.3, 0.3), c.line_to(-0.3, 0.3), c.close_path()), YELLOW)

    def cards(pp):
        pp.rrect(-0.34, -0.28, 0.36, 0.5, 0.06, WHITE)
        pp.heart(-0.16, -0.03, 0.1, RED)
        pp.rrect(-0.02, -0.2, 0.36, 0.5, 0.06, BLUE)
        pp.star(0.16, 0.05, 0.1, YELLOW)
    g = {"puzzle": puzzle_piece, "paint": g_brush, "memory": cards, "errors": lambda pp: magnifier_glyph(pp)}[game]
    p.motif(g, size / 2 - 2, size / 2 - 2, size * 0.72)
    return surface_to_rgba(img_surf)


def magnifier_glyph(pp):
    pp.tube(lambda c: (c.move_to(0.1, 0.1), c.line_to(0.36, 0.36)), 0.1, BROWN)
    pp.circle(-0.08, -0.08, 0.26, GOLD)
    pp.circle(-0.08, -0.08, 0.19, lighter(SKY, 0.5), shade=False)


JOBS = _jobs()


def build(i, root):
    name, fn = JOBS[i]
    path = os.path.join(root, name + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    write_png(path, fn())
