"""4-connected component labelling of a boolean mask (run-based union-find; no SciPy needed)."""
import numpy as np


def components(mask):
    """Return a list of (area, x0, y0, x1, y1, runs) for each 4-connected component of mask.

    runs is a list of (row, start, end) with end exclusive."""
    h, w = mask.shape
    padded = np.zeros((h, w + 2), np.int8)
    padded[:, 1:-1] = mask
    d = np.diff(padded, axis=1)
    rows_s, cols_s = np.nonzero(d == 1)
    rows_e, cols_e = np.nonzero(d == -1)
    runs = list(zip(rows_s.tolist(), cols_s.tolist(), cols_e.tolist()))
    parent = list(range(len(runs)))

    def find(i):
        while parent[i] != i:
            parent[i] = parent[parent[i]]
            i = parent[i]
        return i

    # index of the first run of each row
    row_first = np.searchsorted(rows_s, np.arange(h + 1)).tolist()
    for y in range(1, h):
        a, a_end = row_first[y - 1], row_first[y]
        b, b_end = row_first[y], row_first[y + 1]
        while a < a_end and b < b_end:
            _, s1, e1 = runs[a]
            _, s2, e2 = runs[b]
            if s1 < e2 and s2 < e1:
                ra, rb = find(a), find(b)
                if ra != rb:
                    parent[max(ra, rb)] = min(ra, rb)
            if e1 < e2:
                a += 1
            else:
                b += 1
    comps = {}
    for i, (y, s, e) in enumerate(runs):
        r = find(i)
        c = comps.get(r)
        if c is None:
            comps[r] = [e - s, s, y, e, y + 1, [(y, s, e)]]
        else:
            c[0] += e - s
            c[1] = min(c[1], s)
            c[2] = min(c[2], y)
            c[3] = max(c[3], e)
            c[4] = max(c[4], y + 1)
            c[5].append((y, s, e))
    return [tuple(c) for c in comps.values()]


# A region a finger can hit on a 1024 x 1024 picture.
MIN_SIDE = 40
MIN_AREA = 1500


def finger_sized(comp, scale=1.0):
    area, x0, y0, x1, y1, _ = comp
    return (x1 - x0) >= MIN_SIDE * scale and (y1 - y0) >= MIN_SIDE * scale and area >= MIN_AREA * scale * scale
