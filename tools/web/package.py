#!/usr/bin/env python3
"""Assembles the browser build: the page, the compiled app, the content as separate files with
an index the page loads from, the app's icons, and the service worker stamped with a version
drawn from everything it serves."""
import argparse
import hashlib
import json
import pathlib
import shutil
import sys

import cairo

ICON_SIZES = (192, 512)


def make_icon(content, size, path):
    """The splash's look: the home background with the app's spinner art in the middle."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    cr = cairo.Context(surface)
    background = cairo.ImageSurface.create_from_png(str(content / "ui/home/bg_home.png"))
    scale = size / min(background.get_width(), background.get_height())
    cr.save()
    cr.scale(scale, scale)
    cr.set_source_surface(background, -(background.get_width() * scale - size) / 2 / scale,
                          -(background.get_height() * scale - size) / 2 / scale)
    cr.paint()
    cr.restore()
    # Maskable icons keep their subject within the middle 80%.
    mark = cairo.ImageSurface.create_from_png(str(content / "ui/common/loading.png"))
    side = size * 0.55
    s = side / max(mark.get_width(), mark.get_height())
    cr.translate((size - mark.get_width() * s) / 2, (size - mark.get_height() * s) / 2)
    cr.scale(s, s)
    cr.set_source_surface(mark, 0, 0)
    cr.paint()
    surface.write_to_png(str(path))


def split_content(content):
    """The files the app needs from the start, and each pack's pictures, which the page fetches
    when the child opens that pack. Home shows every pack's icon, so those come at the start."""
    startup, folders = [], {}
    for path in sorted(p for p in content.rglob("*") if p.is_file()):
        name = str(path.relative_to(content))
        parts = pathlib.PurePosixPath(name).parts
        if len(parts) == 3 and parts[0] == "packs" and parts[2] != "pack_icon.png":
            folders.setdefault(f"packs/{parts[1]}", []).append(name)
        else:
            startup.append(name)
    return startup, folders


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", required=True, type=pathlib.Path, help="the repository")
    parser.add_argument("--build", required=True, type=pathlib.Path, help="the emscripten build")
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()
    out, content = args.out, args.source / "content"
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    for name in ("index.html", "loader.js", "manifest.webmanifest"):
        shutil.copy2(args.source / "web" / name, out / name)
    for name in ("playpacks.js", "playpacks.wasm"):
        shutil.copy2(args.build / name, out / name)
    shutil.copytree(content, out / "content")
    (out / "icons").mkdir()
    for size in ICON_SIZES:
        make_icon(content, size, out / "icons" / f"icon-{size}.png")

    digest = hashlib.sha256()
    for path in sorted(p for p in out.rglob("*") if p.is_file()):
        digest.update(str(path.relative_to(out)).encode())
        digest.update(path.read_bytes())
    version = digest.hexdigest()[:16]
    startup, folders = split_content(content)
    index = {"version": version, "startup": startup, "folders": folders}
    (out / "content-index.json").write_text(json.dumps(index, indent=1) + "\n")
    worker = (args.source / "web" / "sw.js").read_text()
    (out / "sw.js").write_text(worker.replace("@VERSION@", version))
    return 0


if __name__ == "__main__":
    sys.exit(main())
