"""Backgrounds and scene composition for the puzzle, differences and colouring pictures."""
import math
import random

from . import motifs
from .paint import (INK, SKY, BLUE, NAVY, GREEN, DKGREEN, LIME, YELLOW, ORANGE, RED, PINK, PURPLE, MAGENTA,
                    TEAL, BROWN, TAN, WHITE, SNOW, CREAM, GREY, GOLD, hexrgb, lighter, darker, mix, rrect_path)


def _fill(p, build, col, outline=True):
    """A background area: flat colour, outlined; white in the colouring pictures."""
    ctx = p.ctx
    ctx.new_path()
    build(ctx)
    ctx.set_source_rgb(*((1, 1, 1) if p.line else col))
    ctx.fill_preserve()
    if outline:
        ctx.set_source_rgb(*INK)
        ctx.set_line_width(p.lw)
        ctx.set_line_join(1)
        ctx.stroke()
    ctx.new_path()


def _hill(W, y, amp, phase, n=2.0):
    def build(ctx):
        ctx.move_to(-20, W * 2)
        ctx.line_to(-20, y)
        steps = 48
        for i in range(steps + 1):
            x = -20 + (W + 40) * i / steps
            ctx.line_to(x, y - amp * math.sin(phase + n * math.pi * x / W))
        ctx.line_to(W + 20, W * 2)
        ctx.close_path()
    return build


def _rect(x, y, w, h):
    return lambda ctx: ctx.rectangle(x, y, w, h)


def _bands(p, W, H, top, bottom, n=5, y0=0, y1=None):
    """Sky drawn as a few flat bands: soft to the eye, cheap to store."""
    if p.line:
        return
    y1 = H if y1 is None else y1
    for i in range(n):
        c = mix(top, bottom, i / (n - 1))
        p.ctx.rectangle(0, y0 + (y1 - y0) * i / n, W, (y1 - y0) / n + 1)
        p.ctx.set_source_rgb(*c)
        p.ctx.fill()


def _dots(p, W, H, rng, n, col, y0, y1, r=(2, 5)):
    if p.line:
        return
    for _ in range(n):
        p.ctx.new_path()
        p.ctx.arc(rng.uniform(0, W), rng.uniform(y0, y1), rng.uniform(*r), 0, 2 * math.pi)
        p.ctx.set_source_rgb(*col)
        p.ctx.fill()


def bg_snow(p, W, H, rng, v):
    _bands(p, W, H, hexrgb("#1c2f7a"), hexrgb("#5f8de0"), 6, 0, H * 0.75)
    _dots(p, W, H, rng, 70, WHITE, 0, H * 0.7)
    _fill(p, _hill(W, H * 0.62, H * 0.05, v, 1.5), lighter(SKY, 0.7))
    _fill(p, _hill(W, H * 0.74, H * 0.04, v + 2, 2.2), SNOW)


def bg_beach(p, W, H, rng, v):
    _bands(p, W, H, hexrgb("#49b6ff"), hexrgb("#bfe9ff"), 5, 0, H * 0.55)
    _fill(p, _rect(-20, H * 0.5, W + 40, H), hexrgb("#1e9be0"))
    if not p.line:
        for i in range(6):
            y = H * 0.54 + i * 14
            p.ctx.set_source_rgb(*lighter(hexrgb("#1e9be0"), 0.35))
            p.ctx.rectangle(rng.uniform(0, W * 0.8), y, rng.uniform(60, 160), 5)
            p.ctx.fill()
    _fill(p, _hill(W, H * 0.7, H * 0.035, v, 3.0), hexrgb("#ffd98a"))


def bg_park(p, W, H, rng, v):
    _bands(p, W, H, hexrgb("#5cc0ff"), hexrgb("#d4f1ff"), 5, 0, H * 0.7)
    _fill(p, _hill(W, H * 0.6, H * 0.06, v, 1.6), lighter(GREEN, 0.3))
    _fill(p, _hill(W, H * 0.72, H * 0.03, v + 1, 2.4), GREEN)
    _fill(p, lambda ctx: (ctx.move_to(W * 0.42, H + 20), ctx.curve_to(W * 0.46, H * 0.85, W * 0.56, H * 0.8, W * 0.5, H * 0.72),
                          ctx.line_to(W * 0.56, H * 0.72), ctx.curve_to(W * 0.66, H * 0.8, W * 0.62, H * 0.9, W * 0.62, H + 20),
                          ctx.close_path()), TAN)


