#!/usr/bin/env python3
"""Contact sheets: docs/contact/<pack>.png shows every picture of a pack with its asset name,
docs/contact/ui.png every piece of UI artwork."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import _env  # noqa: E402

_env.ensure()

import cairo  # noqa: E402

from art import packs  # noqa: E402
from art.check import pack_assets  # noqa: E402
from art.png import surface_to_rgba, write_png  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CELL_W, CELL_H, THUMB_H, COLS = 210, 196, 158, 7


def _checker(ctx, x, y, w, h):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    for i in range(0, int(w) + 16, 16):
        for j in range(0, int(h) + 16, 16):
            ctx.set_source_rgb(*((0.92, 0.92, 0.95) if (i + j) // 16 % 2 else (0.99, 0.99, 1)))
            ctx.rectangle(x + i, y + j, 16, 16)
            ctx.fill()
    ctx.restore()


def _as_shown(path):
    """A colouring picture as the paint screen shows it: white paper, outlines (mask off) in ink."""
    import numpy as np
    from art.paint import INK
    from art.png import load_rgba
    rgba = load_rgba(path)
    on = rgba[..., 3] > 102
    ink = [int(round(c * 255)) for c in INK]
    h, w = on.shape
    buf = np.zeros((h, w, 4), np.uint8)  # cairo's ARGB32 in memory: B, G, R, A
    for i, c in enumerate((ink[2], ink[1], ink[0])):
        buf[..., i] = np.where(on, 255, c)
    buf[..., 3] = 255
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    stride = surf.get_stride()
    data = np.ndarray((h, stride // 4, 4), np.uint8, surf.get_data())
    data[:, :w] = buf
    surf.mark_dirty()
    return surf


def sheet(title, entries, out, colour):
    rows = (len(entries) + COLS - 1) // COLS
    W, H = COLS * CELL_W + 20, rows * CELL_H + 80
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, W, H)
    ctx = cairo.Context(surf)
    ctx.set_source_rgb(*colour)
    ctx.paint()
    ctx.set_source_rgb(1, 1, 1)
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(34)
    ctx.move_to(20, 48)
    ctx.show_text(title)
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    for i, (label, path) in enumerate(entries):
        cx, cy = 10 + (i % COLS) * CELL_W, 70 + (i // COLS) * CELL_H
        ctx.set_source_rgb(1, 1, 1)
        ctx.rectangle(cx + 4, cy + 4, CELL_W - 8, CELL_H - 8)
        ctx.fill()
        img = _as_shown(path) if label.startswith("game_paint_") else cairo.ImageSurface.create_from_png(path)
        iw, ih = img.get_width(), img.get_height()
        k = min((CELL_W - 16) / iw, THUMB_H / ih)
        x0, y0 = cx + (CELL_W - iw * k) / 2, cy + 8 + (THUMB_H - ih * k) / 2
        _checker(ctx, x0, y0, iw * k, ih * k)
        ctx.save()
        ctx.translate(x0, y0)
        ctx.scale(k, k)
        ctx.set_source_surface(img)
        ctx.get_source().set_filter(cairo.FILTER_BEST)
        ctx.paint()
        ctx.restore()
        ctx.set_source_rgb(0.15, 0.12, 0.25)
        ctx.set_font_size(13)
        ctx.move_to(cx + 10, cy + CELL_H - 16)
        ctx.show_text(f"{label}  {iw}x{ih}")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    write_png(out, surface_to_rgba(surf)[..., :3])


def main():
    from art.paint import hexrgb
    for pid in packs.IDS:
        entries = [(name, os.path.join(ROOT, "content", "packs", pid, name + ".png")) for name in pack_assets()]
        sheet(f"{pid}  ({packs.theme_hex(pid)})", entries, os.path.join(ROOT, "docs", "contact", pid + ".png"),
              hexrgb(packs.theme_hex(pid)))
    ui_root = os.path.join(ROOT, "content", "ui")
    entries = []
    for d, _, files in sorted(os.walk(ui_root)):
        for f in sorted(files):
            if f.endswith(".png"):
                entries.append((os.path.relpath(os.path.join(d, f), ui_root)[:-4], os.path.join(d, f)))
    if entries:
        sheet("ui", entries, os.path.join(ROOT, "docs", "contact", "ui.png"), (0.3, 0.35, 0.55))


if __name__ == "__main__":
    main()
