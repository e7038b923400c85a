#!/usr/bin/env python3
"""The layer check on a small tree: a lower folder including a higher one fails, by name and
line, whether written from the root or relative; includes of allowed folders, of the folder
itself and of generated headers pass and leave the stamp.

Given the folders the build lets each library include (--layer FOLDER=ALLOWED,...), it also
checks the build's own layers: games/ and shell/ may not include the self-play tools of
autoplay/, while autoplay/ may include the games.

Usage: layers_test.py [--layer FOLDER=DIR,DIR... ...]"""
import argparse
import pathlib
import subprocess
import sys
import tempfile

CHECKER = pathlib.Path(__file__).with_name("layers.py")


def write(root, path, text):
    file = root / path
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)


def check(root, folder, *allowed, stamp=None):
    command = [sys.executable, str(CHECKER), "--root", str(root), "--folder", folder,
               "--allow", *allowed]
    if stamp:
        command += ["--stamp", str(stamp)]
    return subprocess.run(command, capture_output=True, text=True)


def build_layers(layers, expect):
    """The build's allow lists on a tree where games/ and shell/ include autoplay/ and autoplay/
    includes games/."""
    for folder in ("games", "shell", "autoplay"):
        expect(folder in layers, f"no --layer given for {folder}")
    if not all(folder in layers for folder in ("games", "shell", "autoplay")):
        return
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        write(root, "autoplay/player.h", '#pragma once\n#include "games/game.h"\n')
        write(root, "games/game.h", "#pragma once\n")
        write(root, "shell/screen.h", "#pragma once\n")
        for below in ("games", "shell"):
            write(root, f"{below}/uses_autoplay.cpp", '#include "autoplay/player.h"\n')
            result = check(root, below, *layers[below])
            expect(result.returncode == 1 and "autoplay/player.h" in result.stderr,
                   f"{below}/ may include autoplay/: exit {result.returncode} {result.stderr!r}")
            (root / below / "uses_autoplay.cpp").unlink()
        result = check(root, "autoplay", *layers["autoplay"])
        expect(result.returncode == 0, f"autoplay/ may not include games/: {result.stderr!r}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--layer", action="append", default=[])
    args = parser.parse_args()
    layers = {}
    for entry in args.layer:
        folder, _, allowed = entry.partition("=")
        layers[folder] = [a for a in allowed.split(",") if a]
    failures = []

    def expect(condition, message):
        if not condition:
            failures.append(message)

    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        write(root, "engine/core/log.h", "#pragma once\n")
        write(root, "low/a.h", '#pragma once\n#include "engine/core/log.h"\n')
        write(root, "low/a.cpp", '#include "low/a.h"\n#include "a.h"\n#include "build_version.h"\n')
        write(root, "high/b.h", '#pragma once\n#include "low/a.h"\n')
        write(root, "lowish/c.h", "#pragma once\n")

        stamp = root / "out" / "low.ok"
        clean = check(root, "low", "engine/core", stamp=stamp)
        expect(clean.returncode == 0, f"a clean folder fails: {clean.stderr}")
        expect(stamp.is_file(), "a clean folder leaves no stamp")

        cases = [
            ("from the root", "low/up.h", '#include "high/b.h"\n', "low/up.h:1", "high/b.h"),
            ("relative", "low/deep/up.cpp", '// why\n#include "../../high/b.h"\n',
             "low/deep/up.cpp:2", "../../high/b.h"),
            ("a sibling", "low/side.cpp", '#include "lowish/c.h"\n', "low/side.cpp:1",
             "lowish/c.h"),
            ("an engine module not declared", "low/eng.cpp", '#include "engine/ui/x.h"\n',
             "low/eng.cpp:1", "engine/ui/x.h"),
        ]
        write(root, "engine/ui/x.h", "#pragma once\n")
        for name, path, text, where, included in cases:
            write(root, path, text)
            stamp.unlink(missing_ok=True)
            result = check(root, "low", "engine/core", stamp=stamp)
            expect(result.returncode == 1, f"{name}: exit {result.returncode}, not 1")
            expect(where in result.stderr and included in result.stderr,
                   f"{name}: the message misses {where} or {included}: {result.stderr!r}")
            expect(not stamp.exists(), f"{name}: a failing check leaves the stamp")
            (root / path).unlink()

        # Commented out, an include is no include; a higher folder may include a lower one.
        write(root, "low/note.cpp", '// #include "high/b.h"\n')
        expect(check(root, "low", "engine/core").returncode == 0, "a commented include fails")
        up = check(root, "high", "low", "engine/core")
        expect(up.returncode == 0, f"including downwards fails: {up.stderr}")

    if args.layer:
        build_layers(layers, expect)

    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