def bg_party(p, W, H, rng, v):
    wall = hexrgb("#ffd1e6")
    _fill(p, _rect(-20, -20, W + 40, H * 0.72 + 20), wall, outline=False)
    if not p.line:
        for i in range(0, int(W), 64):
            p.ctx.rectangle(i, 0, 30, H * 0.72)
            p.ctx.set_source_rgb(*lighter(wall, 0.35))
            p.ctx.fill()
    _fill(p, _rect(-20, H * 0.72, W + 40, H), hexrgb("#e79a55"))
    if not p.line:
        for x in range(0, int(W), 128):
            p.ctx.rectangle(x, H * 0.72, 6, H)
            p.ctx.set_source_rgb(*darker(hexrgb("#e79a55"), 0.2))
            p.ctx.fill()
    # bunting garland
    p.stroke([(0, 40), (W * 0.25, 90), (W * 0.5, 50), (W * 0.75, 90), (W, 40)], 1.0)
    cols = [RED, YELLOW, BLUE, GREEN, PURPLE, ORANGE]
    for i in range(12):
        t = (i + 0.5) / 12
        x = t * W
        seg = t * 4 % 1
        y = 40 + 50 * (seg if int(t * 4) % 2 == 0 else 1 - seg)
        p.poly([(x - 22, y - 4), (x + 22, y - 4), (x, y + 40)], cols[i % 6], shade=False)


def bg_rainbow(p, W, H, rng, v):
    _bands(p, W, H, hexrgb("#8fd3ff"), hexrgb("#fbe3ff"), 6, 0, H)
    _fill(p, _hill(W, H * 0.76, H * 0.05, v, 1.4), LIME)
    _fill(p, _hill(W, H * 0.86, H * 0.03, v + 1.3, 2.6), GREEN)


