#!/usr/bin/env python3
"""The include-circle check on a small tree: two files of one folder whose .cpp files include
each other's headers fail, named both ways, whether included from the root or beside; one-way
includes, a header with no .cpp of its own and a pair across two folders pass."""
import pathlib
import subprocess
import sys
import tempfile

CHECKER = pathlib.Path(__file__).with_name("include_circles.py")


def write(root, path, text):
    file = root / path
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)


def check(root, *folders):
    return subprocess.run([sys.executable, str(CHECKER), str(root), *folders],
                          capture_output=True, text=True)


def main():
    failures = []

    def expect(condition, message):
        if not condition:
            failures.append(message)

    cases = [
        # name, files, whether it fails, a line the message holds
        ("a circle from the root",
         {"room/a.h": "", "room/a.cpp": '#include "room/a.h"\n#include "room/b.h"\n',
          "room/b.h": "", "room/b.cpp": '#include "room/b.h"\n#include "room/a.h"\n'},
         True, "room/a.cpp includes room/b.h, whose room/b.cpp includes room/a.h back"),
        ("a circle written beside",
         {"room/a.h": "", "room/a.cpp": '#include "a.h"\n#include "b.h"\n',
          "room/b.h": "", "room/b.cpp": '#include "b.h"\n#include "a.h"\n'},
         True, "room/b.cpp includes room/a.h, whose room/a.cpp includes room/b.h back"),
        ("one way only",
         {"room/a.h": "", "room/a.cpp": '#include "room/a.h"\n#include "room/b.h"\n',
          "room/b.h": "", "room/b.cpp": '#include "room/b.h"\n'}, False, ""),
        ("a header without its own .cpp",
         {"room/a.h": "", "room/a.cpp": '#include "room/a.h"\n#include "room/b.h"\n',
          "room/b.h": '#include "room/a.h"\n'}, False, ""),
        ("commented out",
         {"room/a.h": "", "room/a.cpp": '#include "room/b.h"\n',
          "room/b.h": "", "room/b.cpp": '// #include "room/a.h"\n'}, False, ""),
        ("across two folders",
         {"room/a.h": "", "room/a.cpp": '#include "hall/b.h"\n',
          "hall/b.h": "", "hall/b.cpp": '#include "room/a.h"\n'}, False, ""),
    ]
    for name, files, fails, line in cases:
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            for path, text in files.items():
                write(root, path, text)
            result = check(root, "room", "hall")
            expect(result.returncode == (1 if fails else 0),
                   f"{name}: exit {result.returncode}: {result.stderr!r}")
            expect(line in result.stderr, f"{name}: the message misses {line!r}: {result.stderr!r}")

    # With no folder named, every folder of the tree is looked at, build outputs left out.
    circle = {"a.h": "", "a.cpp": '#include "a.h"\n#include "b.h"\n',
              "b.h": "", "b.cpp": '#include "b.h"\n#include "a.h"\n'}
    for folder, fails in [("tests", True), ("tools/x", True), ("build", False), ("out", False)]:
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            for path, text in circle.items():
                write(root, f"{folder}/{path}", text)
            result = check(root)
            expect(result.returncode == (1 if fails else 0),
                   f"the whole tree with a circle in {folder}: exit {result.returncode}")

    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
