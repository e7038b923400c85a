#!/usr/bin/env python3
"""Fails when two files of one folder include each other's headers: a .cpp includes a header of
its folder whose own .cpp includes the first file's header back. Such a pair is one piece of
code split in two, each half calling into the other (a child that calls back into its screen);
the lower half should raise an event or take a callback instead.

Usage: include_circles.py [ROOT] [FOLDER...]   (ROOT defaults to the repository, the folders to
every folder of ROOT but hidden ones and build outputs)
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
BUILD_OUTPUTS = {"build", "out"}


def every_folder(root):
    return sorted(d.name for d in root.iterdir()
                  if d.is_dir() and not d.name.startswith(".") and d.name not in BUILD_OUTPUTS)


def included(root, source):
    """The repository paths of the headers a file includes (from the root or beside it)."""
    out = set()
    for line in source.read_text(errors="replace").splitlines():
        match = INCLUDE.match(line)
        if not match:
            continue
        name = match.group(1)
        beside = source.parent / name
        target = beside if beside.is_file() else root / name
        if target.is_file():
            out.add(target.resolve().relative_to(root))
    return out


def circles(root, folders):
    found = []
    for folder in folders:
        base = root / folder
        if not base.is_dir():
            continue
        for source in sorted(base.rglob("*.cpp")):
            own = source.with_suffix(".h").relative_to(root)
            for header in sorted(included(root, source)):
                if header.parent != own.parent or header == own or header.suffix != ".h":
                    continue
                other = root / header.with_suffix(".cpp")
                if other.is_file() and own in included(root, other):
                    found.append(f"{source.relative_to(root)} includes {header}, whose "
                                 f"{other.relative_to(root)} includes {own} back")
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                        pathlib.Path(__file__).resolve().parents[2]).resolve()
    folders = sys.argv[2:] or every_folder(root)
    found = circles(root, folders)
    for line in found:
        print(line, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
