#!/usr/bin/env python3
"""Content checks for the pack pictures and the UI artwork; exits non-zero on any failure."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import _env  # noqa: E402

_env.ensure()

import numpy as np  # noqa: E402

from art.png import load_rgba  # noqa: E402
from art.regions import components, finger_sized  # noqa: E402
from art.visibility import min_strong, strong_change  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PACK_IDS = ["amigos", "aniversario", "arcoiris", "comidinhas", "diadia", "flores", "ginastica", "natal",
            "princesa", "verao", "viagem"]
SLOTS = 7


def pack_assets():
    names = ["pack_icon", "game_memory_back"]
    names += [f"game_memory_{n}" for n in range(1, 13)]
    names += [f"game_puzzle_{n}" for n in range(1, 5)]
    names += [f"game_paint_{n}" for n in range(1, 5)]
    for n in range(1, 5):
        names += [f"game_errors_{n}_a", f"game_errors_{n}_b", f"game_errors_{n}_d"]
    return names


def check_map(ref, a, b):
    """Problems with a differences map and its two pictures (empty list when all is well)."""
    errs = []
    red, green = ref[..., 0].astype(int), ref[..., 1].astype(int)
    codes = sorted(set(np.unique(red[red >= 100]).tolist()))
    want = [100 + 20 * s for s in range(SLOTS)]
    if codes != want:
        errs.append(f"red codes {codes}, want {want}")
    inside_any = red >= 100
    for code in codes:
        area = red == code
        centres = np.argwhere(green == code)
        if len(centres) != 1:
            errs.append(f"code {code}: {len(centres)} centre pixels, want 1")
        elif not area[tuple(centres[0])]:
            errs.append(f"code {code}: centre pixel lies outside its area")
        ys, xs = np.nonzero(area)
        if xs.max() - xs.min() + 1 < 70 or ys.max() - ys.min() + 1 < 70:
            errs.append(f"code {code}: area smaller than a finger")
        if len(components(area)) != 1:
            errs.append(f"code {code}: area is not one piece")
        if not (a[area] != b[area]).any():
            errs.append(f"code {code}: A and B are the same inside the area")
        else:
            strong, need = strong_change(a, b, area), min_strong(a.shape[1], a.shape[0])
            if strong < need:
                errs.append(f"code {code}: only {strong} pixels changed strongly, want at least "
                            f"{int(need + 0.999)} (0.2 % of the picture) for a small child to see it")
    stray = (green > 0) & ~np.isin(green, codes)
    if stray.any():
        errs.append(f"{int(stray.sum())} pixels with a green value that is no code")
    if a.shape != b.shape:
        errs.append(f"A is {a.shape}, B is {b.shape}")
    elif (a[~inside_any] != b[~inside_any]).any():
        errs.append("A and B differ outside every difference area")
    return errs


def check_colouring(img):
    """Problems with a colouring picture."""
    alpha = img[..., 3].astype(np.float32) / 255.0
    on = alpha > 0.4
    errs = []
    rgb_on = img[on][:, :3]
    if (rgb_on.min(axis=1) < 200).mean() > 0.02:
        errs.append("fillable pixels are not white")
    comps = components(on)
    small = [c for c in comps if not finger_sized(c)]
    if small:
        errs.append(f"{len(small)} fillable regions too small for a finger")
    if not 10 <= len(comps) <= 40:
        errs.append(f"{len(comps)} fillable regions, want 10 to 40")
    return errs


def main():
    failures = []
    packs_dir = os.path.join(ROOT, "content", "packs")
    themes_path = os.path.join(packs_dir, "themes.json")
    try:
        themes = json.load(open(themes_path))
        missing = [p for p in PACK_IDS if p not in themes]
        if missing:
            failures.append(f"themes.json lacks {missing}")
    except (OSError, ValueError) as e:
        failures.append(f"themes.json: {e}")
    for pid in PACK_IDS:
        imgs = {}
        for name in pack_assets():
            path = os.path.join(packs_dir, pid, name + ".png")
            try:
                imgs[name] = load_rgba(path)
            except Exception as e:  # a missing or broken file
                failures.append(f"{pid}/{name}: does not decode ({e})")
        for name, img in imgs.items():
            h, w = img.shape[:2]
            if name.startswith("game_puzzle_") and w * 3 != h * 4:
                failures.append(f"{pid}/{name}: {w}x{h} is not 4:3")
            if name.startswith("game_memory_") and w != h:
                failures.append(f"{pid}/{name}: card face is not square")
        for n in range(1, 5):
            keys = [f"game_errors_{n}_{v}" for v in "abd"]
            if all(k in imgs for k in keys):
                a, b, d = (imgs[k] for k in keys)
                if d.shape[:2] != a.shape[:2]:
                    failures.append(f"{pid}/game_errors_{n}_d: size differs from A")
                    continue
                failures += [f"{pid}/game_errors_{n}: {e}" for e in check_map(d, a[..., :3], b[..., :3])]
            key = f"game_paint_{n}"
            if key in imgs:
                failures += [f"{pid}/{key}: {e}" for e in check_colouring(imgs[key])]
    ui_dir = os.path.join(ROOT, "content", "ui")
    ui_count = 0
    for d, _, files in os.walk(ui_dir):
        for f in files:
            if f.endswith(".png"):
                ui_count += 1
                try:
                    load_rgba(os.path.join(d, f))
                except Exception as e:
                    failures.append(f"ui/{f}: does not decode ({e})")
    for rel in REQUIRED_UI:
        if not os.path.exists(os.path.join(ui_dir, rel + ".png")):
            failures.append(f"ui/{rel}: missing")
    stamps_dir = os.path.join(ui_dir, "paint", "stamps")
    n_stamps = len([f for f in os.listdir(stamps_dir) if f.endswith(".png")]) if os.path.isdir(stamps_dir) else 0
    if n_stamps < MIN_STAMPS:
        failures.append(f"ui/paint/stamps: {n_stamps} stamps, want at least {MIN_STAMPS}")
    for f in failures:
        print("FAIL", f)
    print(f"content check: {len(PACK_IDS)} packs, {ui_count} UI pictures, {len(failures)} failures")
    return 1 if failures else 0


# The UI artwork the screens expect: buttons, keypad, tab sprites, stamps, marks, particles, placeholder.
REQUIRED_UI = (["common/btn_" + n for n in ("back", "play", "settings", "grownups", "close", "quit", "home", "replay",
                                            "music_on", "music_off", "sound_on", "sound_off")]
               + ["common/toggle_on", "common/toggle_off", "common/missing_sprite", "common/mark_done",
                  "home/badge_new"]
               + ["paint/btn_" + n for n in ("save", "clear", "brush", "stamp", "undo")]
               + [f"popups/key_{d}" for d in range(10)]
               + ["puzzle/" + n for n in ("tab_round", "tab_wide", "tab_small", "piece_border", "piece_complete")]
               + ["differences/" + n for n in ("mark_found", "mark_miss", "magnifier", "marker")]
               + ["particles/" + n for n in ("heart", "snowflake", "sparkle")])
MIN_STAMPS = 12

if __name__ == "__main__":
    sys.exit(main())
