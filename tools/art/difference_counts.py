"""The differences options screen's count buttons: a card with three, five or seven green stars,
the look of the board's progress markers once found, so a child sees "few" or "many" without
reading. The chosen one is ringed by the puzzle's size ring."""
from .paint import Painter, new_surface, rrect_path, CREAM
from .png import surface_to_rgba

B = 256
FOUND = (0.30, 0.80, 0.36)  # the board's found-marker colour
# Rows of stars, top first: counts stay easy to take in at a glance.
ROWS = {3: (3,), 5: (3, 2), 7: (4, 3)}


def count_button(count, size=B):
    surf, ctx = new_surface(size, size)
    ctx.set_source_rgba(0.1, 0.05, 0.25, 0.25)
    rrect_path(ctx, size * 0.1, size * 0.12, size * 0.84, size * 0.84, size * 0.18)
    ctx.fill()
    p = Painter(ctx, "colour", lw=size * 0.035)
    p.rrect(size * 0.07, size * 0.06, size * 0.84, size * 0.84, size * 0.18, CREAM, shade=False)
    rows = ROWS[count]
    cx, cy = size * 0.49, size * 0.48
    step = size * (0.19 if max(rows) > 3 else 0.22)
    r = step * 0.46
    stars = Painter(ctx, "colour", lw=size * 0.022)
    for i, n in enumerate(rows):
        y = cy + (i - (len(rows) - 1) / 2) * step * 1.05
        for k in range(n):
            x = cx + (k - (n - 1) / 2) * step
            stars.star(x, y, r, FOUND, shade=False)
    return surface_to_rgba(surf)


def jobs():
    return [(f"differences/count_{n}", lambda n=n: count_button(n)) for n in ROWS]
