#!/usr/bin/env python3
"""Fails when a folder includes a header from a folder it may not depend on.

The build runs it for every library before that library compiles, with the folders the
library's declared dependencies bring (CMakeLists.txt, pp_layer): an include of any other folder
of the repository (a higher layer, a sibling, tests/) stops the build. Every source and header
of the folder is read, so a header nobody compiles yet is checked too.

Usage: layers.py --root REPO --folder DIR --allow DIR... [--stamp FILE]
"""
import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = (".cpp", ".h")


def within(path, folder):
    """Whether the repository path lies in the folder, compared by whole path components."""
    return path.parts[: len(folder.parts)] == folder.parts


def resolve(root, including, name):
    """The included file as a repository path, or None for a file outside the repository."""
    beside = (including.parent / name).resolve()
    if beside.is_file():
        try:
            return beside.relative_to(root)
        except ValueError:
            return None
    target = pathlib.PurePosixPath(name)
    # From the repository root: only a name whose first part is one of its folders.
    if len(target.parts) > 1 and target.parts[0] not in (".", "..") and (root / target.parts[0]).is_dir():
        return pathlib.Path(*target.parts)
    return None


def violations(root, folder, allowed):
    found = []
    for path in sorted((root / folder).rglob("*")):
        if path.suffix not in SOURCES or not path.is_file():
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = resolve(root, path, match.group(1))
            if target is None or any(within(target, a) for a in allowed):
                continue
            found.append(f"{path.relative_to(root)}:{number}: includes \"{match.group(1)}\", "
                         f"but {folder} may include only {', '.join(map(str, allowed))}")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--folder", required=True)
    parser.add_argument("--allow", nargs="+", required=True)
    parser.add_argument("--stamp")
    args = parser.parse_args()
    root = pathlib.Path(args.root).resolve()
    folder = pathlib.Path(args.folder)
    allowed = sorted({pathlib.Path(a) for a in args.allow} | {folder})
    found = violations(root, folder, allowed)
    for line in found:
        print(line, file=sys.stderr)
    if found:
        return 1
    if args.stamp:
        stamp = pathlib.Path(args.stamp)
        stamp.parent.mkdir(parents=True, exist_ok=True)
        stamp.write_text("ok\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
