"""The drawing style shared by every picture.

A Painter draws in one of two modes:
  colour - bright fills, a darker shade along the lower-right edge, thick dark
           outlines and a drop shadow under each motif;
  line   - white fills and thick outlines only, for the colouring pictures.
Motifs draw in a unit box centred on (0, 0) (x right, y down) and never care
about the mode; outline widths stay fixed in pixels whatever a motif's size.
"""
import math

import cairo

INK = (0.16, 0.12, 0.24)


def hexrgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def darker(c, t=0.22):
    return mix(c, (0.1, 0.05, 0.2), t)


def lighter(c, t=0.45):
    return mix(c, (1, 1, 1), t)


# The palette: bright and saturated.
RED = hexrgb("#ef3b48")
ORANGE = hexrgb("#ff8c1a")
YELLOW = hexrgb("#ffd426")
LIME = hexrgb("#9bd53a")
GREEN = hexrgb("#3dbb4c")
DKGREEN = hexrgb("#1f8f4e")
TEAL = hexrgb("#19b8b0")
SKY = hexrgb("#6cc7ff")
BLUE = hexrgb("#2f7bef")
NAVY = hexrgb("#2a3f9e")
PURPLE = hexrgb("#9a52e0")
PINK = hexrgb("#ff6fb0")
MAGENTA = hexrgb("#e0399a")
BROWN = hexrgb("#9a5b2e")
TAN = hexrgb("#e9b47a")
SKIN = hexrgb("#f6c49a")
SKIN2 = hexrgb("#c98a5a")
SKIN3 = hexrgb("#8a5634")
WHITE = hexrgb("#fbfdff")
SNOW = hexrgb("#eef6ff")
GREY = hexrgb("#a9b4c6")
BLACK = hexrgb("#33304a")
GOLD = hexrgb("#ffc21a")
CREAM = hexrgb("#fff3d6")
RAINBOW = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE]


