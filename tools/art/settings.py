"""Scene settings: the pieces a background is built from (sky, walls, floors, hills, houses, windows,
fireplaces, tables, sea, courts ...). A setting is a list of (piece, options) drawn in order, so every
scene of a pack can have its own place: a living room, a village at night, the roofs under the stars.

Every piece draws straight into a 1024 x 768 picture in colour mode, with the same flat colours, dark
outlines and lower-right shading as the motifs.
"""
import math

from .paint import (INK, SKY, BLUE, NAVY, GREEN, DKGREEN, LIME, YELLOW, ORANGE, RED, PINK, PURPLE, TEAL, BROWN,
                    TAN, WHITE, SNOW, CREAM, GREY, GOLD, MAGENTA, hexrgb, lighter, darker, mix, rrect_path, star_path)


def _c(v):
    return hexrgb(v) if isinstance(v, str) else v


def _outlined(p, build, col, lw=None, shade=False):
    ctx = p.ctx
    ctx.new_path()
    build(ctx)
    ctx.set_source_rgb(*_c(col))
    if shade:
        path = ctx.copy_path()
        ctx.fill_preserve()
        ctx.save()
        ctx.clip()
        ctx.set_source_rgb(*darker(_c(col), 0.14))
        ctx.paint()
        ctx.translate(-p.lw * 1.4, -p.lw * 1.6)
        ctx.append_path(path)
        ctx.set_source_rgb(*_c(col))
        ctx.fill()
        ctx.restore()
        ctx.append_path(path)
    else:
        ctx.fill_preserve()
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(lw or p.lw)
    ctx.set_line_join(1)
    ctx.stroke()
    ctx.new_path()


def _flat(p, build, col, alpha=1.0):
    ctx = p.ctx
    ctx.new_path()
    build(ctx)
    ctx.set_source_rgba(*_c(col), alpha)
    ctx.fill()


# -- skies and walls -------------------------------------------------------------------------------
def sky(p, W, H, rng, top="#5cc0ff", bottom="#d4f1ff", y1=1.0, n=6):
    for i in range(n):
        _flat(p, lambda c, i=i: c.rectangle(0, H * y1 * i / n, W, H * y1 / n + 1), mix(_c(top), _c(bottom), i / (n - 1)))


def stars(p, W, H, rng, n=40, y1=0.6, big=6):
    """Night sky: white dots and a few twinkling four-point stars."""
    for _ in range(n):
        x, y = rng.uniform(0, W), rng.uniform(0, H * y1)
        _flat(p, lambda c: c.arc(x, y, rng.uniform(1.5, 3.5), 0, 2 * math.pi), WHITE, 0.9)
    for _ in range(big):
        x, y = rng.uniform(30, W - 30), rng.uniform(20, H * y1 * 0.9)
        _flat(p, lambda c: star_path(c, x, y, rng.uniform(9, 15), 4, 0.3), "#fff6b0")


def falling_snow(p, W, H, rng, n=60, y0=0.0, y1=1.0):
    for _ in range(n):
        x, y = rng.uniform(0, W), rng.uniform(H * y0, H * y1)
        _flat(p, lambda c: c.arc(x, y, rng.uniform(3, 6), 0, 2 * math.pi), WHITE, 0.95)


def rays(p, W, H, rng, x=0.5, y=-0.1, n=14, col="#ffffff", alpha=0.18, y1=0.8):
    cx, cy = W * x, H * y
    for i in range(n):
        a0 = math.pi * (0.05 + 0.9 * i / n)
        a1 = a0 + math.pi * 0.9 / n / 2
        _flat(p, lambda c: (c.move_to(cx, cy), c.line_to(cx + 2000 * math.cos(a0), cy + 2000 * math.sin(a0)),
                            c.line_to(cx + 2000 * math.cos(a1), cy + 2000 * math.sin(a1)), c.close_path()), col, alpha)