def bg_kitchen(p, W, H, rng, v):
    wall = hexrgb("#fff1c9")
    _fill(p, _rect(-20, -20, W + 40, H * 0.66 + 20), wall, outline=False)
    if not p.line:
        for y in range(0, int(H * 0.66), 64):
            for x in range(0, int(W), 64):
                if (x // 64 + y // 64) % 2 == 0:
                    p.ctx.rectangle(x, y, 64, 64)
        p.ctx.set_source_rgb(*hexrgb("#ffe4a3"))
        p.ctx.fill()
    # window with sun
    _fill(p, lambda ctx: rrect_path(ctx, W * 0.36, H * 0.08, W * 0.28, H * 0.3, 16), hexrgb("#9fdcff"))
    p.stroke([(W * 0.5, H * 0.08), (W * 0.5, H * 0.38)], 1.0)
    _fill(p, _rect(-20, H * 0.66, W + 40, H), hexrgb("#f26b4f"))
    if not p.line:
        for x in range(0, int(W) + 60, 60):
            p.ctx.rectangle(x, H * 0.66, 30, H)
        p.ctx.set_source_rgb(*hexrgb("#fbfbff"))
        p.ctx.fill()
        p.ctx.rectangle(0, H * 0.66, W, 4)
        p.ctx.set_source_rgb(*INK)
        p.ctx.fill()


def bg_room(p, W, H, rng, v):
    _fill(p, _rect(-20, -20, W + 40, H * 0.7 + 20), hexrgb("#bfeef0"), outline=False)
    if not p.line:
        for x in range(0, int(W), 48):
            p.ctx.rectangle(x, 0, 6, H * 0.7)
        p.ctx.set_source_rgb(*hexrgb("#aee4e8"))
        p.ctx.fill()
    _fill(p, lambda ctx: rrect_path(ctx, W * 0.08, H * 0.1, W * 0.24, H * 0.28, 14), hexrgb("#2a3f9e") if v % 2 else hexrgb("#8fd8ff"))
    p.stroke([(W * 0.2, H * 0.1), (W * 0.2, H * 0.38)], 1.0)
    p.stroke([(W * 0.08, H * 0.24), (W * 0.32, H * 0.24)], 1.0)
    _fill(p, _rect(-20, H * 0.7, W + 40, H), hexrgb("#c98a5a"))
    _fill(p, lambda ctx: (ctx.save(), ctx.translate(W * 0.5, H * 0.88), ctx.scale(W * 0.3, H * 0.08),
                          ctx.arc(0, 0, 1, 0, 2 * math.pi), ctx.restore()), hexrgb("#ff9ec7"))


def bg_garden(p, W, H, rng, v):
    _bands(p, W, H, hexrgb("#6fd0ff"), hexrgb("#e3f8ff"), 5, 0, H * 0.7)
    _fill(p, _hill(W, H * 0.58, H * 0.05, v, 1.8), lighter(LIME, 0.2))
    _fill(p, _hill(W, H * 0.72, H * 0.03, v + 0.7, 3.0), GREEN)
    if not p.line:
        for _ in range(40):
            x, y = rng.uniform(0, W), rng.uniform(H * 0.76, H)
            p.ctx.new_path()
            p.ctx.arc(x, y, 4, 0, 2 * math.pi)
            p.ctx.set_source_rgb(*rng.choice([WHITE, YELLOW, PINK]))
            p.ctx.fill()


def bg_gym(p, W, H, rng, v):
    _fill(p, _rect(-20, -20, W + 40, H * 0.62 + 20), hexrgb("#ffe9a8"), outline=False)
    if not p.line:
        p.ctx.rectangle(0, H * 0.5, W, H * 0.12)
        p.ctx.set_source_rgb(*hexrgb("#ffd36b"))
        p.ctx.fill()
    # climbing bars on the wall
    for x in (W * 0.05, W * 0.2):
        p.rrect(x, H * 0.08, 16, H * 0.54, 8, BROWN)
    for i in range(7):
        y = H * 0.12 + i * H * 0.07
        p.rrect(W * 0.05, y, W * 0.15 + 16, 10, 5, TAN)
    _fill(p, _rect(-20, H * 0.62, W + 40, H), hexrgb("#4d8ff0"))
    _fill(p, lambda ctx: rrect_path(ctx, W * 0.3, H * 0.8, W * 0.6, H * 0.12, 20), hexrgb("#ff7a5c"))
    if not p.line:
        p.ctx.set_source_rgb(*WHITE)
        p.ctx.set_line_width(6)
        p.ctx.arc(W * 0.5, H * 0.72, 60, 0, 2 * math.pi)
        p.ctx.stroke()


def bg_royal(p, W, H, rng, v):
    _bands(p, W, H, hexrgb("#c18cff"), hexrgb("#ffd1ec"), 6, 0, H * 0.75)
    _dots(p, W, H, rng, 40, WHITE, 0, H * 0.5)
    _fill(p, _hill(W, H * 0.66, H * 0.05, v, 1.3), hexrgb("#9be39b"))
    _fill(p, lambda ctx: (ctx.move_to(W * 0.44, H + 20), ctx.curve_to(W * 0.48, H * 0.85, W * 0.52, H * 0.75, W * 0.5, H * 0.68),
                          ctx.line_to(W * 0.55, H * 0.68), ctx.curve_to(W * 0.6, H * 0.8, W * 0.6, H * 0.9, W * 0.64, H + 20),
                          ctx.close_path()), hexrgb("#ffe08a"))


def bg_travel(p, W, H, rng, v):
    _bands(p, W, H, hexrgb("#3aa8ff"), hexrgb("#c9ecff"), 5, 0, H * 0.7)
    _fill(p, _hill(W, H * 0.6, H * 0.08, v, 1.2), hexrgb("#8fd18a"))
    _fill(p, _rect(-20, H * 0.76, W + 40, H * 0.14), hexrgb("#6b6f85"))
    if not p.line:
        for x in range(20, int(W), 110):
            p.ctx.rectangle(x, H * 0.825, 56, 8)
        p.ctx.set_source_rgb(*WHITE)
        p.ctx.fill()
    _fill(p, _rect(-20, H * 0.9, W + 40, H * 0.2), GREEN)


BACKGROUNDS = dict(snow=bg_snow, beach=bg_beach, park=bg_park, party=bg_party, rainbow=bg_rainbow,
                   kitchen=bg_kitchen, room=bg_room, garden=bg_garden, gym=bg_gym, royal=bg_royal, travel=bg_travel)

# Where the ground of each background lies (fraction of height): items stand between these.
GROUND = dict(snow=(0.72, 0.95), beach=(0.74, 0.95), park=(0.72, 0.95), party=(0.76, 0.95), rainbow=(0.78, 0.96),
              kitchen=(0.72, 0.95), room=(0.74, 0.95), garden=(0.72, 0.95), gym=(0.68, 0.95), royal=(0.7, 0.95),
              travel=(0.8, 0.92))


def compose(pack, seed, W, H):
    """A scene as a list of placements (motif, x, y, size, flip), back to front."""
    rng = random.Random(seed)
    g0, g1 = GROUND[pack["bg"]]
    items = []
    # sky: three or four floating motifs in separate columns
    sky = pack["sky"][:]
    rng.shuffle(sky)
    ncol = 4
    cols = list(range(ncol))
    rng.shuffle(cols)
    for i, name in enumerate(sky[:3] + [rng.choice(pack["sky"])]):
        cx = (cols[i % ncol] + 0.5) * W / ncol + rng.uniform(-30, 30)
        items.append((name, cx, rng.uniform(H * 0.14, H * 0.36), H * rng.uniform(0.2, 0.27), rng.random() < 0.3))
    # ground: a hero and companions spread over five slots
    ground = pack["ground"][1:]
    rng.shuffle(ground)
    hero_slot = rng.choice([1, 2, 3])
    names = ground[:4]
    slots = [s for s in range(5) if s != hero_slot]
    placed = []
    for s, name in zip(slots, names):
        sz = H * rng.uniform(0.27, 0.34)
        x = (s + 0.5) * W / 5 + rng.uniform(-25, 25)
        y = H * rng.uniform(g0, g0 + 0.06) - sz * 0.42
        placed.append((name, x, y, sz, rng.random() < 0.4))
    hz = H * 0.52
    placed.append((pack["ground"][0] if seed % 2 == 0 else ground[4 % len(ground)] if len(ground) > 4 else pack["ground"][0],
                   (hero_slot + 0.5) * W / 5, H * (g0 + 0.04) - hz * 0.42, hz, False))
    placed.sort(key=lambda t: t[2] + t[3] * 0.5)
    items += placed
    # foreground: a row of little motifs so the bottom of the picture is as lively as the top
    front = pack["small"][:]
    rng.shuffle(front)
    for i, name in enumerate(front[:4]):
        x = (i + 0.5) * W / 4 + rng.uniform(-40, 40)
        items.append((name, x, H * rng.uniform(0.86, 0.9), H * rng.uniform(0.14, 0.17), rng.random() < 0.5))
    return items


def draw_scene(p, pack, seed, W, H, extra=()):
    rng = random.Random(seed * 7 + 1)
    BACKGROUNDS[pack["bg"]](p, W, H, rng, seed)
    for name, x, y, s, flip in compose(pack, seed, W, H):
        p.motif(motifs.get(name), x, y, s, flip=flip)
    for name, x, y, s, col in extra:
        p.motif(motifs.get(name), x, y, s, col=col)


def scatter_small(pack, seed, W, H, n, avoid=(), r=60):
    """n small-motif placements spread over the picture, away from `avoid` spots."""
    rng = random.Random(seed * 13 + 5)
    out = []
    tries = 0
    while len(out) < n and tries < 5000:
        tries += 1
        x, y = rng.uniform(r + 8, W - r - 8), rng.uniform(r + 8, H - r - 8)
        if all(math.hypot(x - ax, y - ay) > ar + r + 12 for ax, ay, ar in list(avoid) + [(o[1], o[2], r) for o in out]):
            out.append((rng.choice(pack["small"]), x, y, r * 1.35, None))
    return out


# -- scenes from a pack's table of four settings ------------------------------------------------------
# A scene entry (packs.py, "scenes"):
#   set:    the setting, a list of (piece, options) from settings.py
#   props:  placed motifs (name, x, y, size[, options]); x is a fraction of the width, y of the height
#           (the motif's centre), size a fraction of the height
#   sky:    motifs that float in the top band, one per free column (at most one sun or moon in all)
#   front:  a row of little motifs along the bottom
#   horizon: fraction of the height above which the sky smalls go and below which the ground smalls go
#   small_sky, small_ground: the little motifs scattered over the scene and used for the differences
CELESTIAL = ("sun", "moon")


def _clamp(x, y, s, W, H):
    h = s * 0.5 + 6
    return min(max(x, h), W - h), min(max(y, h), H - h)


def scene_items(scene, seed, W, H):
    """The placements (name, x, y, size, options) of a scene entry, back to front, all inside the picture."""
    rng = random.Random(seed)
    out = []
    for pr in scene.get("props", []):
        if pr[0].startswith("@"):  # a setting piece drawn over the props behind it (a table in front of kids)
            out.append((pr[0], 0, 0, 0, pr[1]))
            continue
        name, x, y, s = pr[:4]
        opts = dict(pr[4]) if len(pr) > 4 else {}
        s *= H
        x, y = _clamp(x * W, y * H, s, W, H)
        out.append((name, x, y, s, opts))
    taken = [(x, y, s * 0.42) for _, x, y, s, _ in out if s]
    sky = scene.get("sky", [])
    assert sum(n in CELESTIAL for n in sky) + sum(o[0] in CELESTIAL for o in out) <= 1, "one sun or moon per scene"
    y0, y1 = scene.get("sky_y", (0.13, 0.3))
    ncol = max(4, len(sky))
    cols = list(range(ncol))
    rng.shuffle(cols)
    for name in sky:
        best = None
        for c in cols:
            for _ in range(6):
                s = H * rng.uniform(*scene.get("sky_s", (0.15, 0.2)))
                x, y = _clamp((c + 0.5) * W / ncol + rng.uniform(-40, 40), H * rng.uniform(y0, y1), s, W, H)
                gap = min([math.hypot(x - tx, y - ty) - tr - s * 0.45 for tx, ty, tr in taken] + [999])
                if best is None or gap > best[0]:
                    best = (gap, c, x, y, s)
            if best[0] > 10:
                break
        _, c, x, y, s = best
        cols.remove(c)
        cols.append(c)
        out.append((name, x, y, s, dict(flip=rng.random() < 0.3)))
        taken.append((x, y, s * 0.42))
    front = scene.get("front", [])
    fy = scene.get("front_y", 0.9)
    for i, name in enumerate(front):
        s = H * rng.uniform(*scene.get("front_s", (0.14, 0.17)))
        x, y = _clamp((i + 0.5) * W / len(front) + rng.uniform(-30, 30), H * fy + rng.uniform(-10, 6), s, W, H)
        out.append((name, x, y, s, dict(flip=rng.random() < 0.4)))
    return out


def scene_smalls(scene, seed, W, H, n, r, avoid=()):
    """n little motifs over a scene: sky ones above the horizon, ground ones below, none on the big props."""
    rng = random.Random(seed * 13 + 5)
    hz = scene.get("horizon", 0.6) * H
    big = [(x, y, s * 0.38) for _, x, y, s, _ in scene_items(scene, seed, W, H) if s > H * 0.12]
    out = []
    tries = 0
    while len(out) < n and tries < 5000:
        tries += 1
        x, y = rng.uniform(r + 8, W - r - 8), rng.uniform(r + 8, H - r - 8)
        others = list(avoid) + big + [(o[1], o[2], r) for o in out]
        if all(math.hypot(x - ax, y - ay) > ar + r + 12 for ax, ay, ar in others):
            out.append((small_for(scene, y, hz, rng), x, y, r * 1.35, None))
    return out


def small_for(scene, y, hz, rng, exclude=None):
    pool = scene["small_sky"] if y < hz else scene["small_ground"]
    everything = scene["small_sky"] + scene["small_ground"]
    pool = ([n for n in pool if n != exclude and n not in CELESTIAL]
            or [n for n in everything if n != exclude and n not in CELESTIAL])
    return rng.choice(pool)


def draw_scene_entry(p, scene, seed, W, H, extra=()):
    from . import settings
    rng = random.Random(seed * 7 + 1)
    settings.draw_setting(p, W, H, rng, scene["set"])
    for name, x, y, s, opts in scene_items(scene, seed, W, H):
        if name.startswith("@"):
            settings.PIECES[name[1:]](p, W, H, rng, **opts)
        else:
            p.motif(motifs.get(name), x, y, s, **opts)
    for name, x, y, s, col in extra:
        p.motif(motifs.get(name), x, y, s, col=col)
