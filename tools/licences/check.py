#!/usr/bin/env python3
"""Checks that content/LICENSES names every library the program ships: the ones it links
directly, and what those bring along (libpng: zlib; vorbisfile:
libvorbis and libogg). The C and C++ runtimes belong to the system.

    tools/licences/check.py BINARY [LICENSES]
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# soname stem -> the name its section in LICENSES carries
NAMES = {
    "libsqlite3": "SQLite", "libpng16": "libpng", "libvorbisfile": "libvorbis", "libvorbis": "libvorbis",
    "libogg": "libogg", "libSDL2_ttf-2.0": "SDL2_ttf", "libSDL2-2.0": "SDL2", "libGLESv2": "libglvnd",
    "libfreetype": "FreeType", "libharfbuzz": "HarfBuzz", "libz": "zlib",
    "libjpeg": "libjpeg-turbo",
}
SYSTEM = {"libstdc++", "libm", "libgcc_s", "libc", "ld-linux-x86-64", "ld-linux-aarch64"}
# Libraries whose own dependencies the app ships with them.
BRING_ALONG = {"libSDL2_ttf-2.0", "libpng16", "libvorbisfile"}
# What the linked libraries bring that belongs to the system's window and sound.
PLATFORM = re.compile(r"^lib(X|xcb|wayland|asound|pulse|drm|gbm|GLdispatch|dbus|glib|graphite2|brotli"
                      r"|decor|xkbcommon|samplerate|systemd|bsd|md|pcre|ffi|expat|gcrypt|lzma|zstd|lz4"
                      r"|gpg-error|cap|sndfile|FLAC|opus|mpg123|mp3lame|vorbisenc|asyncns)")


def stem(soname):
    return re.sub(r"\.so(\.\d+)*$", "", soname)


def needed(path):
    out = subprocess.run(["readelf", "-d", path], capture_output=True, text=True, check=True).stdout
    return re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", out)


def resolve(soname):
    out = subprocess.run(["ldconfig", "-p"], capture_output=True, text=True).stdout
    m = re.search(r"^\s*" + re.escape(soname) + r" \(.*x86-64.*\) => (\S+)$", out, re.M) or \
        re.search(r"^\s*" + re.escape(soname) + r" .*=> (\S+)$", out, re.M)
    return m.group(1) if m else None


def main(argv):
    if not argv:
        print(__doc__)
        return 2
    binary = argv[0]
    licences = open(argv[1] if len(argv) > 1 else os.path.join(ROOT, "content", "LICENSES")).read()
    shipped = []
    for so in needed(binary):
        s = stem(so)
        if s in SYSTEM:
            continue
        shipped.append(s)
        if s in BRING_ALONG and (path := resolve(so)):
            shipped += [stem(d) for d in needed(path) if stem(d) not in SYSTEM and not PLATFORM.match(stem(d))]
    problems = []
    for s in dict.fromkeys(shipped):
        name = NAMES.get(s)
        if not name:
            problems.append(f"{s}: linked, but not known here; add it to LICENSES and to NAMES")
        elif not re.search(r"^" + re.escape(name) + r"\b.*\n-+$", licences, re.M) and \
                not re.search(r"^.*\b" + re.escape(name) + r"\b.*\n-+$", licences, re.M):
            problems.append(f"{s}: LICENSES has no section for {name}")
    for p in problems:
        print(p)
    print("licences:", "FAILED" if problems else f"ok ({len(set(shipped))} libraries)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
