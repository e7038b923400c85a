#!/usr/bin/env python3
"""Rebuild every pack picture and the app's UI artwork, byte for byte the same on every run.

    python3 tools/art/build.py            # everything
    python3 tools/art/build.py natal ui   # only some packs and/or the UI
    python3 tools/art/build.py --paint    # only the colouring pictures (of all or of the packs named)
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import _env  # noqa: E402

_env.ensure()

from multiprocessing import Pool  # noqa: E402

from art import kinds, packs  # noqa: E402
from art.png import write_png  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PACKS_DIR = os.path.join(ROOT, "content", "packs")


def _out(pack_id, name):
    return os.path.join(PACKS_DIR, pack_id, name + ".png")


def run(task):
    kind, pack_id, n = task
    pack = packs.PACKS[pack_id]
    if kind == "icon":
        write_png(_out(pack_id, "pack_icon"), kinds.pack_icon(pack_id, pack))
    elif kind == "puzzle":
        write_png(_out(pack_id, f"game_puzzle_{n}"), kinds.puzzle(pack_id, pack, n))
    elif kind == "memory":
        write_png(_out(pack_id, f"game_memory_{n}"), kinds.memory_face(pack_id, pack, n))
    elif kind == "back":
        write_png(_out(pack_id, "game_memory_back"), kinds.memory_back(pack_id, pack))
    elif kind == "paint":
        write_png(_out(pack_id, f"game_paint_{n}"), kinds.colouring(pack_id, pack, n))
    elif kind == "errors":
        a, b, d = kinds.differences(pack_id, pack, n)
        write_png(_out(pack_id, f"game_errors_{n}_a"), a)
        write_png(_out(pack_id, f"game_errors_{n}_b"), b)
        write_png(_out(pack_id, f"game_errors_{n}_d"), d)
    elif kind == "ui":
        from art import ui
        ui.build(n, os.path.join(ROOT, "content", "ui"))
    return task


def tasks_for(pack_id):
    out = [("icon", pack_id, 0), ("back", pack_id, 0)]
    out += [("puzzle", pack_id, n) for n in range(1, 5)]
    out += [("paint", pack_id, n) for n in range(1, 5)]
    out += [("errors", pack_id, n) for n in range(1, 5)]
    out += [("memory", pack_id, n) for n in range(1, 13)]
    return out


def main(argv):
    paint_only = "--paint" in argv
    argv = [a for a in argv if a != "--paint"]
    wanted = argv or packs.IDS + ([] if paint_only else ["ui"])
    tasks = []
    for w in wanted:
        if w == "ui":
            from art import ui
            tasks += [("ui", "natal", i) for i in range(len(ui.JOBS))]
        else:
            os.makedirs(os.path.join(PACKS_DIR, w), exist_ok=True)
            tasks += [t for t in tasks_for(w) if t[0] == "paint" or not paint_only]
    themes = {pid: packs.theme_hex(pid) for pid in packs.IDS}
    with open(os.path.join(PACKS_DIR, "themes.json"), "w") as f:
        json.dump(themes, f, indent=2, sort_keys=True)
        f.write("\n")
    # PLAYPACKS_JOBS caps the workers on a machine shared by several builds.
    with Pool(int(os.environ.get("PLAYPACKS_JOBS", 0)) or os.cpu_count()) as pool:
        for _ in pool.imap_unordered(run, tasks):
            pass
    print(f"built {len(tasks)} jobs")


if __name__ == "__main__":
    main(sys.argv[1:])
