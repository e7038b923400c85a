"""Builders for each kind of pack picture. Each returns an image array (straight RGB or RGBA)."""
import math
import random

import numpy as np

from . import motifs, pages, scenes
from .paint_pages import PAGES
from .paint import Painter, new_surface, hexrgb, lighter, darker, mix, rrect_path, star_path, heart_path, INK, WHITE
from .paint import RED, BLUE, GREEN, PURPLE, YELLOW, ORANGE, PINK, TEAL
from .png import surface_to_rgba
from .regions import components, finger_sized
from .visibility import min_strong, strong_change

DIFF_SLOTS = 7
DIFF_RADIUS = 62          # px on a 1024 x 768 picture: a 124 px disc per difference
LINE_ALPHA = 100          # outline alpha of colouring pictures: at or below 0.4, so the mask is off
MASK_ON_MIN = 110         # fillable pixels stay well above 0.4 alpha
PAINT_LW = 18             # outline width of colouring pages, px
PAINT_REGIONS = (15, 35)  # fillable regions per colouring page


def _rgb(surf):
    return surface_to_rgba(surf)[..., :3]


def pack_seed(pack_id, salt):
    return sum((i + 1) * ord(ch) for i, ch in enumerate(pack_id)) * 1000 + salt


def puzzle(pack_id, pack, n, W=1024, H=768):
    surf, ctx = new_surface(W, H)
    p = Painter(ctx, "colour", lw=5)
    seed = pack_seed(pack_id, n)
    if "scenes" in pack:
        scene = pack["scenes"][n - 1]
        smalls = scenes.scene_smalls(scene, seed, W, H, scene.get("smalls", 5), r=38)
        scenes.draw_scene_entry(p, scene, seed, W, H, extra=smalls)
    else:
        smalls = scenes.scatter_small(pack, seed, W, H, 6, r=40)
        scenes.draw_scene(p, pack, seed, W, H, extra=smalls)
    return _rgb(surf)


_RECOLOURS = [BLUE, GREEN, PURPLE, ORANGE, TEAL, PINK, RED, YELLOW]


def _recolour_shows(name, col):
    """True when drawing the motif in `col` visibly changes it."""
    imgs = []
    for c in (None, col):
        surf, ctx = new_surface(96, 96)
        Painter(ctx, "colour", lw=5).motif(motifs.get(name), 48, 48, 80, col=c)
        imgs.append(_rgb(surf).astype(int))
    return (np.abs(imgs[0] - imgs[1]).sum(axis=2) > 60).sum() > 150


def differences(pack_id, pack, n, W=1024, H=768):
    """Picture A, picture B and the reference map, built together so they always agree."""
    seed = pack_seed(pack_id, 50 + n)
    rng = random.Random(seed)
    r = DIFF_RADIUS
    scene = pack["scenes"][n % 4] if "scenes" in pack else None
    if scene:
        decoys = scenes.scene_smalls(scene, seed + 1, W, H, 4, r=40)
        hz = scene.get("horizon", 0.6) * H
        pick = lambda y, exclude=None: scenes.small_for(scene, y, hz, rng, exclude)
    else:
        decoys = scenes.scatter_small(pack, seed + 1, W, H, 5, r=42)
        pick = lambda y, exclude=None: rng.choice([o for o in pack["small"] if o != exclude])
    spots = []
    tries = 0
    while len(spots) < DIFF_SLOTS:
        tries += 1
        assert tries < 20000, "no room for the differences"
        x, y = rng.uniform(r + 6, W - r - 6), rng.uniform(r + 6, H - r - 6)
        if all(math.hypot(x - sx, y - sy) > 2 * r + 24 for sx, sy in spots) and \
                all(math.hypot(x - d[1], y - d[2]) > r + 40 for d in decoys):
            spots.append((float(int(x)) + 0.5, float(int(y)) + 0.5))
    kinds = ["remove", "add", "recolour", "swap", "remove", "recolour", "add"]
    rng.shuffle(kinds)

    def slot_items(kind, x, y):
        """What picture A and picture B show at one spot (None: nothing)."""
        m = pick(y)
        s = r * 1.3
        if kind == "remove":
            return (m, x, y, s, None), None
        if kind == "add":
            return None, (m, x, y, s, None)
        if kind == "recolour":
            cols = _RECOLOURS[:]
            rng.shuffle(cols)
            col = next((c for c in cols if _recolour_shows(m, c)), None)
            return (m, x, y, s, None), ((m, x, y, s, col) if col else (pick(y, m), x, y, s, None))
        return (m, x, y, s, None), (pick(y, m), x, y, s, None)

    def draw(items):
        surf, ctx = new_surface(W, H)
        p = Painter(ctx, "colour", lw=5)
        if scene:
            scenes.draw_scene_entry(p, scene, seed, W, H, extra=decoys + items)
        else:
            scenes.draw_scene(p, pack, seed, W, H, extra=decoys + items)
        return _rgb(surf)

    slots = [slot_items(kind, x, y) for (x, y), kind in zip(spots, kinds)]
    yy, xx = np.mgrid[0:H, 0:W]
    discs = [(xx + 0.5 - x) ** 2 + (yy + 0.5 - y) ** 2 <= r * r for x, y in spots]
    # A difference a small child cannot see (a recolour of a small motif, a motif hidden behind
    # a prop) is drawn again as another kind, until each one changes enough pixels strongly.
    retry_kinds = ["add", "remove", "swap", "recolour"]
    for attempt in range(12):
        out = [draw([a for a, _ in slots if a]), draw([b for _, b in slots if b])]
        weak = [i for i, disc in enumerate(discs) if strong_change(out[0], out[1], disc) < min_strong(W, H)]
        if not weak:
            break
        for i in weak:
            x, y = spots[i]
            slots[i] = slot_items(retry_kinds[(attempt + i) % len(retry_kinds)], x, y)
    else:
        raise AssertionError(f"{pack_id} differences {n}: slots {weak} stay too small to see")
    # the map: red = 100 + 20 x slot over each disc, green = the code at its centre pixel
    ref = np.zeros((H, W, 3), np.uint8)
    for slot, (x, y) in enumerate(spots):
        code = 100 + 20 * slot
        ref[discs[slot], 0] = code
        ref[int(y), int(x), 1] = code
    out.append(ref)
    return out


