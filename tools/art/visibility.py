"""How plainly a difference shows, shared by the builder and the checks.

A difference must be plain to a small child: at least MIN_STRONG_SHARE of the picture's pixels
(0.2 %, about 1,600 at 1024 x 768, a 40 x 40 patch) changed strongly, that is with the sum of
the three channel differences above STRONG_CHANGE.
"""
import numpy as np

MIN_STRONG_SHARE = 0.002
STRONG_CHANGE = 60


def min_strong(w, h):
    return MIN_STRONG_SHARE * w * h


def strong_change(a, b, area):
    """How many pixels of the area (a boolean mask) differ strongly between RGB pictures A and B."""
    d = np.abs(a[area].astype(int) - b[area].astype(int)).sum(axis=1)
    return int((d > STRONG_CHANGE).sum())
