#!/usr/bin/env python3
"""The content checks on small made-up pictures: a difference too small or too faint for a small
child to see is rejected, a plain one passes."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check  # noqa: E402
import numpy as np  # noqa: E402

W, H = 1024, 768


def fixture(change):
    """Seven 120 px square areas; `change(b, slot, y, x)` draws what B changes in each."""
    a = np.full((H, W, 3), 200, np.uint8)
    b = a.copy()
    ref = np.zeros((H, W, 3), np.uint8)
    for slot in range(check.SLOTS):
        y, x = 100 + (slot // 4) * 300, 60 + (slot % 4) * 240
        code = 100 + 20 * slot
        ref[y:y + 120, x:x + 120, 0] = code
        ref[y + 60, x + 60, 1] = code
        change(b, slot, y, x)
    return ref, a, b


def plain(b, slot, y, x):
    b[y + 20:y + 70, x + 20:x + 70] = (30, 90, 220)  # 2,500 pixels changed strongly


def main():
    failures = []
    if check.check_map(*fixture(plain)):
        failures.append(f"plain differences rejected: {check.check_map(*fixture(plain))}")

    def small(b, slot, y, x):
        if slot == 2:
            b[y + 50:y + 60, x + 10:x + 110] = (30, 90, 220)  # a 1,000 pixel strip
        else:
            plain(b, slot, y, x)

    def faint(b, slot, y, x):
        if slot == 5:
            b[y:y + 120, x:x + 120] = (215, 215, 215)  # everything changed, barely
        else:
            plain(b, slot, y, x)

    for name, change, code in (("small", small, 140), ("faint", faint, 200)):
        errs = check.check_map(*fixture(change))
        want = f"code {code}: only"
        if len(errs) != 1 or not errs[0].startswith(want):
            failures.append(f"{name} difference: got {errs}, want one error starting '{want}'")
    for f in failures:
        print(f)
    print("check_test:", "FAILED" if failures else "ok")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
