#!/usr/bin/env python3
"""Assembles the browser build: the page, the compiled app, the content as separate files, the
app's icons, Brotli and gzip copies of every file that shrinks, an index naming each file with
its content hash and size, and the service worker stamped with a version drawn from them all.

The index lets an update tell which files changed (web/sw.js), and the page count every byte of
the first visit from the first one (web/loader.js)."""
import argparse
import concurrent.futures
import gzip
import hashlib
import json
import os
import pathlib
import shutil
import subprocess
import sys

import brotli
import cairo

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from art import app_icon  # noqa: E402

ICON_SIZES = (192, 512)
PAGE_FILES = ("index.html", "delivery.js", "loader.js", "manifest.webmanifest", "unsupported.html")
PROGRAM_FILES = ("playpacks.js", "playpacks.wasm")
# Files the page fetches itself before the program starts, beside the start-up content.
SHELL = ("index.html", "delivery.js", "loader.js", "playpacks.js", "playpacks.wasm", "manifest.webmanifest",
         "icons/icon-192.png")
# Kept by the service worker too, though only the browser asks for them.
EXTRAS = ("unsupported.html", "icons/icon-512.png", "icons/maskable-192.png",
          "icons/maskable-512.png")
INDEX = "content-index.json"
WORKER = "sw.js"
# Already compressed: a second pass gains nothing.
PACKED_ENDINGS = (".png", ".ogg", ".br", ".gz")
# A copy is kept only when it saves at least this share of the file.
MIN_SAVING = 0.05
# Stamped into the page so its progress counts from the first byte: the first visit's bytes.
FIRST_BYTES_MARK = "@FIRST_BYTES@"
FIRST_BYTES_WIDTH = 10
# The version, stamped into the page and the worker. The page's stamp holds a placeholder of the
# same length while the version is drawn from every file, the page among them.
VERSION_MARK = "@VERSION@"
VERSION_DIGITS = 16
VERSION_PLACEHOLDER = "." * VERSION_DIGITS


def draw_icon(size, maskable, path):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    ctx = cairo.Context(surface)
    ctx.set_antialias(cairo.ANTIALIAS_GRAY)
    (app_icon.draw_maskable if maskable else app_icon.draw)(ctx, size)
    surface.write_to_png(str(path))


# Needed first by a game, never before one: fetched after Home, and waited for with a pack
# (the app's ContentDelivery::kLaterFolder).
LATER_FILES = ("music/music_pack.ogg",)
LATER_FOLDERS = ("ui/paint", "ui/puzzle", "ui/differences", "ui/memory", "ui/end")
# The paint game's stamp sounds, which it reads as a stamp first lands.
LATER_PREFIXES = ("sounds/stamp_",)


def language_fonts(content):
    """{language: its own fonts} from fonts/fonts.txt: the fonts that only some languages draw
    with (a script's own font); a font every language uses is not anyone's own."""
    listing = content / "fonts" / "fonts.txt"
    if not listing.exists():
        return {}
    lines = [line.split() for line in listing.read_text().splitlines()
             if line.strip() and not line.lstrip().startswith("#")]
    shared = set.intersection(*(set(files) for _, *files in lines)) if lines else set()
    return {language: [f"fonts/{f}" for f in files if f not in shared]
            for language, *files in lines if set(files) - shared}


def split_content(content):
    """The files the app needs from the start, each pack's pictures, which the page fetches
    when the child opens that pack, the files that come after Home, and each language's own
    fonts, which come at the start only for the device's language. Home shows every pack's
    icon, so those come at the start."""
    languages = language_fonts(content)
    own_fonts = {f for files in languages.values() for f in files}
    startup, folders, later = [], {}, []
    for path in sorted(p for p in content.rglob("*") if p.is_file()):
        name = str(path.relative_to(content))
        parts = pathlib.PurePosixPath(name).parts
        if name in own_fonts:
            continue
        if len(parts) == 3 and parts[0] == "packs" and parts[2] != "pack_icon.png":
            folders.setdefault(f"packs/{parts[1]}", []).append(name)
        elif name in LATER_FILES or name.startswith(
                tuple(f + "/" for f in LATER_FOLDERS) + LATER_PREFIXES):
            later.append(name)
        else:
            startup.append(name)
    return startup, folders, later, languages


# Hex digits of SHA-256 kept in the index: plenty to tell versions of one file apart.
HASH_DIGITS = 20


def file_hash(data):
    return hashlib.sha256(data).hexdigest()[:HASH_DIGITS]


def write_compressed(path):
    """path.br and path.gz beside path where they save enough; stale copies go."""
    data = path.read_bytes()
    for ending, pack in ((".br", lambda d: brotli.compress(d, quality=11)),
                         (".gz", lambda d: gzip.compress(d, 9, mtime=0))):
        copy = path.with_name(path.name + ending)
        if copy.exists() and copy.stat().st_mtime >= path.stat().st_mtime:
            continue
        copy.unlink(missing_ok=True)
        if path.name.endswith(PACKED_ENDINGS) or len(data) < 256:
            continue
        packed = pack(data)
        if len(packed) <= len(data) * (1 - MIN_SAVING):
            copy.write_bytes(packed)


def served_files(out):
    """Every file the site serves but the index and the worker, by its address in the site."""
    return sorted(str(p.relative_to(out)) for p in out.rglob("*")
                  if p.is_file() and not p.name.endswith((".br", ".gz"))
                  and str(p.relative_to(out)) not in (INDEX, WORKER))