class Painter:
    def __init__(self, ctx, mode="colour", lw=6.0):
        self.ctx = ctx
        self.mode = mode
        self.lw = lw
        self.k = 1.0  # current motif scale (device px per unit)
        self.shadow = True

    @property
    def line(self):
        return self.mode == "line"

    # -- placing motifs --------------------------------------------------
    def motif(self, fn, x, y, s, angle=0.0, flip=False, shadow=None, **kw):
        """Draw motif fn centred at (x, y) with size s px."""
        ctx = self.ctx
        shadow = self.shadow if shadow is None else shadow
        old_k = self.k
        if shadow and not self.line:
            ctx.push_group()
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(angle)
        ctx.scale(-s if flip else s, s)
        self.k = old_k * s
        fn(self, **kw)
        ctx.restore()
        self.k = old_k
        if shadow and not self.line:
            pat = ctx.pop_group()
            d = max(3.0, self.lw * 0.9)
            ctx.save()
            ctx.translate(d * 0.6, d)
            ctx.set_source_rgba(0.1, 0.05, 0.25, 0.22)
            ctx.mask(pat)
            ctx.restore()
            ctx.set_source(pat)
            ctx.paint()

    # -- primitive shapes --------------------------------------------------
    def _finish(self, col, shade=True, outline=True, lwf=1.0):
        ctx = self.ctx
        path = ctx.copy_path()
        w = self.lw * lwf / self.k
        if self.line:
            ctx.set_source_rgb(1, 1, 1)
            ctx.fill_preserve()
        else:
            ctx.set_source_rgb(*col)
            ctx.fill_preserve()
            if shade:
                ctx.save()
                ctx.clip()
                ctx.set_source_rgb(*darker(col, 0.16))
                ctx.paint()
                d = w * 1.6
                ctx.translate(-d, -d * 1.1)
                ctx.append_path(path)
                ctx.set_source_rgb(*col)
                ctx.fill()
                ctx.restore()
                ctx.append_path(path)
        if outline:
            ctx.set_line_width(w)
            ctx.set_line_join(cairo.LINE_JOIN_ROUND)
            ctx.set_line_cap(cairo.LINE_CAP_ROUND)
            ctx.set_source_rgb(*INK)
            ctx.stroke()
        else:
            ctx.new_path()

    def shape(self, build, col, **kw):
        self.ctx.new_path()
        build(self.ctx)
        self._finish(col, **kw)

    def circle(self, x, y, r, col, **kw):
        self.ctx.new_path()
        self.ctx.arc(x, y, r, 0, 2 * math.pi)
        self._finish(col, **kw)

    def ellipse(self, x, y, rx, ry, col, angle=0.0, **kw):
        ctx = self.ctx
        ctx.new_path()
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(angle)
        ctx.scale(rx, ry)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        self._finish(col, **kw)

    def rrect(self, x, y, w, h, r, col, **kw):
        self.ctx.new_path()
        rrect_path(self.ctx, x, y, w, h, r)
        self._finish(col, **kw)

    def poly(self, pts, col, **kw):
        ctx = self.ctx
        ctx.new_path()
        ctx.move_to(*pts[0])
        for q in pts[1:]:
            ctx.line_to(*q)
        ctx.close_path()
        self._finish(col, **kw)

    def star(self, x, y, r, col, n=5, inner=0.5, rot=0.0, round_=True, **kw):
        self.ctx.new_path()
        star_path(self.ctx, x, y, r, n, inner, rot)
        self._finish(col, **kw)

    def heart(self, x, y, r, col, **kw):
        self.ctx.new_path()
        heart_path(self.ctx, x, y, r)
        self._finish(col, **kw)

    def stroke(self, pts, width=1.0, col=INK, curve=False):
        """An open line; width in outline units. Drawn in both modes."""
        ctx = self.ctx
        ctx.new_path()
        ctx.move_to(*pts[0])
        if curve:
            for i in range(1, len(pts) - 2, 3):
                ctx.curve_to(*pts[i], *pts[i + 1], *pts[i + 2])
        else:
            for q in pts[1:]:
                ctx.line_to(*q)
        if self.line:
            width = max(width, 0.8)  # colouring lines stay finger-thick
        ctx.set_line_width(self.lw * width / self.k)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_source_rgb(*(INK if self.line else col))
        ctx.stroke()

    def arcline(self, x, y, r, a0, a1, width=1.0, col=INK):
        ctx = self.ctx
        ctx.new_path()
        ctx.arc(x, y, r, a0, a1)
        if self.line:
            width = max(width, 0.8)
        ctx.set_line_width(self.lw * width / self.k)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_source_rgb(*(INK if self.line else col))
        ctx.stroke()

    def tube(self, build, width, col):
        """A thick rounded band along an open path, outlined."""
        ctx = self.ctx
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        for w, c in ((width + 2 * self.lw / self.k, INK), (width, (1, 1, 1) if self.line else col)):
            ctx.new_path()
            build(ctx)
            ctx.set_line_width(w)
            ctx.set_source_rgb(*c)
            ctx.stroke()

    # -- details only the coloured pictures carry ---------------------------
    def dot(self, x, y, r, col=INK):
        if self.line:
            return
        self.ctx.new_path()
        self.ctx.arc(x, y, r, 0, 2 * math.pi)
        self.ctx.set_source_rgb(*col)
        self.ctx.fill()

    def shine(self, x, y, rx, ry, angle=-0.6):
        """A soft white highlight."""
        if self.line:
            return
        ctx = self.ctx
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(angle)
        ctx.scale(rx, ry)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgba(1, 1, 1, 0.55)
        ctx.fill()

    def detail_stroke(self, pts, width=0.7, col=INK, curve=False):
        if not self.line:
            self.stroke(pts, width, col, curve)

    def face(self, x, y, r, smile=True, cheeks=True):
        """Friendly eyes and smile; in line mode the eyes are ink dots and the smile a line, so a face
        in a colouring picture still smiles (neither closes a region of its own)."""
        if self.line:
            if r * self.k >= 40:
                ctx = self.ctx
                for sx in (-1, 1):
                    ctx.new_path()
                    ctx.arc(x + sx * r * 0.42, y - r * 0.1, max(r * 0.13, 7 / self.k), 0, 2 * math.pi)
                    ctx.set_source_rgb(*INK)
                    ctx.fill()
                if smile:
                    self.arcline(x, y + r * 0.05, r * 0.3, 0.45, math.pi - 0.45, 0.6)
            return
        self.dot(x - r * 0.42, y - r * 0.1, r * 0.13)
        self.dot(x + r * 0.42, y - r * 0.1, r * 0.13)
        self.dot(x - r * 0.38, y - r * 0.16, r * 0.045, WHITE)
        self.dot(x + r * 0.46, y - r * 0.16, r * 0.045, WHITE)
        if cheeks and not self.line:
            self.ctx.set_source_rgba(1, 0.35, 0.45, 0.35)
            for sx in (-1, 1):
                self.ctx.new_path()
                self.ctx.arc(x + sx * r * 0.62, y + r * 0.2, r * 0.14, 0, 2 * math.pi)
                self.ctx.fill()
        if smile and not self.line:
            self.arcline(x, y + r * 0.05, r * 0.3, 0.35, math.pi - 0.35, 0.8)


def rrect_path(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def star_path(ctx, x, y, r, n=5, inner=0.5, rot=0.0):
    for i in range(2 * n):
        a = rot - math.pi / 2 + i * math.pi / n
        rr = r if i % 2 == 0 else r * inner
        (ctx.line_to if i else ctx.move_to)(x + rr * math.cos(a), y + rr * math.sin(a))
    ctx.close_path()


def heart_path(ctx, x, y, r):
    ctx.move_to(x, y + r * 0.85)
    ctx.curve_to(x - r * 1.25, y + r * 0.0, x - r * 0.95, y - r * 1.05, x, y - r * 0.45)
    ctx.curve_to(x + r * 0.95, y - r * 1.05, x + r * 1.25, y + r * 0.0, x, y + r * 0.85)
    ctx.close_path()


def new_surface(w, h):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(surf)
    ctx.set_antialias(cairo.ANTIALIAS_GRAY)
    return surf, ctx