def wall(p, W, H, rng, col="#ffe9c9", y1=0.7, pattern=None, col2=None):
    base = _c(col)
    alt = _c(col2) if col2 else lighter(base, 0.45)
    _flat(p, lambda c: c.rectangle(0, 0, W, H * y1 + 2), base)
    if pattern == "stripes":
        for x in range(0, W, 64):
            _flat(p, lambda c, x=x: c.rectangle(x, 0, 26, H * y1), alt)
    elif pattern == "dots":
        for j, y in enumerate(range(30, int(H * y1) - 10, 60)):
            for x in range(30 + (j % 2) * 32, W, 64):
                _flat(p, lambda c, x=x, y=y: c.arc(x, y, 8, 0, 2 * math.pi), alt)
    elif pattern == "tiles":
        for y in range(0, int(H * y1), 56):
            for x in range(0, W, 56):
                if (x // 56 + y // 56) % 2 == 0:
                    _flat(p, lambda c, x=x, y=y: c.rectangle(x, y, 56, 56), alt)
    elif pattern == "diamonds":
        for j, y in enumerate(range(0, int(H * y1) + 40, 70)):
            for x in range(-40 + (j % 2) * 40, W + 40, 80):
                _flat(p, lambda c, x=x, y=y: (c.move_to(x, y - 22), c.line_to(x + 16, y), c.line_to(x, y + 22),
                                              c.line_to(x - 16, y), c.close_path()), alt)
    elif pattern == "bricks":
        for j, y in enumerate(range(0, int(H * y1), 40)):
            for x in range(-(j % 2) * 40, W, 80):
                _flat(p, lambda c, x=x, y=y: rrect_path(c, x + 3, y + 3, 74, 34, 6), alt)
    _flat(p, lambda c: c.rectangle(0, H * y1 - 3, W, 6), INK)


def floor(p, W, H, rng, col="#c98a5a", y0=0.7, kind="boards"):
    base = _c(col)
    _flat(p, lambda c: c.rectangle(0, H * y0, W, H), base)
    if kind == "boards":
        for i in range(1, 5):
            y = H * y0 + (H * (1 - y0)) * (i / 4) ** 1.3
            _flat(p, lambda c, y=y: c.rectangle(0, y, W, 4), darker(base, 0.18))
    elif kind == "tiles":
        for x in range(-400, W + 400, 110):
            _flat(p, lambda c, x=x: (c.move_to(W / 2 + (x - W / 2) * 0.55, H * y0), c.line_to(x, H),
                                     c.line_to(x + 5, H), c.line_to(W / 2 + (x + 5 - W / 2) * 0.55, H * y0), c.close_path()),
                  darker(base, 0.14))
        for i in range(1, 4):
            y = H * y0 + (H * (1 - y0)) * (i / 3.4) ** 1.4
            _flat(p, lambda c, y=y: c.rectangle(0, y, W, 4), darker(base, 0.14))
    _flat(p, lambda c: c.rectangle(0, H * y0 - 2, W, 5), INK)


def rug(p, W, H, rng, x=0.5, y=0.86, rx=0.32, ry=0.07, col="#ff6fb0", col2="#ffd426"):
    def ell(c, k=1.0):
        c.save()
        c.translate(W * x, H * y)
        c.scale(W * rx * k, H * ry * k)
        c.arc(0, 0, 1, 0, 2 * math.pi)
        c.restore()
    _outlined(p, ell, col)
    _flat(p, lambda c: ell(c, 0.7), col2)
    _flat(p, lambda c: ell(c, 0.55), col)


# -- outdoors ----------------------------------------------------------------------------------------
def hills(p, W, H, rng, y=0.62, amp=0.05, col="#9bd53a", phase=0.0, n=1.6, flowers=0, fcols=None):
    def b(c):
        c.move_to(-20, H + 20)
        for i in range(49):
            x = -20 + (W + 40) * i / 48
            c.line_to(x, H * y - H * amp * math.sin(phase + n * math.pi * x / W))
        c.line_to(W + 20, H + 20)
        c.close_path()
    _outlined(p, b, col)
    cols = [_c(k) for k in (fcols or ["#ffffff", "#ffd426", "#ff6fb0"])]
    for _ in range(flowers):
        fx = rng.uniform(10, W - 10)
        fy = H * y - H * amp * math.sin(phase + n * math.pi * fx / W) + rng.uniform(14, H * (1 - y) * 0.9)
        col_ = rng.choice(cols)
        for k in range(5):
            a = k * 2 * math.pi / 5
            _flat(p, lambda c: c.arc(fx + 5 * math.cos(a), fy + 5 * math.sin(a), 4, 0, 2 * math.pi), col_)
        _flat(p, lambda c: c.arc(fx, fy, 3, 0, 2 * math.pi), "#ff9f1c")


def mountains(p, W, H, rng, y=0.6, peaks=((0.15, 0.3), (0.42, 0.22), (0.7, 0.34), (0.95, 0.26)), col="#8a9ad8",
              snow=True):
    for px, py in peaks:
        w = W * 0.24
        x0 = W * px
        _outlined(p, lambda c: (c.move_to(x0 - w, H * y + 4), c.line_to(x0, H * py), c.line_to(x0 + w, H * y + 4),
                                c.close_path()), col, shade=True)
        if snow:
            t = 0.28
            hx, hy = w * t, (H * y - H * py) * t
            _outlined(p, lambda c: (c.move_to(x0 - hx, H * py + hy), c.line_to(x0, H * py), c.line_to(x0 + hx, H * py + hy),
                                    c.line_to(x0 + hx * 0.4, H * py + hy * 0.75), c.line_to(x0, H * py + hy),
                                    c.line_to(x0 - hx * 0.4, H * py + hy * 0.75), c.close_path()), WHITE)


def sea(p, W, H, rng, y0=0.5, y1=1.0, col="#1e9be0", waves=8):
    base = _c(col)
    _outlined(p, lambda c: c.rectangle(-20, H * y0, W + 40, H * (y1 - y0) + 20), base)
    for i in range(waves):
        y = H * y0 + 14 + (H * (y1 - y0) - 20) * (i + 0.5) / waves
        for _ in range(3):
            x = rng.uniform(0, W - 100)
            w = rng.uniform(50, 130)
            _flat(p, lambda c: rrect_path(c, x, y, w, 6, 3), lighter(base, 0.35))


def water_bubbles(p, W, H, rng, n=30, y1=0.8):
    for _ in range(n):
        x, y, r = rng.uniform(0, W), rng.uniform(0, H * y1), rng.uniform(5, 14)
        ctx = p.ctx
        ctx.new_path()
        ctx.arc(x, y, r, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, 0.7)
        ctx.set_line_width(3)
        ctx.stroke()
        _flat(p, lambda c: c.arc(x - r * 0.35, y - r * 0.35, r * 0.25, 0, 2 * math.pi), WHITE, 0.8)


def seaweed(p, W, H, rng, xs=(0.06, 0.3, 0.58, 0.94), y=0.86, h=0.36, cols=("#3dbb4c", "#19b8b0")):
    for i, fx in enumerate(xs):
        x0, y0, hh = W * fx, H * y, H * h * rng.uniform(0.8, 1.1)
        col = cols[i % len(cols)]

        def b(c):
            c.move_to(x0 - 14, y0)
            for k in range(1, 7):
                t = k / 6
                c.line_to(x0 - 14 * (1 - t) + 18 * math.sin(k * 1.3), y0 - hh * t)
            for k in range(6, -1, -1):
                t = k / 6
                c.line_to(x0 + 14 * (1 - t) + 18 * math.sin(k * 1.3) + 4, y0 - hh * t + 6)
            c.close_path()
        _outlined(p, b, col, shade=True)


def houses(p, W, H, rng, y=0.68, n=5, night=False, snow=False, h=0.2, cols=None, x0=0.0, x1=1.0):
    """A row of little houses standing on the line y."""
    cols = [_c(k) for k in (cols or ["#ff8c1a", "#ffd426", "#6cc7ff", "#ff6fb0", "#9bd53a", "#e9b47a"])]
    step = W * (x1 - x0) / n
    for i in range(n):
        w = step * rng.uniform(0.62, 0.78)
        hh = H * h * rng.uniform(0.8, 1.15)
        cx = W * x0 + step * (i + 0.5) + rng.uniform(-10, 10)
        base = H * y
        col = cols[(i * 2 + int(rng.random() * 3)) % len(cols)]
        roof = rng.choice([RED, hexrgb("#7a4aa8"), BROWN, hexrgb("#2a3f9e")])
        _outlined(p, lambda c: c.rectangle(cx + w * 0.18, base - hh - H * 0.1, w * 0.14, H * 0.08), "#b0524a")
        _outlined(p, lambda c: c.rectangle(cx - w / 2, base - hh, w, hh + 4), col, shade=True)
        _outlined(p, lambda c: (c.move_to(cx - w / 2 - 14, base - hh + 4), c.line_to(cx, base - hh - H * 0.11),
                                c.line_to(cx + w / 2 + 14, base - hh + 4), c.close_path()), roof)
        if snow:
            _outlined(p, lambda c: (c.move_to(cx - w / 2 - 16, base - hh + 4), c.line_to(cx, base - hh - H * 0.11 - 4),
                                    c.line_to(cx + w / 2 + 16, base - hh + 4), c.curve_to(cx + w / 4, base - hh - 10,
                                    cx - w / 4, base - hh + 8, cx - w / 2 - 16, base - hh + 4), c.close_path()), WHITE)
        wc = "#ffd84a" if night else "#bfe9ff"
        ww = min(w * 0.26, 34)
        for wx in (cx - w * 0.3, cx + w * 0.05):
            _outlined(p, lambda c: rrect_path(c, wx, base - hh * 0.75, ww, ww, 5), wc)
        _outlined(p, lambda c: rrect_path(c, cx + w * 0.12, base - hh * 0.38, w * 0.24, hh * 0.38 + 2, 6), BROWN)


def rooftops(p, W, H, rng, y=0.72, snow=True):
    """Close roofs seen from above the town, with chimneys."""
    xs = [(-0.05, 0.2), (0.18, 0.28), (0.44, 0.2), (0.62, 0.3), (0.88, 0.22)]
    for i, (fx, fh) in enumerate(xs):
        x, w = W * fx, W * 0.3
        top = H * (y - fh * 0.5)
        _outlined(p, lambda c: c.rectangle(x + w * 0.6, top - 10, 40, 70), "#b0524a")
        _outlined(p, lambda c: c.rectangle(x + w * 0.6 - 6, top - 22, 52, 16), "#8a3d38")
        _outlined(p, lambda c: (c.move_to(x, H + 20), c.line_to(x, top + 60), c.line_to(x + w / 2, top),
                                c.line_to(x + w, top + 60), c.line_to(x + w, H + 20), c.close_path()),
                  ["#7a4aa8", "#2a3f9e", "#b0524a", "#1f8f4e", "#7a4aa8"][i], shade=True)
        if snow:
            _outlined(p, lambda c: (c.move_to(x - 4, top + 62), c.line_to(x + w / 2, top - 4), c.line_to(x + w + 4, top + 62),
                                    c.line_to(x + w * 0.75, top + 48), c.line_to(x + w / 2, top + 26),
                                    c.line_to(x + w * 0.25, top + 48), c.close_path()), WHITE)
        _outlined(p, lambda c: rrect_path(c, x + w * 0.38, top + 90, w * 0.24, 50, 20), "#ffd84a")


def pines(p, W, H, rng, y=0.7, n=6, h=0.22, col="#1f8f4e", snow=False, xs=None):
    xs = xs or [(i + 0.5) / n + rng.uniform(-0.04, 0.04) for i in range(n)]
    for fx in xs:
        x, hh = W * fx, H * h * rng.uniform(0.8, 1.15)
        base = H * y
        _outlined(p, lambda c: c.rectangle(x - 8, base - hh * 0.2, 16, hh * 0.2 + 2), BROWN)
        for k in range(3):
            yb = base - hh * (0.15 + 0.27 * k)
            ww = hh * (0.38 - 0.09 * k)
            _outlined(p, lambda c: (c.move_to(x - ww, yb), c.line_to(x, yb - hh * 0.45), c.line_to(x + ww, yb),
                                    c.close_path()), col, shade=True)
            if snow:
                _outlined(p, lambda c: (c.move_to(x - ww * 0.45, yb - hh * 0.25), c.line_to(x, yb - hh * 0.45),
                                        c.line_to(x + ww * 0.45, yb - hh * 0.25), c.curve_to(x, yb - hh * 0.3,
                                        x, yb - hh * 0.22, x - ww * 0.45, yb - hh * 0.25), c.close_path()), WHITE)


def round_trees(p, W, H, rng, y=0.66, xs=(0.08, 0.9), h=0.3, col="#3dbb4c", fruit=None):
    for fx in xs:
        x, hh, base = W * fx, H * h, H * y
        _outlined(p, lambda c: rrect_path(c, x - 14, base - hh * 0.5, 28, hh * 0.5 + 4, 8), BROWN)
        _outlined(p, lambda c: (c.arc(x - hh * 0.2, base - hh * 0.55, hh * 0.24, 0, 2 * math.pi)), col, shade=True)
        _outlined(p, lambda c: (c.arc(x + hh * 0.2, base - hh * 0.6, hh * 0.24, 0, 2 * math.pi)), col, shade=True)
        _outlined(p, lambda c: (c.arc(x, base - hh * 0.8, hh * 0.26, 0, 2 * math.pi)), col, shade=True)
        if fruit:
            for dx, dy in ((-0.2, -0.6), (0.15, -0.75), (0.22, -0.5), (-0.05, -0.9)):
                _outlined(p, lambda c: c.arc(x + hh * dx, base + hh * dy, 11, 0, 2 * math.pi), fruit)


def fence(p, W, H, rng, y=0.74, h=0.1, col="#fbfdff", x0=0.0, x1=1.0):
    base, hh = H * y, H * h
    _outlined(p, lambda c: c.rectangle(W * x0 - 10, base - hh * 0.75, W * (x1 - x0) + 20, 14), col)
    for x in range(int(W * x0) + 10, int(W * x1), 52):
        _outlined(p, lambda c, x=x: (c.move_to(x, base), c.line_to(x, base - hh + 12), c.line_to(x + 14, base - hh),
                                     c.line_to(x + 28, base - hh + 12), c.line_to(x + 28, base), c.close_path()), col)


def path_(p, W, H, rng, x=0.5, y0=0.66, col="#e9b47a"):
    _outlined(p, lambda c: (c.move_to(W * x - W * 0.03, H * y0), c.curve_to(W * x - W * 0.08, H * 0.8, W * x - W * 0.2,
                            H * 0.9, W * x - W * 0.16, H + 20), c.line_to(W * x + W * 0.16, H + 20),
                            c.curve_to(W * x + W * 0.12, H * 0.9, W * x + W * 0.04, H * 0.8, W * x + W * 0.03, H * y0),
                            c.close_path()), col)


def road(p, W, H, rng, y=0.76, h=0.12, col="#6b6f85"):
    _outlined(p, lambda c: c.rectangle(-20, H * y, W + 40, H * h), col)
    for x in range(20, W, 120):
        _flat(p, lambda c, x=x: rrect_path(c, x, H * (y + h / 2) - 4, 60, 9, 4), WHITE)


def rails(p, W, H, rng, y=0.74):
    for x in range(-10, W + 10, 46):
        _outlined(p, lambda c, x=x: rrect_path(c, x, H * y - 4, 26, 22, 4), BROWN)
    for dy in (-2, 12):
        _outlined(p, lambda c, dy=dy: c.rectangle(-20, H * y + dy, W + 40, 7), GREY)


def bridge(p, W, H, rng, y=0.6, col="#e0399a"):
    _outlined(p, lambda c: c.rectangle(-20, H * y, W + 40, 26), col)
    for i in range(5):
        cx = W * (i + 0.5) / 5
        _outlined(p, lambda c: (c.move_to(cx - W * 0.1, H * y + 26), c.line_to(cx - W * 0.1, H + 20),
                                c.line_to(cx - W * 0.07, H + 20), c.curve_to(cx - W * 0.06, H * (y + 0.14), cx + W * 0.06,
                                H * (y + 0.14), cx + W * 0.07, H + 20), c.line_to(cx + W * 0.1, H + 20),
                                c.line_to(cx + W * 0.1, H * y + 26), c.close_path()), darker(_c(col), 0.2))


def rain(p, W, H, rng, n=70, y1=0.75):
    for _ in range(n):
        x, y = rng.uniform(0, W), rng.uniform(0, H * y1)
        ctx = p.ctx
        ctx.new_path()
        ctx.move_to(x, y)
        ctx.line_to(x - 6, y + 22)
        ctx.set_line_width(4)
        ctx.set_line_cap(1)
        ctx.set_source_rgba(1, 1, 1, 0.8)
        ctx.stroke()


def puddles(p, W, H, rng, xs=(0.2, 0.75), y=0.9):
    for fx in xs:
        def b(c, fx=fx):
            c.save()
            c.translate(W * fx, H * y)
            c.scale(W * 0.11, H * 0.03)
            c.arc(0, 0, 1, 0, 2 * math.pi)
            c.restore()
        _outlined(p, b, "#8fd3ff")


def sun_glow(p, W, H, rng, x=0.85, y=0.15, r=160, col="#fff3b0"):
    for k in (1.0, 0.75, 0.5):
        _flat(p, lambda c, k=k: c.arc(W * x, H * y, r * k, 0, 2 * math.pi), col, 0.35)


def field_rows(p, W, H, rng, y0=0.72, col="#9a5b2e", n=4):
    for i in range(n):
        y = H * y0 + (H * (1 - y0)) * i / n + 8
        _outlined(p, lambda c, y=y: rrect_path(c, -20, y, W + 40, H * (1 - y0) / n * 0.55, 16), col)


# -- indoors -----------------------------------------------------------------------------------------
def window(p, W, H, rng, x=0.1, y=0.1, w=0.24, h=0.3, view="day", curtains="#ff6fb0"):
    X, Y, WW, HH = W * x, H * y, W * w, H * h
    _outlined(p, lambda c: rrect_path(c, X - 12, Y - 12, WW + 24, HH + 24, 16), WHITE)
    top, bottom = {"day": ("#6cc7ff", "#d4f1ff"), "night": ("#1c2f7a", "#4a6cc8"), "snow": ("#24398a", "#7d9fe6"),
                   "sunset": ("#ff9f6b", "#ffe08a")}[view]
    p.ctx.save()
    rrect_path(p.ctx, X, Y, WW, HH, 10)
    p.ctx.clip()
    for i in range(4):
        _flat(p, lambda c, i=i: c.rectangle(X, Y + HH * i / 4, WW, HH / 4 + 1), mix(_c(top), _c(bottom), i / 3))
    if view in ("night", "snow"):
        for _ in range(10):
            sx, sy = rng.uniform(X, X + WW), rng.uniform(Y, Y + HH)
            _flat(p, lambda c: c.arc(sx, sy, rng.uniform(2, 5), 0, 2 * math.pi), WHITE)
    if view == "snow":
        _flat(p, lambda c: (c.move_to(X, Y + HH), c.line_to(X, Y + HH * 0.8), c.curve_to(X + WW * 0.4, Y + HH * 0.7,
                                                                                       X + WW * 0.6, Y + HH * 0.85, X + WW, Y + HH * 0.75),
                            c.line_to(X + WW, Y + HH), c.close_path()), WHITE)
    if view == "day":
        _flat(p, lambda c: (c.arc(X + WW * 0.3, Y + HH * 0.7, HH * 0.14, 0, 2 * math.pi),
                            c.arc(X + WW * 0.5, Y + HH * 0.64, HH * 0.17, 0, 2 * math.pi),
                            c.arc(X + WW * 0.7, Y + HH * 0.72, HH * 0.12, 0, 2 * math.pi)), WHITE)
    p.ctx.restore()
    _flat(p, lambda c: c.rectangle(X + WW / 2 - 5, Y, 10, HH), WHITE)
    _flat(p, lambda c: c.rectangle(X, Y + HH / 2 - 5, WW, 10), WHITE)
    p.ctx.new_path()
    rrect_path(p.ctx, X, Y, WW, HH, 10)
    p.ctx.set_source_rgb(*INK)
    p.ctx.set_line_width(p.lw)
    p.ctx.stroke()
    if curtains:
        for sx in (-1, 1):
            cx = X - 20 if sx < 0 else X + WW + 20
            _outlined(p, lambda c: (c.move_to(cx, Y - 24), c.line_to(cx - sx * WW * 0.28, Y - 24),
                                    c.curve_to(cx - sx * WW * 0.1, Y + HH * 0.4, cx - sx * WW * 0.22, Y + HH * 0.8,
                                               cx - sx * WW * 0.08, Y + HH + 30),
                                    c.line_to(cx, Y + HH + 30), c.close_path()), curtains, shade=True)
        _outlined(p, lambda c: rrect_path(c, X - 40, Y - 34, WW + 80, 16, 8), BROWN)


def fireplace(p, W, H, rng, x=0.62, w=0.34, y=0.7, h=0.36):
    X, Wd, base, Hh = W * x, W * w, H * y, H * h
    _outlined(p, lambda c: c.rectangle(X, base - Hh, Wd, Hh + 2), "#c7624a", shade=True)
    for j in range(5):
        for i in range(6):
            bx = X + 10 + (i + (j % 2) * 0.5) * (Wd - 20) / 6.5
            by = base - Hh + 44 + j * (Hh - 50) / 5
            _flat(p, lambda c: rrect_path(c, bx, by, (Wd - 20) / 7, (Hh - 60) / 6.5, 4), "#e07a5c")
    _outlined(p, lambda c: rrect_path(c, X - 24, base - Hh - 10, Wd + 48, 36, 8), "#f3e2c4", shade=True)
    ix, iw, ih = X + Wd * 0.2, Wd * 0.6, Hh * 0.55
    _outlined(p, lambda c: (c.move_to(ix, base), c.line_to(ix, base - ih * 0.6),
                            c.arc(ix + iw / 2, base - ih * 0.6, iw / 2, math.pi, 2 * math.pi), c.line_to(ix + iw, base),
                            c.close_path()), "#33304a")
    cx = ix + iw / 2
    _outlined(p, lambda c: rrect_path(c, cx - iw * 0.35, base - 26, iw * 0.7, 22, 10), BROWN)
    for dx, s, col in ((-0.16, 0.5, ORANGE), (0.14, 0.45, ORANGE), (0, 0.7, ORANGE), (0, 0.42, YELLOW)):
        fx, fh = cx + iw * dx, ih * s
        _outlined(p, lambda c: (c.move_to(fx, base - 24 - fh), c.curve_to(fx + iw * 0.16, base - 24 - fh * 0.5, fx + iw * 0.14,
                                base - 22, fx, base - 22), c.curve_to(fx - iw * 0.14, base - 22, fx - iw * 0.16, base - 24 - fh * 0.5,
                                fx, base - 24 - fh), c.close_path()), col)


def garland(p, W, H, rng, y=0.06, sag=0.06, x0=0.0, x1=1.0, lights=True, col="#1f8f4e"):
    ctx = p.ctx
    pts = []
    for i in range(41):
        t = i / 40
        seg = (t * 2) % 1
        pts.append((W * (x0 + (x1 - x0) * t), H * y + H * sag * math.sin(math.pi * seg)))
    for w, c in ((22, INK), (16, _c(col))):
        ctx.new_path()
        ctx.move_to(*pts[0])
        for q in pts[1:]:
            ctx.line_to(*q)
        ctx.set_line_width(w)
        ctx.set_line_cap(1)
        ctx.set_line_join(1)
        ctx.set_source_rgb(*c)
        ctx.stroke()
    cols = [RED, YELLOW, BLUE, PINK, ORANGE, TEAL]
    for i, (x, yy) in enumerate(pts[1:-1:3]):
        if lights:
            _outlined(p, lambda c: (c.save(), c.translate(x, yy + 14), c.scale(8, 12), c.arc(0, 0, 1, 0, 2 * math.pi),
                                    c.restore()), cols[i % len(cols)], lw=4)
        else:
            _outlined(p, lambda c: (c.move_to(x - 18, yy), c.line_to(x + 18, yy), c.line_to(x, yy + 36), c.close_path()),
                      cols[i % len(cols)], lw=4)


def table(p, W, H, rng, y=0.64, x0=-0.05, x1=1.05, col="#e9b47a", cloth=None, legs=True):
    X0, X1, top = W * x0, W * x1, H * y
    if legs:
        for lx in (X0 + 60, X1 - 84):
            _outlined(p, lambda c: c.rectangle(lx, top, 24, H - top + 20), darker(_c(col), 0.2))
    _outlined(p, lambda c: rrect_path(c, X0, top, X1 - X0, 36, 10), col, shade=True)
    if cloth:
        _outlined(p, lambda c: (c.move_to(X0 + 20, top - 2), c.line_to(X1 - 20, top - 2), c.line_to(X1 - 40, top + 70),
                                c.curve_to(W * 0.6, top + 90, W * 0.4, top + 60, X0 + 40, top + 70), c.close_path()), cloth)
        for k in range(12):
            bx = X0 + 40 + (X1 - X0 - 80) * k / 11
            _flat(p, lambda c: c.arc(bx, top + 30, 8, 0, 2 * math.pi), WHITE, 0.8)


def counter(p, W, H, rng, y=0.62, col="#fbfdff", top="#ff8c1a", doors=True):
    _outlined(p, lambda c: c.rectangle(-20, H * y, W + 40, H), col)
    if doors:
        for i in range(5):
            x = W * i / 5 + 14
            _outlined(p, lambda c: rrect_path(c, x, H * y + 44, W / 5 - 28, H * (1 - y) - 30, 12), lighter(_c(top), 0.55))
            _outlined(p, lambda c: rrect_path(c, x + W / 10 - 30, H * y + 64, 60, 14, 7), GREY)
    _outlined(p, lambda c: rrect_path(c, -20, H * y - 8, W + 40, 34, 8), top, shade=True)


def shelf(p, W, H, rng, x=0.05, y=0.3, w=0.3, col="#9a5b2e"):
    _outlined(p, lambda c: rrect_path(c, W * x, H * y, W * w, 20, 6), col)
    for sx in (0.15, 0.85):
        _outlined(p, lambda c: (c.move_to(W * (x + w * sx) - 8, H * y + 20), c.line_to(W * (x + w * sx) + 8, H * y + 20),
                                c.line_to(W * (x + w * sx), H * y + 50), c.close_path()), col)


def frame(p, W, H, rng, x=0.4, y=0.1, w=0.16, h=0.2, art="hill"):
    X, Y, WW, HH = W * x, H * y, W * w, H * h
    _outlined(p, lambda c: rrect_path(c, X - 12, Y - 12, WW + 24, HH + 24, 8), GOLD, shade=True)
    _outlined(p, lambda c: c.rectangle(X, Y, WW, HH), "#bfe9ff")
    if art == "hill":
        _flat(p, lambda c: (c.move_to(X, Y + HH), c.curve_to(X + WW * 0.3, Y + HH * 0.4, X + WW * 0.6, Y + HH * 0.5,
                                                             X + WW, Y + HH * 0.6), c.line_to(X + WW, Y + HH), c.close_path()), GREEN)
        _flat(p, lambda c: c.arc(X + WW * 0.75, Y + HH * 0.3, HH * 0.13, 0, 2 * math.pi), YELLOW)
    else:
        _flat(p, lambda c: star_path(c, X + WW / 2, Y + HH / 2, HH * 0.35, 5, 0.5), _c(art))
    p.ctx.new_path()
    p.ctx.rectangle(X, Y, WW, HH)
    p.ctx.set_source_rgb(*INK)
    p.ctx.set_line_width(p.lw)
    p.ctx.stroke()


def bunting(p, W, H, rng, y=0.05, sag=0.07):
    garland(p, W, H, rng, y=y, sag=sag, lights=False, col="#fbfdff")


def bathtub(p, W, H, rng, x=0.5, y=0.84, w=0.5, h=0.24, col="#fbfdff"):
    X, base, Wd, Hh = W * x, H * y, W * w, H * h
    for lx in (X - Wd * 0.4, X + Wd * 0.36):
        _outlined(p, lambda c: rrect_path(c, lx, base - 10, 26, 40, 10), GOLD)
    _flat(p, lambda c: (c.arc(X - Wd * 0.25, base - Hh - 10, 40, 0, 2 * math.pi),
                        c.arc(X, base - Hh - 30, 52, 0, 2 * math.pi),
                        c.arc(X + Wd * 0.25, base - Hh - 14, 44, 0, 2 * math.pi)), WHITE)
    _outlined(p, lambda c: (c.move_to(X - Wd / 2, base - Hh), c.line_to(X + Wd / 2, base - Hh),
                            c.curve_to(X + Wd / 2, base, X + Wd * 0.4, base, X + Wd * 0.3, base),
                            c.line_to(X - Wd * 0.3, base), c.curve_to(X - Wd * 0.4, base, X - Wd / 2, base, X - Wd / 2, base - Hh),
                            c.close_path()), col, shade=True)
    _outlined(p, lambda c: rrect_path(c, X - Wd / 2 - 12, base - Hh - 12, Wd + 24, 26, 12), col)


def court(p, W, H, rng, y0=0.62, col="#4d8ff0", lines="#ffffff", kind="basket"):
    _outlined(p, lambda c: c.rectangle(-20, H * y0, W + 40, H), col)
    ctx = p.ctx
    ctx.set_source_rgb(*_c(lines))
    ctx.set_line_width(7)
    ctx.new_path()
    if kind == "basket":
        ctx.save()
        ctx.translate(W * 0.5, H * (y0 + 0.02))
        ctx.scale(1, 0.35)
        ctx.arc(0, 0, W * 0.22, 0, math.pi)
        ctx.restore()
        ctx.stroke()
        ctx.move_to(W * 0.5, H * y0)
        ctx.line_to(W * 0.5, H)
    else:
        ctx.move_to(W * 0.5 - 60, H)
        ctx.line_to(W * 0.5 - 20, H * y0)
        ctx.move_to(0, H * (y0 + 0.12))
        ctx.line_to(W, H * (y0 + 0.12))
        ctx.stroke()
        ctx.save()
        ctx.translate(W * 0.47, H * (y0 + 0.2))
        ctx.scale(1, 0.3)
        ctx.arc(0, 0, W * 0.14, 0, 2 * math.pi)
        ctx.restore()
    ctx.stroke()


def lawn_stripes(p, W, H, rng, y0=0.62, col="#3dbb4c"):
    _outlined(p, lambda c: c.rectangle(-20, H * y0, W + 40, H), col)
    for i in range(0, 10, 2):
        x0, x1 = W * i / 10, W * (i + 1) / 10
        _flat(p, lambda c: (c.move_to(W / 2 + (x0 - W / 2) * 0.5, H * y0), c.line_to(W / 2 + (x1 - W / 2) * 0.5, H * y0),
                            c.line_to(W / 2 + (x1 - W / 2) * 1.6, H), c.line_to(W / 2 + (x0 - W / 2) * 1.6, H), c.close_path()),
              lighter(_c(col), 0.15))
    ctx = p.ctx
    ctx.set_source_rgb(1, 1, 1)
    ctx.set_line_width(7)
    ctx.new_path()
    ctx.move_to(0, H * (y0 + 0.1))
    ctx.line_to(W, H * (y0 + 0.1))
    ctx.stroke()


def goal(p, W, H, rng, x=0.78, y=0.66, w=0.3, h=0.22):
    X, base, Wd, Hh = W * x, H * y, W * w, H * h
    ctx = p.ctx
    ctx.set_source_rgba(1, 1, 1, 0.7)
    ctx.set_line_width(3)
    for i in range(11):
        ctx.move_to(X - Wd / 2 + Wd * i / 10, base - Hh)
        ctx.line_to(X - Wd / 2 + Wd * i / 10, base)
    for j in range(7):
        ctx.move_to(X - Wd / 2, base - Hh + Hh * j / 6)
        ctx.line_to(X + Wd / 2, base - Hh + Hh * j / 6)
    ctx.stroke()
    _outlined(p, lambda c: (c.rectangle(X - Wd / 2 - 8, base - Hh - 8, 16, Hh + 8), c.rectangle(X + Wd / 2 - 8, base - Hh - 8, 16, Hh + 8),
                            c.rectangle(X - Wd / 2 - 8, base - Hh - 8, Wd + 16, 16)), WHITE)


def backboard(p, W, H, rng, x=0.78, y=0.1, w=0.2, h=0.2):
    X, Y, Wd, Hh = W * x, H * y, W * w, H * h
    _outlined(p, lambda c: c.rectangle(X - 10, Y + Hh, 20, H * 0.62 - Y - Hh), GREY)
    _outlined(p, lambda c: rrect_path(c, X - Wd / 2, Y, Wd, Hh, 8), WHITE)
    _outlined(p, lambda c: c.rectangle(X - Wd * 0.2, Y + Hh * 0.35, Wd * 0.4, Hh * 0.4), WHITE, lw=p.lw)
    ctx = p.ctx
    ctx.set_source_rgb(*RED)
    ctx.set_line_width(6)
    ctx.rectangle(X - Wd * 0.2, Y + Hh * 0.35, Wd * 0.4, Hh * 0.4)
    ctx.stroke()
    ctx.set_source_rgba(1, 1, 1, 0.9)
    ctx.set_line_width(3)
    for i in range(6):
        ctx.move_to(X - Wd * 0.22 + i * Wd * 0.088, Y + Hh + 4)
        ctx.line_to(X - Wd * 0.15 + i * Wd * 0.06, Y + Hh + 50)
    ctx.stroke()
    _outlined(p, lambda c: (c.save(), c.translate(X, Y + Hh + 4), c.scale(Wd * 0.24, 10), c.arc(0, 0, 1, 0, 2 * math.pi),
                            c.restore()), ORANGE)


def podium(p, W, H, rng, x=0.5, y=0.8, w=0.5):
    X, base, Wd = W * x, H * y, W * w
    for dx, hh, col, n in ((-1, 0.12, "#c0c8d8", 2), (0, 0.2, GOLD, 1), (1, 0.08, "#e09a5a", 3)):
        bx = X + dx * Wd / 3 - Wd / 6
        _outlined(p, lambda c: c.rectangle(bx, base - H * hh, Wd / 3, H * hh + 2), col, shade=True)
        _flat(p, lambda c: star_path(c, bx + Wd / 6, base - H * hh / 2, min(28, H * hh * 0.35), 5, 0.5), WHITE, 0.9)


def bars(p, W, H, rng, x=0.05, y0=0.08, y1=0.62, w=0.16):
    for sx in (x, x + w):
        _outlined(p, lambda c: rrect_path(c, W * sx, H * y0, 16, H * (y1 - y0), 8), BROWN)
    for i in range(8):
        y = H * y0 + 30 + i * H * (y1 - y0 - 0.06) / 8
        _outlined(p, lambda c: rrect_path(c, W * x, y, W * w + 16, 10, 5), TAN)


def mat(p, W, H, rng, x=0.5, y=0.84, w=0.5, h=0.09, col="#ff7a5c"):
    _outlined(p, lambda c: rrect_path(c, W * (x - w / 2), H * y - H * h / 2, W * w, H * h, 20), col, shade=True)


def track(p, W, H, rng, y0=0.7, col="#e0644a", n=4):
    _outlined(p, lambda c: c.rectangle(-20, H * y0, W + 40, H), col)
    for i in range(1, n):
        y = H * y0 + H * (1 - y0) * i / n
        _flat(p, lambda c, y=y: c.rectangle(0, y, W, 5), WHITE)


def ramp(p, W, H, rng, x=0.1, y=0.78, w=0.3, h=0.2, col="#8fd3ff"):
    X, base, Wd, Hh = W * x, H * y, W * w, H * h
    _outlined(p, lambda c: (c.move_to(X, base), c.curve_to(X + Wd * 0.5, base, X + Wd * 0.8, base - Hh * 0.4, X + Wd, base - Hh),
                            c.line_to(X + Wd + 30, base - Hh), c.line_to(X + Wd + 30, base), c.close_path()), col, shade=True)


def arch_door(p, W, H, rng, x=0.5, y=0.7, w=0.2, h=0.42, col="#7a4aa8"):
    X, base, Wd, Hh = W * x, H * y, W * w, H * h
    _outlined(p, lambda c: (c.move_to(X - Wd / 2, base), c.line_to(X - Wd / 2, base - Hh + Wd / 2),
                            c.arc(X, base - Hh + Wd / 2, Wd / 2, math.pi, 2 * math.pi), c.line_to(X + Wd / 2, base), c.close_path()), col)


def pillars(p, W, H, rng, xs=(0.06, 0.94), y0=0.02, y1=0.7, col="#ffe08a"):
    for fx in xs:
        _outlined(p, lambda c: c.rectangle(W * fx - 30, H * y0, 60, H * (y1 - y0)), col, shade=True)
        _outlined(p, lambda c: rrect_path(c, W * fx - 44, H * y1 - 30, 88, 30, 6), col)
        _outlined(p, lambda c: rrect_path(c, W * fx - 44, H * y0, 88, 30, 6), col)


def carpet(p, W, H, rng, x=0.5, y0=0.7, col="#e0283c"):
    _outlined(p, lambda c: (c.move_to(W * x - W * 0.08, H * y0), c.line_to(W * x + W * 0.08, H * y0), c.line_to(W * x + W * 0.24, H + 20),
                            c.line_to(W * x - W * 0.24, H + 20), c.close_path()), col)
    for sx in (-1, 1):
        _flat(p, lambda c: (c.move_to(W * x + sx * W * 0.065, H * y0), c.line_to(W * x + sx * W * 0.075, H * y0),
                            c.line_to(W * x + sx * W * 0.225, H), c.line_to(W * x + sx * W * 0.205, H), c.close_path()), GOLD)


def banner(p, W, H, rng, xs=(0.3, 0.7), y=0.04, h=0.28, cols=("#e0399a", "#2f7bef")):
    for fx, col in zip(xs, cols):
        X = W * fx
        _outlined(p, lambda c: (c.move_to(X - 40, H * y), c.line_to(X + 40, H * y), c.line_to(X + 40, H * (y + h)),
                                c.line_to(X, H * (y + h) - 30), c.line_to(X - 40, H * (y + h)), c.close_path()), col, shade=True)
        _flat(p, lambda c: star_path(c, X, H * (y + h * 0.4), 22, 5, 0.5), GOLD)


def market_stall(p, W, H, rng, y=0.1, h=0.14, cols=("#ef3b48", "#fbfdff")):
    n = 8
    for i in range(n):
        x = W * i / n
        _outlined(p, lambda c: (c.move_to(x, H * y), c.line_to(x + W / n, H * y), c.line_to(x + W / n, H * (y + h)),
                                c.arc(x + W / n / 2, H * (y + h), W / n / 2, 0, math.pi), c.close_path()), cols[i % 2])
    for fx in (0.02, 0.96):
        _outlined(p, lambda c: c.rectangle(W * fx, H * (y + h), 18, H), BROWN)


def crates(p, W, H, rng, y=0.74, n=4, h=0.14, col="#e9b47a"):
    for i in range(n):
        x = W * (i + 0.1) / n
        _outlined(p, lambda c: c.rectangle(x, H * y, W / n * 0.8, H * h), col, shade=True)
        for k in (0.3, 0.65):
            _flat(p, lambda c: c.rectangle(x, H * (y + h * k), W / n * 0.8, 6), darker(_c(col), 0.2))


def bed_big(p, W, H, rng, x=0.3, y=0.84, w=0.5, col="#6cc7ff"):
    X, base, Wd = W * x, H * y, W * w
    _outlined(p, lambda c: rrect_path(c, X - Wd / 2, base - H * 0.38, 40, H * 0.38 + 10, 14), BROWN, shade=True)
    _outlined(p, lambda c: rrect_path(c, X + Wd / 2 - 40, base - H * 0.24, 40, H * 0.24 + 10, 14), BROWN, shade=True)
    _outlined(p, lambda c: rrect_path(c, X - Wd / 2 + 20, base - H * 0.16, Wd - 40, H * 0.1, 14), WHITE)
    _outlined(p, lambda c: rrect_path(c, X - Wd / 2 + 40, base - H * 0.22, Wd * 0.24, H * 0.08, 20), WHITE, shade=True)
    _outlined(p, lambda c: (c.move_to(X - Wd * 0.18, base - H * 0.17), c.curve_to(X, base - H * 0.2, X + Wd * 0.3, base - H * 0.17,
                            X + Wd / 2 - 30, base - H * 0.16), c.line_to(X + Wd / 2 - 30, base - H * 0.02),
                            c.line_to(X - Wd * 0.2, base - H * 0.02), c.close_path()), col, shade=True)
    for k in range(4):
        _flat(p, lambda c: star_path(c, X - Wd * 0.05 + k * Wd * 0.1, base - H * 0.09, 12, 5, 0.5), WHITE, 0.85)


def bookcase(p, W, H, rng, x=0.72, y=0.7, w=0.22, h=0.44, col="#9a5b2e"):
    X, base, Wd, Hh = W * x, H * y, W * w, H * h
    _outlined(p, lambda c: c.rectangle(X, base - Hh, Wd, Hh + 2), col, shade=True)
    cols = [RED, BLUE, YELLOW, GREEN, PURPLE, ORANGE, TEAL, PINK]
    for k in range(3):
        sy = base - Hh + 14 + k * (Hh - 20) / 3
        sh = (Hh - 20) / 3 - 14
        _outlined(p, lambda c: c.rectangle(X + 12, sy, Wd - 24, sh), darker(_c(col), 0.3))
        bx = X + 16
        i = 0
        while bx < X + Wd - 40:
            bw = rng.uniform(14, 24)
            bh = sh * rng.uniform(0.7, 0.95)
            _outlined(p, lambda c: c.rectangle(bx, sy + sh - bh, bw, bh), cols[(k * 3 + i) % 8], lw=3)
            bx += bw + 3
            i += 1


PIECES = dict(sky=sky, stars=stars, falling_snow=falling_snow, rays=rays, wall=wall, floor=floor, rug=rug, hills=hills,
              mountains=mountains, sea=sea, water_bubbles=water_bubbles, seaweed=seaweed, houses=houses,
              rooftops=rooftops, pines=pines, round_trees=round_trees, fence=fence, path=path_, road=road, rails=rails,
              bridge=bridge, rain=rain, puddles=puddles, sun_glow=sun_glow, field_rows=field_rows, window=window,
              fireplace=fireplace, garland=garland, table=table, counter=counter, shelf=shelf, frame=frame,
              bunting=bunting, bathtub=bathtub, court=court, lawn=lawn_stripes, goal=goal, backboard=backboard,
              podium=podium, bars=bars, mat=mat, track=track, ramp=ramp, arch_door=arch_door, pillars=pillars,
              carpet=carpet, banner=banner, market_stall=market_stall, crates=crates, bed_big=bed_big,
              bookcase=bookcase)


def draw_setting(p, W, H, rng, setting):
    for name, kw in setting:
        PIECES[name](p, W, H, rng, **kw)