def stamp_first_bytes(out, files, startup):
    """Writes the first visit's byte count into the page, which is one of those bytes."""
    page = out / "index.html"
    text = page.read_text()
    if FIRST_BYTES_MARK not in text:
        return
    placeholder = "0" * FIRST_BYTES_WIDTH
    text = text.replace(FIRST_BYTES_MARK, placeholder)
    others = sum(files[name]["size"] for name in SHELL if name != "index.html")
    others += sum(files["content/" + name]["size"] for name in startup)
    total = others + len(text.encode())
    page.write_text(text.replace(placeholder, str(total).rjust(FIRST_BYTES_WIDTH, "0")))


def unstamp_version(out, previous):
    """Puts the placeholder where the page names its version (the template's mark, or the
    version of an earlier finish)."""
    page = out / "index.html"
    text = page.read_text()
    for mark in (VERSION_MARK, previous and previous["version"]):
        if mark:
            text = text.replace(mark, VERSION_PLACEHOLDER)
    page.write_text(text)


def stamp_version(out, version):
    page = out / "index.html"
    page.write_text(page.read_text().replace(VERSION_PLACEHOLDER, version))


def finish(out, worker_template):
    """Indexes, compresses and versions an assembled site; run again after a file changes."""
    index_path = out / INDEX
    previous = json.loads(index_path.read_text()) if index_path.exists() else None
    unstamp_version(out, previous)
    startup, folders, later, languages = split_content(out / "content")
    if previous:
        # The grouping is the assembled site's; a republished one keeps it.
        startup, folders, later = previous["startup"], previous["folders"], previous["later"]
        languages = previous.get("languages", {})

    def describe():
        return {name: {"hash": file_hash((out / name).read_bytes()),
                       "size": (out / name).stat().st_size} for name in served_files(out)}

    files = describe()
    stamp_first_bytes(out, files, startup)
    files = describe()
    digest = hashlib.sha256()
    for name, info in files.items():
        digest.update(f"{name} {info['hash']}\n".encode())
    version = digest.hexdigest()[:VERSION_DIGITS]
    stamp_version(out, version)
    files["index.html"] = {"hash": file_hash((out / "index.html").read_bytes()),
                           "size": (out / "index.html").stat().st_size}
    index = {"version": version, "shell": list(SHELL), "extras": list(EXTRAS),
             "startup": startup, "folders": folders, "later": later, "languages": languages,
             "files": files}
    index_path.write_text(json.dumps(index, indent=1) + "\n")
    (out / WORKER).write_text(worker_template.replace(VERSION_MARK, version))
    for path in out.rglob("*"):
        if path.is_file() and not path.name.endswith((".br", ".gz")):
            write_compressed(path)
    return version


# Lossless PNG recompression (Debian's optipng), each result kept by its source's hash so a
# later build copies it instead of recompressing.
PNG_SHRINK = ("optipng", "-quiet", "-o2", "-strip", "all")
PNG_CACHE = pathlib.Path(os.environ.get("XDG_CACHE_HOME") or pathlib.Path.home() / ".cache") \
    / "playpacks-web" / "png-optipng-o2"


def shrink_pngs(folder, cache=PNG_CACHE, jobs=int(os.environ.get("PLAYPACKS_JOBS") or 4)):
    """Rewrites every PNG under `folder` losslessly smaller: the same pixels in fewer bytes."""
    if not shutil.which(PNG_SHRINK[0]):
        print(f"package: {PNG_SHRINK[0]} is missing; the pictures are sent as drawn",
              file=sys.stderr)
        return
    cache.mkdir(parents=True, exist_ok=True)
    todo = []
    for path in sorted(folder.rglob("*.png")):
        kept = cache / (hashlib.sha256(path.read_bytes()).hexdigest()[:32] + ".png")
        if kept.exists():
            shutil.copyfile(kept, path)
        else:
            todo.append((path, kept))

    def shrink(item):
        path, kept = item
        subprocess.run([*PNG_SHRINK, str(path)], check=True)
        # Whole or not at all, as another build may read the cache meanwhile.
        partial = kept.with_name(f"{kept.name}.{os.getpid()}.part")
        shutil.copyfile(path, partial)
        partial.replace(kept)

    with concurrent.futures.ThreadPoolExecutor(max(1, jobs)) as pool:
        list(pool.map(shrink, todo))


def assemble(source, build, out):
    content = source / "content"
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    for name in PAGE_FILES:
        shutil.copy2(source / "web" / name, out / name)
    for name in PROGRAM_FILES:
        shutil.copy2(build / name, out / name)
    shutil.copytree(content, out / "content")
    (out / "icons").mkdir()
    for size in ICON_SIZES:
        draw_icon(size, False, out / "icons" / f"icon-{size}.png")
        draw_icon(size, True, out / "icons" / f"maskable-{size}.png")
    shrink_pngs(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", required=True, type=pathlib.Path, help="the repository")
    parser.add_argument("--build", required=True, type=pathlib.Path, help="the emscripten build")
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()
    assemble(args.source, args.build, args.out)
    finish(args.out, (args.source / "web" / WORKER).read_text())
    return 0


if __name__ == "__main__":
    sys.exit(main())