def _card_bg(ctx, W, H, col, rng, pattern="dots"):
    ctx.set_source_rgb(*col)
    ctx.paint()
    light = lighter(col, 0.35)
    ctx.set_source_rgb(*light)
    for i in range(-2, 9):
        for j in range(-2, 9):
            x = (i + (0.5 if j % 2 else 0)) * W / 6
            y = j * H / 6
            ctx.new_path()
            if pattern == "stars":
                star_path(ctx, x, y, W / 28, 5, 0.5)
            else:
                ctx.arc(x, y, W / 36, 0, 2 * math.pi)
            ctx.fill()


def memory_face(pack_id, pack, n, S=384):
    surf, ctx = new_surface(S, S)
    theme = hexrgb(pack["theme"])
    _card_bg(ctx, S, S, mix(theme, WHITE, 0.82), random.Random(n))
    p = Painter(ctx, "colour", lw=9)
    p.motif(motifs.get(pack["memory"][n - 1]), S / 2, S / 2 - 4, S * 0.78)
    return _rgb(surf)


def memory_back(pack_id, pack, S=384):
    surf, ctx = new_surface(S, S)
    theme = hexrgb(pack["theme"])
    _card_bg(ctx, S, S, theme, random.Random(0), pattern="stars")
    ctx.set_line_width(14)
    ctx.set_source_rgb(*WHITE)
    rrect_path(ctx, 22, 22, S - 44, S - 44, 40)
    ctx.stroke()
    ctx.set_source_rgb(*WHITE)
    ctx.arc(S / 2, S / 2, S * 0.26, 0, 2 * math.pi)
    ctx.fill_preserve()
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(7)
    ctx.stroke()
    p = Painter(ctx, "colour", lw=6)
    p.motif(motifs.get(pack["icon"]), S / 2, S / 2, S * 0.38)
    return _rgb(surf)


def pack_icon(pack_id, pack, S=512):
    surf, ctx = new_surface(S, S)
    theme = hexrgb(pack["theme"])
    m = 18
    rrect_path(ctx, m + 8, m + 14, S - 2 * m, S - 2 * m, 110)
    ctx.set_source_rgba(0.1, 0.05, 0.25, 0.25)
    ctx.fill()
    rrect_path(ctx, m, m, S - 2 * m, S - 2 * m, 110)
    ctx.set_source_rgb(*theme)
    ctx.fill_preserve()
    ctx.save()
    ctx.clip()
    ctx.set_source_rgb(*lighter(theme, 0.3))
    ctx.arc(S * 0.5, S * 0.46, S * 0.36, 0, 2 * math.pi)
    ctx.fill()
    ctx.set_source_rgb(*darker(theme, 0.15))
    ctx.rectangle(0, S * 0.78, S, S)
    ctx.fill()
    ctx.restore()
    rrect_path(ctx, m, m, S - 2 * m, S - 2 * m, 110)
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(12)
    ctx.stroke()
    p = Painter(ctx, "colour", lw=10)
    p.motif(motifs.get(pack["icon"]), S / 2, S / 2, S * 0.66)
    return surface_to_rgba(surf)


def _line_picture(page, S, n_extra):
    """Outline drawing of a page and its fill mask; slivers too small for a finger join the outline."""
    surf, ctx = new_surface(S, S)
    ctx.set_source_rgb(1, 1, 1)
    ctx.paint()
    p = Painter(ctx, "line", lw=PAINT_LW)
    pages.draw_page(p, page, S, n_extra)
    img = surface_to_rgba(surf)
    ink = 1.0 - img[..., 0].astype(np.float32) / 255.0
    on = ink < 0.6
    comps = components(on)
    small = [c for c in comps if not finger_sized(c)]
    for _, _, _, _, _, runs in small:
        for y, s0, e0 in runs:
            on[y, s0:e0] = False
    return ink, on, len(comps) - len(small)


def colouring(pack_id, pack, n, S=1024):
    """A colouring page: white regions (alpha 255) inside thick outlines (alpha <= 0.4). The page's extras
    are added in order while it stays within PAINT_REGIONS."""
    page = PAGES[pack_id][n - 1]
    lo, hi = PAINT_REGIONS
    k = len(page.get("extra", []))
    while True:
        ink, on, count = _line_picture(page, S, k)
        if count <= hi or k == 0:
            break
        k -= 1
    if not lo <= count <= hi:
        raise ValueError(f"{pack_id} paint {n}: {count} regions, want {lo} to {hi}")
    alpha = np.where(on, np.maximum(MASK_ON_MIN, 255 - ink * 145), LINE_ALPHA).astype(np.uint8)
    shade = np.where(on, 255 - ink * 200, 40).astype(np.uint8)
    return np.dstack([shade, shade, np.where(on, shade, 60).astype(np.uint8), alpha])
