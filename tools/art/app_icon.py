#!/usr/bin/env python3
"""The app's icon for desktops, drawn in the app's own style: a rounded tile in the four games'
colours with the smiling star of the stamps. Each size is drawn from the shapes (not scaled from
the largest), and the same drawing is written as SVG.

    python3 tools/art/app_icon.py           # write packaging/icons/hicolor/...
    python3 tools/art/app_icon.py --check   # exit status 1 when a file differs from a fresh build
"""
import io
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import _env  # noqa: E402

_env.ensure()

import cairo  # noqa: E402

from art import motifs  # noqa: E402
from art.paint import GREEN, PINK, PURPLE, TEAL, INK, Painter, rrect_path  # noqa: E402
from art.png import surface_to_rgba, write_png  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
SVG_SIZE = 256


def app_id():
    text = open(os.path.join(ROOT, "cmake", "install.cmake"), encoding="utf-8").read()
    return re.search(r'set\(PLAYPACKS_APP_ID "([^"]+)"', text).group(1)


def draw(ctx, S):
    m, r = S * 0.06, S * 0.2
    w = S - 2 * m
    rrect_path(ctx, m + S * 0.015, m + S * 0.03, w, w, r)
    ctx.set_source_rgba(0.1, 0.05, 0.25, 0.25)
    ctx.fill()
    # The four games' colours (puzzle, paint, memory, differences), one per quarter.
    ctx.save()
    rrect_path(ctx, m, m, w, w, r)
    ctx.clip()
    half = S / 2
    for (x, y), col in zip(((0, 0), (half, 0), (0, half), (half, half)), (GREEN, PINK, PURPLE, TEAL)):
        ctx.rectangle(x, y, half, half)
        ctx.set_source_rgb(*col)
        ctx.fill()
    ctx.restore()
    rrect_path(ctx, m, m, w, w, r)
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(max(1.0, S * 0.035))
    ctx.stroke()
    p = Painter(ctx, "colour", lw=max(0.8, S * 0.03))
    p.motif(motifs.get("star"), S / 2, S / 2 + S * 0.01, S * 0.74)


def draw_maskable(ctx, S):
    """The same tile for launchers that cut their own shape: the colours fill the square to its
    edges and the star keeps within the middle circle every mask leaves (80 % across)."""
    half = S / 2
    for (x, y), col in zip(((0, 0), (half, 0), (0, half), (half, half)), (GREEN, PINK, PURPLE, TEAL)):
        ctx.rectangle(x, y, half, half)
        ctx.set_source_rgb(*col)
        ctx.fill()
    p = Painter(ctx, "colour", lw=max(0.8, S * 0.024))
    p.motif(motifs.get("star"), S / 2, S / 2 + S * 0.008, S * 0.56)


def png(S):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, S, S)
    ctx = cairo.Context(surf)
    ctx.set_antialias(cairo.ANTIALIAS_GRAY)
    draw(ctx, S)
    return surface_to_rgba(surf)


def svg():
    out = io.BytesIO()
    surf = cairo.SVGSurface(out, SVG_SIZE, SVG_SIZE)
    surf.set_document_unit(cairo.SVG_UNIT_PX)
    draw(cairo.Context(surf), SVG_SIZE)
    surf.finish()
    return out.getvalue()


def outputs():
    base = os.path.join(ROOT, "packaging", "icons", "hicolor")
    name = app_id()
    files = {os.path.join(base, f"{s}x{s}", "apps", name + ".png"): ("png", s) for s in SIZES}
    files[os.path.join(base, "scalable", "apps", name + ".svg")] = ("svg", SVG_SIZE)
    return files


def render(kind, size, path):
    if kind == "svg":
        with open(path, "wb") as f:
            f.write(svg())
    else:
        write_png(path, png(size))


def main(argv):
    check = "--check" in argv
    stale = []
    for path, (kind, size) in outputs().items():
        target = path + ".new" if check else path
        os.makedirs(os.path.dirname(path), exist_ok=True)
        render(kind, size, target)
        if check:
            same = os.path.exists(path) and open(path, "rb").read() == open(target, "rb").read()
            os.remove(target)
            if not same:
                stale.append(os.path.relpath(path, ROOT))
    for s in stale:
        print(f"app icon: {s} is not what tools/art/app_icon.py draws: rebuild it")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
